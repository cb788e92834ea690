#pragma once
// What a ray cast found. A hit on the ground plane has no collider and no node.
#include "platform/math/Vector3.h"

class Collider;
class SceneNode;

struct RaycastHit {
    Collider* collider = nullptr;
    SceneNode* node = nullptr;
    Vector3 point;
    Vector3 normal;
    float distance = 0;
};

#pragma once
// A sphere around `center` (local); the radius grows with the node's largest scale.
#include "platform/physics/Collider.h"

class SphereCollider : public Collider {
public:
    Vector3 center;
    float radius = 0.5f;

    CollisionShape WorldShape() const override;
    static void Describe(TypeBuilder<SphereCollider>& type);
};

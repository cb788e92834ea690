#pragma once
// Queries of the physics world with a moving or resting shape, for callers that keep something out
// of solid geometry (the follow camera): a sphere swept along a line, and the collider a point lies
// in. Only solid 3D colliders count (and the ground plane for the sweep); triggers never do.
#include "platform/math/Vector3.h"
#include "platform/physics/RaycastHit.h"

class Collider;
class PhysicsWorld;
class SceneNode;

class ShapeCast {
public:
    // The first solid collider (or the ground plane) a sphere of `radius` meets as it moves from
    // `origin` along `direction` within maxDistance; hit.distance is how far the sphere's centre got.
    // A collider the sphere already touches at the origin stops it there (distance 0) only when the
    // move goes deeper into it; colliders on `ignore` or below it (the character the camera follows)
    // never stop it.
    static bool Sphere(const PhysicsWorld& world, const Vector3& origin, float radius, const Vector3& direction,
                       float maxDistance, RaycastHit& hit, const SceneNode* ignore = nullptr);
    // A solid collider whose shape holds the point; null when none does.
    static Collider* ColliderAt(const PhysicsWorld& world, const Vector3& point);
};

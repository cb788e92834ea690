#pragma once
// A capsule around `center` (local): `height` is the full length including both caps, along the
// local axis `direction` (0 x, 1 y, 2 z).
#include "platform/physics/Collider.h"
#include "platform/physics/ShapeCache.h"

class CapsuleCollider : public Collider {
public:
    Vector3 center;
    float radius = 0.5f;
    float height = 2.0f;
    int direction = 1;

    CollisionShape WorldShape() const override { return Placed().shape; }
    const PlacedShape& Placed() const override;
    static void Describe(TypeBuilder<CapsuleCollider>& type);

    // Shared with the character controller.
    static CollisionShape CapsuleShape(const SceneNode& node, const Vector3& center, float radius, float height,
                                       int direction);
    // The same, kept in `cache` until the node moves or the sizes change.
    static const PlacedShape& CapsuleShape(ShapeCache& cache, const SceneNode& node, const Vector3& center,
                                           float radius, float height, int direction);

private:
    mutable ShapeCache _shape;
};

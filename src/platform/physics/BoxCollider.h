#pragma once
// A box of `size` around `center` (local), turned with the node.
#include "platform/physics/Collider.h"
#include "platform/physics/ShapeCache.h"

class BoxCollider : public Collider {
public:
    Vector3 center;
    Vector3 size = Vector3::One();

    CollisionShape WorldShape() const override { return Placed().shape; }
    const PlacedShape& Placed() const override;
    static void Describe(TypeBuilder<BoxCollider>& type);

private:
    mutable ShapeCache _shape;
};

#pragma once
// A box of `size` around `center` (local), turned with the node. With `worldUnits` set, `size` and
// `center` are metres in the world whatever the node's scale (a trigger on a flattened item keeps
// the size a designer wrote).
#include "platform/physics/Collider.h"
#include "platform/physics/ShapeCache.h"

class BoxCollider : public Collider {
public:
    Vector3 center;
    Vector3 size = Vector3::One();
    bool worldUnits = false;

    CollisionShape WorldShape() const override { return Placed().shape; }
    const PlacedShape& Placed() const override;
    static void Describe(TypeBuilder<BoxCollider>& type);

private:
    mutable ShapeCache _shape;
};

#pragma once
// A rectangle of `size` around `offset` in the node's xy plane (UI space), turned with the node.
#include "platform/math/Vector2.h"
#include "platform/physics/Collider.h"

class BoxCollider2D : public Collider {
public:
    Vector2 offset;
    Vector2 size = Vector2::One();

    CollisionShape WorldShape() const override;
    bool Is2D() const override { return true; }
    static void Describe(TypeBuilder<BoxCollider2D>& type);
};

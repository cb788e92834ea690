#pragma once
// A circle of `radius` around `offset` in the node's xy plane (UI space).
#include "platform/math/Vector2.h"
#include "platform/physics/Collider.h"

class CircleCollider2D : public Collider {
public:
    Vector2 offset;
    float radius = 0.5f;

    CollisionShape WorldShape() const override;
    bool Is2D() const override { return true; }
    static void Describe(TypeBuilder<CircleCollider2D>& type);
};

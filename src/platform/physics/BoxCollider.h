#pragma once
// A box of `size` around `center` (local), turned with the node.
#include "platform/physics/Collider.h"

class BoxCollider : public Collider {
public:
    Vector3 center;
    Vector3 size = Vector3::One();

    CollisionShape WorldShape() const override;
    static void Describe(TypeBuilder<BoxCollider>& type);

private:
    // Most boxes never move: their shape is kept until the node moves or the box is resized.
    mutable CollisionShape _shape;
    mutable Vector3 _shapeCenter, _shapeSize;
    mutable uint64_t _shapeVersion = 0;
    mutable const SceneNode* _shapeNode = nullptr;
};

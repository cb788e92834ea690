#pragma once
// Base of every collider: a shape on a node that the physics world tests for triggers, contacts and
// ray casts while the collider is active. 3D colliders meet only 3D colliders; 2D colliders (in the
// xy plane of their nodes) meet only 2D colliders.
//
// A collider belongs to the first Rigidbody found on its node or above it. Pairs are reported only
// when at least one side can move (it has a body or a character controller), or when both are 2D.
#include <cstdint>
#include <string>

#include "platform/physics/CollisionShape.h"
#include "platform/reflect/Registry.h"
#include "platform/scene/Component.h"

class Rigidbody;
class SceneNode;

class Collider : public Component {
public:
    bool isTrigger = false;

    virtual CollisionShape WorldShape() const = 0;
    // The world shape with its bounds; the reference holds until the next call. Colliders that keep
    // their shape return what they kept.
    virtual const PlacedShape& Placed() const;
    virtual bool Is2D() const { return false; }

    Rigidbody* AttachedRigidbody() const;
    // Has a body or a character controller on its node or above.
    bool CanMove() const;
    const std::string& Tag() const;
    bool Registered() const { return _serial != 0; }
    uint64_t Serial() const { return _serial; }

    void OnEnabled() override;
    void OnDisabled() override;

protected:
    template <class T>
    static void DescribeCollider(TypeBuilder<T>& type) {
        type.Field("isTrigger", static_cast<bool T::*>(&Collider::isTrigger));
    }

private:
    friend class PhysicsWorld;
    // The body and controller above, looked up again only after the tree changed.
    void FindOwners() const;
    uint64_t _serial = 0;
    mutable Rigidbody* _body = nullptr;
    mutable bool _canMove = false;
    mutable uint64_t _ownersVersion = 0;
    mutable bool _ownersKnown = false;
    mutable PlacedShape _placed;
};

/*
 * Registers an enabled collider with its runtime's physics world and answers who owns it, caching
 * the body and the can-move flag against the scenes' structure version.
 */
#include "platform/physics/Collider.h"

#include "platform/physics/CharacterController.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/SceneManager.h"

void Collider::FindOwners() const {
    Runtime* runtime = Node().GetRuntime();
    uint64_t version = runtime ? runtime->Scenes().StructureVersion() : 0;
    // Without a runtime there is no version to compare, so each call searches again and
    // _ownersKnown stays false.
    if (runtime && _ownersKnown && _ownersVersion == version) return;
    _body = Node().GetComponentInParent<Rigidbody>();
    _canMove = _body != nullptr || Node().GetComponentInParent<CharacterController>() != nullptr;
    _ownersVersion = version;
    _ownersKnown = runtime != nullptr;
}

Rigidbody* Collider::AttachedRigidbody() const {
    FindOwners();
    return _body;
}

bool Collider::CanMove() const {
    FindOwners();
    return _canMove;
}

const PlacedShape& Collider::Placed() const {
    _placed = PlacedShape(WorldShape());
    return _placed;
}

const std::string& Collider::Tag() const { return Node().Tag(); }

void Collider::OnEnabled() { PhysicsWorld::Of(GetRuntime()).Add(this); }

void Collider::OnDisabled() {
    // Service, unlike Of, adds no world just to remove a collider from it.
    if (PhysicsWorld* world = GetRuntime().Service<PhysicsWorld>()) world->Remove(this);
}

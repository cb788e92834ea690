/*
 * Ties a collider to its surroundings: it joins the physics world when enabled and leaves it when
 * disabled, and it looks up the body or controller that can move it.
 */
#include "platform/physics/Collider.h"

#include "platform/engine/Engine.h"
#include "platform/physics/CharacterController.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/SceneManager.h"

void Collider::FindOwners() const {
    Engine* engine = Node().GetEngine();
    uint64_t version = engine ? engine->Scenes().StructureVersion() : 0;
    // Without an engine there is no tree version to compare, so the lookup is repeated at each
    // call.
    if (engine && _ownersKnown && _ownersVersion == version) return;
    _body = Node().GetComponentInParent<Rigidbody>();
    _canMove = _body != nullptr || Node().GetComponentInParent<CharacterController>() != nullptr;
    _ownersVersion = version;
    _ownersKnown = engine != nullptr;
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

void Collider::OnEnabled() { PhysicsWorld::Of(GetEngine()).Add(this); }

void Collider::OnDisabled() {
    // The world may already be gone here, and then there is nothing to leave.
    if (PhysicsWorld* world = GetEngine().Service<PhysicsWorld>()) world->Remove(this);
}

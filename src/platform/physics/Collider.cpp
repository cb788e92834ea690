#include "platform/physics/Collider.h"

#include "platform/engine/Engine.h"
#include "platform/physics/CharacterController.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"

Rigidbody* Collider::AttachedRigidbody() const { return Node().GetComponentInParent<Rigidbody>(); }

bool Collider::CanMove() const {
    return AttachedRigidbody() != nullptr || Node().GetComponentInParent<CharacterController>() != nullptr;
}

const std::string& Collider::Tag() const { return Node().Tag(); }

void Collider::OnEnabled() { PhysicsWorld::Of(GetEngine()).Add(this); }

void Collider::OnDisabled() {
    if (PhysicsWorld* world = GetEngine().Service<PhysicsWorld>()) world->Remove(this);
}

/*
 * Makes the physics components known to the registry, each under its class name. The Collider base
 * is not registered: its WorldShape is pure virtual, so no object of that class can be made. A new
 * collider type needs its own line here.
 */
#include "platform/physics/PhysicsTypes.h"

#include "platform/physics/BoxCollider.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/CharacterController.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/reflect/Registry.h"

void RegisterPhysicsTypes(Registry& registry) {
    registry.Component<Rigidbody>("Rigidbody");
    registry.Component<BoxCollider>("BoxCollider");
    registry.Component<SphereCollider>("SphereCollider");
    registry.Component<CapsuleCollider>("CapsuleCollider");
    registry.Component<CharacterController>("CharacterController");
    registry.Component<BoxCollider2D>("BoxCollider2D");
    registry.Component<CircleCollider2D>("CircleCollider2D");
}

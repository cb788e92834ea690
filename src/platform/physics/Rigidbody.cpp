/*
 * Collects what callers ask of a body until the physics world picks it up. AddForce and AddTorque
 * store Force and Acceleration as acceleration for the next PhysicsWorld::Integrate, while Impulse
 * and VelocityChange alter the velocities at once. MovePosition and MoveRotation set a target and
 * a flag that the same step consumes. While enabled, the body stays in the world's list.
 */
#include "platform/physics/Rigidbody.h"

#include <cmath>

#include "platform/content/FieldCodec.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/scene/Runtime.h"

namespace {
// The comparison is false for NaN too, so zero, negative and NaN masses all become 1e-6.
float SafeMass(float mass) { return mass > 1e-6f ? mass : 1e-6f; }
}  // namespace

void Rigidbody::AddForce(const Vector3& force, ForceMode mode) {
    switch (mode) {
        // A force of 10 on mass 2 is stored as 5, and a 0.02 s step then adds 0.1 to the velocity;
        // as an Impulse it adds 5 at once.
        case ForceMode::Force: _force += force / SafeMass(mass); break;
        case ForceMode::Acceleration: _force += force; break;
        case ForceMode::Impulse: if (!isKinematic) velocity += force / SafeMass(mass); break;
        case ForceMode::VelocityChange: if (!isKinematic) velocity += force; break;
    }
}

void Rigidbody::AddTorque(const Vector3& torque, ForceMode mode) {
    float inertia = Inertia();
    switch (mode) {
        case ForceMode::Force: _torque += torque / inertia; break;
        case ForceMode::Acceleration: _torque += torque; break;
        case ForceMode::Impulse: if (!isKinematic) angularVelocity += torque / inertia; break;
        case ForceMode::VelocityChange: if (!isKinematic) angularVelocity += torque; break;
    }
}

void Rigidbody::MovePosition(const Vector3& position) {
    _movePosition = position;
    _hasMovePosition = true;
}

void Rigidbody::MoveRotation(const Quaternion& rotation) {
    _moveRotation = rotation;
    _hasMoveRotation = true;
}

float Rigidbody::Inertia() const {
    float m = SafeMass(mass);
    for (Collider* collider : Node().GetComponents<Collider>()) {
        if (collider->Is2D()) continue;
        CollisionShape shape = collider->WorldShape();
        switch (shape.kind) {
            // Mass 1 and radius 0.5 give 0.4 * 0.25 = 0.1, the same as the fallback at the end.
            case CollisionShape::Kind::Sphere: return std::max(1e-6f, 0.4f * m * shape.radius * shape.radius);
            case CollisionShape::Kind::Capsule: {
                float length = (shape.b - shape.a).Magnitude() + 2.0f * shape.radius;
                return std::max(1e-6f, m * (3.0f * shape.radius * shape.radius + length * length) / 12.0f);
            }
            case CollisionShape::Kind::Box: {
                // The three moments add up to m / 6 times the sum of the squared sides, so their
                // mean divides by 18; a unit cube of mass 1 gets 1/6.
                Vector3 s = shape.half * 2.0f;
                // Mean of the three principal moments.
                return std::max(1e-6f, m * (s.x * s.x + s.y * s.y + s.z * s.z) / 18.0f);
            }
        }
    }
    return 0.1f * m;
}

// Stops the body only for now: gravity acts again in the next step, and a pending MovePosition
// still applies.
void Rigidbody::Sleep() {
    velocity = Vector3::Zero();
    angularVelocity = Vector3::Zero();
    _force = _torque = Vector3::Zero();
}

void Rigidbody::OnEnabled() { PhysicsWorld::Of(GetRuntime()).Add(this); }

void Rigidbody::OnDisabled() {
    if (PhysicsWorld* world = GetRuntime().Service<PhysicsWorld>()) world->Remove(this);
}

void Rigidbody::Describe(TypeBuilder<Rigidbody>& type) {
    type.Field("mass", &Rigidbody::mass)
        .Field("useGravity", &Rigidbody::useGravity)
        .Field("isKinematic", &Rigidbody::isKinematic)
        .Field("drag", &Rigidbody::drag)
        .Field("angularDrag", &Rigidbody::angularDrag)
        .Field("maxAngularVelocity", &Rigidbody::maxAngularVelocity)
        .Field("bounciness", &Rigidbody::bounciness)
        .Field("velocity", &Rigidbody::velocity)
        .Field("angularVelocity", &Rigidbody::angularVelocity)
        .Op("SetIsKinematic", &Rigidbody::SetIsKinematic)
        .Op("SetMaxAngularVelocity", &Rigidbody::SetMaxAngularVelocity)
        .Op("Sleep", &Rigidbody::Sleep);
}

#pragma once
// A body the physics world moves every physics step: gravity, accumulated forces and torques
// (cleared after each step), linear and angular drag, a cap on angular velocity, and contacts with
// solid colliders and the ground plane. A kinematic body is never integrated; it moves only where
// it is put (MovePosition, or its node's transform).
#include "platform/physics/ForceMode.h"
#include "platform/reflect/Registry.h"
#include "platform/scene/Component.h"
#include "platform/math/Quaternion.h"

class Collider;

class Rigidbody : public Component {
public:
    float mass = 1.0f;
    bool useGravity = true;
    bool isKinematic = false;
    float drag = 0.0f;
    float angularDrag = 0.05f;
    float maxAngularVelocity = 7.0f;  // radians per second
    // Share of the speed into a solid surface given back on impact (0 none, 1 all); a body that
    // meets a surface slower than BounceSpeed only stops against it, so resting bodies rest.
    float bounciness = 0.0f;
    static constexpr float BounceSpeed = 1.0f;
    Vector3 velocity;
    Vector3 angularVelocity;          // radians per second, around the vector's axis

    void AddForce(const Vector3& force, ForceMode mode = ForceMode::Force);
    void AddTorque(const Vector3& torque, ForceMode mode = ForceMode::Force);
    // Put at the next physics step (a kinematic body's way to move).
    void MovePosition(const Vector3& position);
    void MoveRotation(const Quaternion& rotation);

    bool IsKinematic() const { return isKinematic; }
    void SetIsKinematic(bool value) { isKinematic = value; }
    Vector3 Velocity() const { return velocity; }
    void SetVelocity(const Vector3& value) { velocity = value; }
    Vector3 AngularVelocity() const { return angularVelocity; }
    void SetAngularVelocity(const Vector3& value) { angularVelocity = value; }
    void SetMaxAngularVelocity(float value) { maxAngularVelocity = value; }
    // Touching the ground plane or a solid surface below it in the last step.
    bool Grounded() const { return _grounded; }
    // Scalar moment of inertia from the body's first collider (a sphere of radius 0.5 without one).
    float Inertia() const;
    void Sleep();

    void OnEnabled() override;
    void OnDisabled() override;

    static void Describe(TypeBuilder<Rigidbody>& type);

private:
    friend class PhysicsWorld;
    Vector3 _force;   // as acceleration
    Vector3 _torque;  // as angular acceleration
    bool _hasMovePosition = false;
    bool _hasMoveRotation = false;
    Vector3 _movePosition;
    Quaternion _moveRotation;
    bool _grounded = false;
};

#pragma once
// Implemented by components that want to hear about triggers and contacts of the colliders on their
// node (or, for a body's colliders on child nodes, on the body's node). Enter comes in the physics
// step the pair starts touching, Stay in every later step while it still touches, Exit in the step
// it stops or when either collider is switched off or destroyed. `other` names the other node and
// its tag. Only active and enabled components hear.
class Collider;

class PhysicsListener {
public:
    virtual ~PhysicsListener() = default;
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerStay(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}
    virtual void OnCollisionEnter(Collider& /*other*/) {}
    virtual void OnCollisionStay(Collider& /*other*/) {}
    virtual void OnCollisionExit(Collider& /*other*/) {}
};

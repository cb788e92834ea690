#pragma once
// Moves a character by the delta asked of it, sliding along solid colliders and the ground plane
// instead of passing through them: after each move every overlap is pushed out along its contact
// normal (a few rounds). A ledge no higher than stepOffset above the feet is stepped onto.
//
// The controller is itself an upright capsule collider (never a trigger), so triggers hear it and
// bodies bump into it; it does not push bodies.
#include <vector>

#include "platform/physics/Collider.h"
#include "platform/physics/ShapeCache.h"

class PhysicsWorld;

class CharacterController : public Collider {
public:
    Vector3 center{0.0f, 1.0f, 0.0f};  // pivot at the feet
    float radius = 0.5f;
    float height = 2.0f;
    float stepOffset = 0.3f;
    float skinWidth = 0.08f;   // how far below the feet still counts as standing
    float slopeLimit = 45.0f;  // steepest surface, in degrees, that counts as ground

    void Move(const Vector3& delta);
    // Standing on the ground plane or a collider after the last Move.
    bool IsGrounded() const { return _grounded; }
    // Touched a wall (a surface too steep to stand on) during the last Move.
    bool CollidedSides() const { return _collidedSides; }
    // A wall (or anyone standing in the way) took some of the last Move's horizontal way.
    bool Blocked() const { return _blocked; }
    // Distance actually moved by the last Move over that frame's (or step's) time.
    Vector3 Velocity() const { return _velocity; }

    CollisionShape WorldShape() const override { return Placed().shape; }
    const PlacedShape& Placed() const override;
    static void Describe(TypeBuilder<CharacterController>& type);

private:
    bool Blocks(const Collider& other) const;
    void FindCandidates(PhysicsWorld& world);
    PhysicsWorld* _world = nullptr;  // services live as long as the engine
    // The colliders that are neither this one nor on its own parts, in the world's order; found again
    // only after the tree or the collider list changed.
    std::vector<Collider*> _candidates;
    uint64_t _candidatesTree = 0;
    uint64_t _candidatesList = 0;
    bool _candidatesKnown = false;
    // The blocking colliders of the Move in progress, as their colliders keep them: none of them
    // moves during a Move.
    std::vector<const PlacedShape*> _obstacles;
    mutable ShapeCache _shape;
    bool _grounded = false;
    bool _collidedSides = false;
    bool _blocked = false;
    Vector3 _velocity;
};

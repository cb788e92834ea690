/*
 * Moves the node by the whole delta first and then corrects the position. Move gathers the
 * blocking shapes, pushes the capsule out of them over a few rounds, takes the move back if its
 * middle line crossed a surface, and probes below for ground. The flags and velocity it leaves
 * describe that one call and stand until the next.
 */
#include "platform/physics/CharacterController.h"

#include <cmath>

#include "platform/base/Clock.h"
#include "platform/content/FieldCodec.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/ShapeOverlap.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneNode.h"

namespace {
constexpr int kRounds = 4;
constexpr float kWallNormal = 0.3f;  // |normal.y| below this is a wall

}  // namespace

// Each push moves the node, so the shape must be asked for again afterwards; the cache makes the
// calls in between cheap.
const PlacedShape& CharacterController::Placed() const {
    return CapsuleCollider::CapsuleShape(_shape, Node(), center, radius, height, 1);
}

// Asked on each Move rather than when candidates are gathered, so a collider that becomes a
// trigger stops blocking without a new search.
bool CharacterController::Blocks(const Collider& other) const {
    return !other.isTrigger && !other.Is2D() && other.Registered();
}

void CharacterController::FindCandidates(PhysicsWorld& world) {
    uint64_t tree = GetRuntime().Scenes().StructureVersion();
    // Both versions matter: a changed tree can make a collider part of this character or free it,
    // and a changed list can add or remove colliders.
    if (_candidatesKnown && _candidatesTree == tree && _candidatesList == world.CollidersVersion()) return;
    _candidates.clear();
    for (Collider* other : world.Colliders()) {
        // The character's own parts do not block it.
        if (other == this || &other->Node() == &Node() || other->Node().IsDescendantOf(&Node())) continue;
        _candidates.push_back(other);
    }
    _candidatesTree = tree;
    _candidatesList = world.CollidersVersion();
    _candidatesKnown = true;
}

void CharacterController::Move(const Vector3& delta) {
    SceneNode& node = Node();
    if (!_world) _world = &PhysicsWorld::Of(GetRuntime());
    PhysicsWorld& world = *_world;
    // Ground is judged by the upward part of the contact normal: a limit of 45 degrees needs at
    // least about 0.707.
    float groundCos = std::cos(slopeLimit * Mathf::Deg2Rad);
    Vector3 start = node.Position();
    node.SetPosition(start + delta);
    _grounded = false;
    _collidedSides = false;

    // Only this node moves during a move and no component code runs, so what blocks it is gathered
    // once, in the collider list's order.
    FindCandidates(world);
    _obstacles.clear();
    for (Collider* other : _candidates) {
        if (Blocks(*other)) _obstacles.push_back(&other->Placed());
    }
    // The exact test's own first rejection (no skin), on bounds taken once.
    auto apart = [](const Vector3& low, const Vector3& high, const PlacedShape* obstacle) {
        return CollisionShape::BoxesApart(low, high, obstacle->low, obstacle->high, 0.0f);
    };

    // A push out of one obstacle can press the character into another, so the pass is repeated
    // until nothing overlaps, four times at most.
    for (int round = 0; round < kRounds; ++round) {
        bool pushed = false;
        if (world.GroundPlaneEnabled()) {
            float low = Placed().shape.Lowest();
            if (low < world.GroundHeight()) {
                // Lifts by exactly the depth below the plane: feet at -0.2 over ground at 0 rise
                // by 0.2.
                node.Translate(Vector3(0, world.GroundHeight() - low, 0));
                _grounded = true;
                pushed = true;
            }
        }
        // The character's own shape and bounds change only where it is pushed.
        const PlacedShape* self = &Placed();
        // Later obstacles in the same round must be tested against the pushed shape, so `self` is
        // refreshed with each push.
        auto push = [&](const Vector3& offset) {
            node.Translate(offset);
            self = &Placed();
        };
        for (const PlacedShape* obstacle : _obstacles) {
            if (apart(self->low, self->high, obstacle)) continue;
            Penetration pen;
            if (!ShapeOverlap::Test(self->shape, obstacle->shape, pen)) continue;
            pushed = true;
            if (std::fabs(pen.normal.y) < kWallNormal && stepOffset > 0.0f) {
                // Rise is measured from the feet to the obstacle's top. With a stepOffset of 0.3,
                // a top 0.25 above the feet lifts the character by 0.251, the extra bit clearing
                // the edge, and does not count as touching a side.
                float rise = obstacle->shape.Highest() - self->shape.Lowest();
                if (rise > 0.0f && rise <= stepOffset) {
                    push(Vector3(0, rise + 1e-3f, 0));
                    continue;
                }
            }
            push(pen.normal * pen.depth);
            if (pen.normal.y >= groundCos) _grounded = true;
            // Slopes between the two tests set neither flag: at a 45 degree limit, a normal with y
            // 0.5 pushes the character but is neither ground nor wall.
            if (std::fabs(pen.normal.y) < kWallNormal) _collidedSides = true;
        }
        if (!pushed) break;
    }

    // Pushes from two obstacles at once can squeeze the character out on a thin wall's far side: a
    // move whose middle line crosses a surface does not happen.
    Vector3 offset = node.TransformPoint(center) - node.Position();
    Vector3 from = start + offset;
    Vector3 way = node.Position() + offset - from;
    float length = way.Magnitude();
    for (const PlacedShape* obstacle : _obstacles) {
        // Without a real distance there is no direction to cast along, and the division below
        // would be by almost zero.
        if (length < 1e-5f) break;
        float distance;
        Vector3 normal;
        if (!obstacle->shape.Raycast(from, way / length, length, distance, normal)) continue;
        // The whole move is given up, not shortened to the point of crossing.
        node.SetPosition(start);
        _collidedSides = true;
        break;
    }

    if (!_grounded) {
        // A character resting just above a surface, as after a step up, overlaps nothing, so a
        // copy of the shape lowered by skinWidth looks for ground. The node itself stays where it
        // is.
        CollisionShape probe = Placed().shape.Moved(Vector3(0, -skinWidth, 0));
        Vector3 low, high;
        probe.Bounds(low, high);
        if (world.GroundPlaneEnabled() && probe.Lowest() <= world.GroundHeight()) _grounded = true;
        for (const PlacedShape* obstacle : _obstacles) {
            if (_grounded) break;
            if (apart(low, high, obstacle)) continue;
            Penetration pen;
            if (ShapeOverlap::Test(probe, obstacle->shape, pen) && pen.normal.y >= groundCos) _grounded = true;
        }
    }

    _blocked = false;
    if (_collidedSides) {
        Vector3 asked(delta.x, 0, delta.z);
        Vector3 moved = node.Position() - start;
        float length = asked.Magnitude();
        // Compares the way made along the asked horizontal direction with its length: asked 0.1
        // and moved 0.04 along it counts as blocked. The small margin absorbs rounding.
        if (length > 1e-5f) _blocked = Vector3::Dot(moved, asked / length) < length - 1e-4f;
    }

    float dt = GetRuntime().GetClock().DeltaTime();
    // Taken from the corrected position, so pushes and step lifts count; a frame without time
    // gives zero instead of a division by zero.
    _velocity = dt > 0.0f ? (node.Position() - start) / dt : Vector3::Zero();
}

void CharacterController::Describe(TypeBuilder<CharacterController>& type) {
    type.Field("center", &CharacterController::center)
        .Field("radius", &CharacterController::radius)
        .Field("height", &CharacterController::height)
        .Field("stepOffset", &CharacterController::stepOffset)
        .Field("skinWidth", &CharacterController::skinWidth)
        .Field("slopeLimit", &CharacterController::slopeLimit);
}

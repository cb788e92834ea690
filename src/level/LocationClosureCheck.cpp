/*
 * Simulates walks through each location to find out whether the player could leave it. CheckScene
 * builds the scene under an inactive scratch node, gathers the starts, the widest floor and the
 * solid colliders, and then sends Walk out from each start in all directions. Walk moves a capsule
 * in small strides and pushes it out of whatever it meets. A scene stops at its first faulty
 * start, so it contributes at most one error, and the scratch node is queued for destruction on
 * each way out.
 */
#include "level/LocationClosureCheck.h"

#include <cmath>
#include <cstdio>

#include "level/GamePlayManager.h"
#include "platform/content/ContentLibrary.h"
#include "platform/engine/Engine.h"
#include "platform/physics/Collider.h"
#include "platform/physics/ShapeOverlap.h"
#include "platform/render/ShapeRenderer.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneNode.h"

namespace {
constexpr float kStride = 0.1f;     // shorter than the walker's radius: no wall is stepped over
constexpr float kPlaneHalf = 5.0f;  // a plane is 10 by 10 before scaling
// Being pushed out of one wall can press the walker into another, as in a corner, so the push is
// repeated up to this many times per stride.
constexpr int kPushRounds = 4;

// The edges count as inside, and height is ignored.
struct Floor {
    float minX = 0, maxX = 0, minZ = 0, maxZ = 0;
    bool Holds(const Vector3& p) const { return p.x >= minX && p.x <= maxX && p.z >= minZ && p.z <= maxZ; }
};

// Active as authored, up to (not including) the scratch root the scene was built under.
bool AuthoredActive(const SceneNode& node, const SceneNode& root) {
    // Reads each node's own flag and stops before the root, because CheckScene keeps the root
    // inactive and counting it would make the whole scene look inactive.
    for (const SceneNode* n = &node; n && n != &root; n = n->Parent())
        if (!n->ActiveSelf()) return false;
    return true;
}

// Prints x and z only. Adding 0.0 keeps a tiny negative value from printing as "-0.00".
std::string Point(const Vector3& p) {
    char text[64];
    std::snprintf(text, sizeof text, "(%.2f, %.2f)", std::round(p.x * 100) / 100 + 0.0, std::round(p.z * 100) / 100 + 0.0);
    return text;
}

// The capsule starts just above step height, so low obstacles do not touch it. With the present
// sizes the sphere centres lie at 0.3 + 0.01 + 0.3 = 0.61 and 1.8 - 0.3 = 1.5, so the body spans
// 0.31 to 1.8 m. The height of feet is not used: the ground is taken to be at y = 0.
CollisionShape Walker(const Vector3& feet) {
    float r = LocationClosureCheck::WalkerRadius;
    float low = LocationClosureCheck::StepHeight + 0.01f + r;
    float high = LocationClosureCheck::WalkerHeight - r;
    return CollisionShape::Capsule(Vector3(feet.x, low, feet.z), Vector3(feet.x, high, feet.z), r);
}

// Where a walker from `start` ends, pushed out of the obstacles after every stride.
Vector3 Walk(const Vector3& start, const Vector3& direction, const std::vector<PlacedShape>& obstacles) {
    Vector3 feet(start.x, 0, start.z);
    for (float gone = 0; gone < LocationClosureCheck::WalkDistance; gone += kStride) {
        feet += direction * kStride;
        for (int round = 0; round < kPushRounds; ++round) {
            bool pushed = false;
            CollisionShape self = Walker(feet);
            Vector3 low, high;
            self.Bounds(low, high);
            for (const PlacedShape& obstacle : obstacles) {
                // The cheap box comparison spares the exact overlap test for obstacles that are
                // nowhere near.
                if (CollisionShape::BoxesApart(low, high, obstacle.low, obstacle.high, 0.0f)) continue;
                Penetration pen;
                if (!ShapeOverlap::Test(self, obstacle.shape, pen)) continue;
                // Only the horizontal part of the push is used, so the walker slides along
                // obstacles and is not lifted or lowered by them.
                Vector3 out(pen.normal.x, 0, pen.normal.z);
                feet += out * pen.depth;
                // The capsule and its box are rebuilt at once, so the remaining obstacles are
                // tested against the moved position.
                self = Walker(feet);
                self.Bounds(low, high);
                pushed = true;
            }
            // A round without contact means the walker stands free, and further rounds would
            // change nothing.
            if (!pushed) break;
        }
    }
    return feet;
}
}  // namespace

int LocationClosureCheck::CheckAll(Engine& engine) {
    int errors = 0;
    for (const std::string& scene : engine.Scenes().SceneTable()) errors += CheckScene(engine, scene);
    return errors;
}

int LocationClosureCheck::CheckScene(Engine& engine, const std::string& scene) {
    if (!engine.Content().HasScene(scene)) return 0;
    SceneNode* root = engine.Scenes().CreateNode("ClosureCheck");
    // Switched off before the scene is built into it, so the copy does not become active beside
    // the running scene.
    root->SetActive(false);
    engine.Content().BuildScene(scene, root);
    const std::string file = "scenes/" + scene + ".json";
    int errors = 0;

    std::vector<Vector3> starts;
    std::vector<std::string> startNames;
    for (GamePlayManager* manager : root->GetComponentsInChildren<GamePlayManager>(true)) {
        SceneNode* points = manager->playerPositions.Get();
        if (!points) continue;
        // Starts lie two levels down, one node per mode and one per level below it. Names are
        // stored at the same index as positions, for the messages.
        for (SceneNode* mode : points->Children())
            for (SceneNode* level : mode->Children()) {
                starts.push_back(level->Position());
                startNames.push_back(points->Name() + "/" + mode->Name() + "/" + level->Name());
            }
    }
    // Without starts there is nowhere to walk from, so the scene is not treated as a location and
    // needs no floor.
    if (starts.empty()) {
        engine.Scenes().QueueDestroy(root);
        return 0;
    }

    Floor floor;
    float widest = -1;
    for (ShapeRenderer* renderer : root->GetComponentsInChildren<ShapeRenderer>(true)) {
        const SceneNode& node = renderer->Node();
        if (renderer->GetShape() != ShapeRenderer::Shape::Plane || !AuthoredActive(node, *root)) continue;
        Vector3 centre = node.Position();
        Vector3 scale = node.LossyScale();
        float halfX = std::fabs(scale.x) * kPlaneHalf, halfZ = std::fabs(scale.z) * kPlaneHalf;
        // Comparing half sides ranks planes as their full areas would: scale 2 by 3 gives 10 * 15
        // = 150. On a tie the first plane found stays.
        if (halfX * halfZ <= widest) continue;
        widest = halfX * halfZ;
        floor = {centre.x - halfX, centre.x + halfX, centre.z - halfZ, centre.z + halfZ};
    }
    if (widest <= 0) {
        engine.GetLog().Error(file + ": a location needs a floor (a plane) for its play area");
        engine.Scenes().QueueDestroy(root);
        return 1;
    }

    std::vector<PlacedShape> obstacles;
    for (Collider* collider : root->GetComponentsInChildren<Collider>(true)) {
        // Triggers, 2D colliders, disabled colliders and, below, those on inactive nodes do not
        // stop the walker, so a wall of that kind leaves a gap.
        if (collider->isTrigger || collider->Is2D() || !collider->Enabled()) continue;
        if (!AuthoredActive(collider->Node(), *root)) continue;
        obstacles.emplace_back(collider->WorldShape());
    }

    for (size_t s = 0; s < starts.size() && errors == 0; ++s) {
        bool seen = false;
        // Starts less than a millimetre apart are walked once, since many levels may share a spot
        // and each walk takes about 600 strides.
        for (size_t e = 0; e < s; ++e) seen = seen || (starts[e] - starts[s]).Magnitude() < 1e-3f;
        if (seen) continue;
        if (!floor.Holds(starts[s])) {
            engine.GetLog().Error(file + ": the start " + startNames[s] + " " + Point(starts[s]) + " is off the floor");
            ++errors;
            continue;
        }
        for (int d = 0; d < Directions; ++d) {
            // Spreads the directions evenly over a full turn, from +z towards +x. With 16 of them
            // d = 0 gives (0, 0, 1) and d = 4 gives a quarter turn, (1, 0, 0).
            float angle = 2.0f * Mathf::PI * float(d) / float(Directions);
            Vector3 way(std::sin(angle), 0, std::cos(angle));
            Vector3 end = Walk(starts[s], way, obstacles);
            // Only the end point is judged, not the path to it. The first direction that ends off
            // the floor settles the matter for this start.
            if (floor.Holds(end)) continue;
            engine.GetLog().Error(file + ": the play area is not closed: a walk from the start " + startNames[s] + " " +
                                  Point(starts[s]) + " toward " + Point(way) + " leaves the room at " + Point(end));
            ++errors;
            break;
        }
    }
    engine.Scenes().QueueDestroy(root);
    return errors;
}

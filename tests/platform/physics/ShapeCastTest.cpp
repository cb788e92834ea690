/*
 * Casts a sphere through small physics scenes and checks whether it stops, how far its centre got
 * and which node it met, then asks which solid collider holds a point. A scene is built anew for
 * each cast in the table, so no collider carries over from one case to the next.
 */
#include <gtest/gtest.h>

#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsScene.h"
#include "platform/physics/ShapeCast.h"

namespace {

struct CastCase {
    const char* name;
    Vector3 origin, direction;
    float maxDistance;
    bool hits;
    float distance;  // of the sphere's centre, when it hits
    bool onGround;
};

// A sphere of radius 0.5 cast at a box whose near face stands at z = 4 (the box spans y 0..2), and
// at the ground plane.
TEST(PhysicsShapeCast, ASphereStopsWhereItFirstTouches) {
    // At height 2.4 the centre is 0.4 above the box's top, so the sphere meets the edge sqrt(0.25
    // - 0.16) = 0.3 ahead of its centre and stops at 4 - 0.3 = 3.7. At 2.6 the gap is 0.6, more
    // than the radius, and it passes.
    const CastCase cases[] = {
        {"straight at the face", {0, 1, 0}, {0, 0, 1}, 10, true, 3.5f, false},
        {"short of the face", {0, 1, 0}, {0, 0, 1}, 3, false, 0, false},
        {"grazing the top edge", {0, 2.4f, 0}, {0, 0, 1}, 10, true, 3.7f, false},  // 0.3 short of the face
        {"passing over it", {0, 2.6f, 0}, {0, 0, 1}, 10, false, 0, false},
        {"down to the ground", {-5, 3, 0}, {0, -1, 0}, 10, true, 2.5f, true},
        {"already touching, moving away", {0, 1, 3.8f}, {0, 0, -1}, 2, false, 0, false},
        {"already touching, moving in", {0, 1, 3.8f}, {0, 0, 1}, 2, true, 0, false},
    };
    for (const CastCase& c : cases) {
        SCOPED_TRACE(c.name);
        PhysicsScene scene;
        SceneNode* box = scene.Node("Box", Vector3(0, 1, 5));
        box->AddComponent<BoxCollider>()->size = Vector3(4, 2, 2);
        RaycastHit hit;
        bool hits = ShapeCast::Sphere(scene.World(), c.origin, 0.5f, c.direction, c.maxDistance, hit);
        ASSERT_EQ(hits, c.hits);
        if (!hits) continue;
        EXPECT_NEAR(hit.distance, c.distance, 0.01f);
        // The ground plane belongs to no node, so a hit with a null node means the ground.
        EXPECT_EQ(hit.node == nullptr, c.onGround);
    }
}

TEST(PhysicsShapeCast, TriggersAndTheIgnoredNodeDoNotStopIt) {
    PhysicsScene scene;
    SceneNode* player = scene.Node("Player", Vector3(0, 1, 2));
    player->AddComponent<BoxCollider>();
    SceneNode* zone = scene.Node("Zone", Vector3(0, 1, 3));
    zone->AddComponent<BoxCollider>()->isTrigger = true;
    RaycastHit hit;
    // The player's box and the trigger both lie on the path; ignoring the one and passing the
    // other leaves nothing to hit.
    EXPECT_FALSE(ShapeCast::Sphere(scene.World(), Vector3(0, 1, 0), 0.25f, Vector3(0, 0, 1), 5, hit, player));
    EXPECT_TRUE(ShapeCast::Sphere(scene.World(), Vector3(0, 1, 0), 0.25f, Vector3(0, 0, 1), 5, hit));
    EXPECT_EQ(hit.node, player);
}

TEST(PhysicsShapeCast, ColliderAtFindsOnlySolidShapesHoldingThePoint) {
    PhysicsScene scene;
    auto* wall = scene.Node("Wall", Vector3(0, 1, 0))->AddComponent<BoxCollider>();
    scene.Node("Zone", Vector3(5, 1, 0))->AddComponent<BoxCollider>()->isTrigger = true;
    // A box is 1 wide by default, so 0.4 from its centre is inside and 0.6 is outside.
    EXPECT_EQ(ShapeCast::ColliderAt(scene.World(), Vector3(0.4f, 1.2f, -0.4f)), wall);
    EXPECT_EQ(ShapeCast::ColliderAt(scene.World(), Vector3(0.6f, 1, 0)), nullptr);
    EXPECT_EQ(ShapeCast::ColliderAt(scene.World(), Vector3(5, 1, 0)), nullptr);
}

}  // namespace

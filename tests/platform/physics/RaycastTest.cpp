/*
 * Casts rays through a fixed set of colliders and checks the node, distance, normal and point of
 * the nearest hit. Each RayCase is one ray run against a freshly built scene, so cases share no
 * state. A separate test covers a rotated box, where the distance depends on the turn.
 */
#include <gtest/gtest.h>

#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/SphereCollider.h"
#include "platform/physics/PhysicsScene.h"

namespace {

struct RayCase {
    const char* name;
    Vector3 origin;
    Vector3 direction;
    float maxDistance;
    int layerMask;
    bool hitTriggers;
    const char* expectNode;  // "" for the ground plane, nullptr for no hit
    float expectDistance;
    Vector3 expectNormal;
};

class Raycasts : public ::testing::TestWithParam<RayCase> {};

TEST_P(Raycasts, NearestHitAmongTheColliders) {
    const RayCase& c = GetParam();
    PhysicsScene scene;
    SceneNode* trigger = scene.Node("Trigger", Vector3(0, 1, -5));
    trigger->AddComponent<BoxCollider>()->isTrigger = true;
    SceneNode* sphere = scene.Node("Sphere", Vector3(0, 1, 0));
    sphere->SetLayer(3);
    sphere->AddComponent<SphereCollider>();
    SceneNode* wall = scene.Node("Wall", Vector3(0, 1, 5));
    wall->AddComponent<BoxCollider>()->size = Vector3(4, 2, 1);
    SceneNode* pole = scene.Node("Pole", Vector3(10, 2, 0));
    auto* capsule = pole->AddComponent<CapsuleCollider>();
    capsule->height = 4;
    scene.Steps(1);

    RaycastHit hit;
    bool found = scene.World().Raycast(c.origin, c.direction, c.maxDistance, hit, c.layerMask, c.hitTriggers);
    ASSERT_EQ(found, c.expectNode != nullptr) << c.name;
    // The remaining checks read expectNode as a string, which must not happen with nullptr.
    if (!found) return;
    // The ground plane belongs to no node, so a hit on it is found with a null hit.node.
    if (std::string(c.expectNode).empty()) {
        EXPECT_EQ(hit.node, nullptr) << c.name;
    } else {
        ASSERT_NE(hit.node, nullptr) << c.name;
        EXPECT_EQ(hit.node->Name(), c.expectNode) << c.name;
    }
    EXPECT_NEAR(hit.distance, c.expectDistance, 1e-4f) << c.name;
    EXPECT_NEAR((hit.normal - c.expectNormal).Magnitude(), 0.0f, 1e-4f) << c.name;
    // The point is rebuilt from the ray itself, so distance and point have to agree.
    Vector3 expectPoint = c.origin + c.direction.Normalized() * c.expectDistance;
    EXPECT_NEAR((hit.point - expectPoint).Magnitude(), 0.0f, 1e-4f) << c.name;
}

constexpr int kAll = PhysicsWorld::AllLayers;
const Vector3 kBack(0, 0, -1);

// Along z from -10, the near faces lie at -5.5 (trigger), -0.5 (sphere) and 4.5 (wall), giving
// 4.5, 9.5 and 14.5; a limit of 9.0 therefore falls short of the sphere. A ray starting inside the
// sphere does not report it. The pole is 4 high around y 2, so its top is at 4, and its side is at
// x 9.5.
INSTANTIATE_TEST_SUITE_P(
    Physics, Raycasts,
    ::testing::Values(
        RayCase{"nearest solid, trigger skipped", {0, 1, -10}, {0, 0, 1}, 100, kAll, false, "Sphere", 9.5f, kBack},
        RayCase{"trigger when asked", {0, 1, -10}, {0, 0, 1}, 100, kAll, true, "Trigger", 4.5f, kBack},
        RayCase{"layer masked out", {0, 1, -10}, {0, 0, 1}, 100, kAll & ~(1 << 3), false, "Wall", 14.5f, kBack},
        RayCase{"only that layer", {0, 1, -10}, {0, 0, 1}, 100, 1 << 3, false, "Sphere", 9.5f, kBack},
        RayCase{"too short", {0, 1, -10}, {0, 0, 1}, 9.0f, kAll, false, nullptr, 0, {}},
        RayCase{"from inside the sphere", {0, 1, 0}, {0, 0, 1}, 100, kAll, false, "Wall", 4.5f, kBack},
        RayCase{"down to the ground plane", {3, 2, 0}, {0, -1, 0}, 5, kAll, false, "", 2.0f, {0, 1, 0}},
        RayCase{"capsule side", {6, 3, 0}, {1, 0, 0}, 100, kAll, false, "Pole", 3.5f, {-1, 0, 0}},
        RayCase{"capsule cap", {10, 8, 0}, {0, -1, 0}, 100, kAll, false, "Pole", 4.0f, {0, 1, 0}},
        RayCase{"upwards misses everything", {20, 1, 0}, {0, 1, 0}, 100, kAll, false, nullptr, 0, {}}),
    [](const auto& info) {
        std::string name = info.param.name;
        // Test names may hold only letters, digits and underscores. The cast matters because
        // isalnum is undefined for negative char values.
        for (char& ch : name) if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
        return name;
    });

TEST(PhysicsRaycast, ATurnedBoxIsHitOnItsTurnedFace) {
    PhysicsScene scene;
    SceneNode* box = scene.Node("Box", Vector3(0, 1, 0));
    box->AddComponent<BoxCollider>()->size = Vector3(2, 2, 2);
    box->SetEulerAngles(Vector3(0, 45, 0));
    RaycastHit hit;
    // No step runs between the turn and the cast, so the query has to use the node's current
    // rotation.
    ASSERT_TRUE(scene.World().Raycast(Vector3(0, 1, -5), Vector3(0, 0, 1), 10, hit));
    // The corner points at the ray: sqrt(2) from the centre.
    EXPECT_NEAR(hit.distance, 5.0f - std::sqrt(2.0f), 1e-4f);
}

}  // namespace

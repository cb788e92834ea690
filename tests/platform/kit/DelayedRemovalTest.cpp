/*
 * Checks that DelayedRemoval takes away a node or one named component after a delay counted in
 * game time. Each item is built while inactive, so that its fields are set before it goes live,
 * and the time is then stepped to just before and just after the deadline. Ref handles show the
 * outcome, since they read false once their object is gone. The remaining tests cover cancelling
 * by switching off and a component name that matches nothing.
 */
#include <gtest/gtest.h>

#include "platform/kit/DelayedRemoval.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/physics/PhysicsScene.h"

namespace {

struct RemovalCase {
    const char* name;
    std::string componentName;
    float timeScale;
    // Both are measured from the same moment, so the second wait lasts goneAt - aliveAt.
    double aliveAt, goneAt;  // seconds of real time after switching on
};

class DelayedRemovals : public ::testing::TestWithParam<RemovalCase> {};

TEST_P(DelayedRemovals, RemovesAfterTheDelayOfGameTime) {
    const RemovalCase& c = GetParam();
    PhysicsScene scene;
    SceneNode* item = scene.Node("Item");
    item->SetActive(false);
    item->AddComponent<SphereCollider>();
    // A raw pointer could not tell whether the body still exists after the removal, but this
    // handle can.
    Ref<Rigidbody> body(item->AddComponent<Rigidbody>());
    body->isKinematic = true;
    auto* removal = item->AddComponent<DelayedRemoval>();
    removal->delay = 0.5f;
    removal->componentName = c.componentName;
    removal->SetEnabled(false);  // authored off, switched on by the game
    item->SetActive(true);
    // Four times the delay passes while the component is disabled, which shows that the countdown
    // does not run then.
    scene.engine.Seconds(2.0);
    ASSERT_TRUE(body) << c.name;

    // The delay follows the scaled clock: 0.5 s of game time at scale 0.5 takes 1.0 s of real
    // time, hence the bounds 0.95 and 1.05.
    scene.engine->GetClock().SetTimeScale(c.timeScale);
    Ref<SceneNode> node(item);
    removal->SetEnabled(true);
    scene.engine.Seconds(c.aliveAt);
    EXPECT_TRUE(node) << c.name;
    EXPECT_TRUE(body) << c.name;
    scene.engine.Seconds(c.goneAt - c.aliveAt);
    if (c.componentName.empty()) {
        EXPECT_FALSE(node) << c.name;
    } else {
        // Fatal on purpose, because the raw item pointer below is valid only while the node
        // exists.
        ASSERT_TRUE(node) << c.name;
        EXPECT_FALSE(body) << c.name;
        EXPECT_NE(item->GetComponent<SphereCollider>(), nullptr) << c.name;
    }
}

INSTANTIATE_TEST_SUITE_P(Kit, DelayedRemovals,
                         ::testing::Values(RemovalCase{"node", "", 1.0f, 0.45, 0.55},
                                           RemovalCase{"component", "Rigidbody", 1.0f, 0.45, 0.55},
                                           RemovalCase{"half_speed", "", 0.5f, 0.95, 1.05}));

TEST(KitDelayedRemoval, SwitchingOffCancelsAndSwitchingOnStartsAfresh) {
    PhysicsScene scene;
    SceneNode* item = scene.Node("Item");
    item->SetActive(false);
    auto* removal = item->AddComponent<DelayedRemoval>();
    removal->delay = 0.5f;
    item->SetActive(true);
    Ref<SceneNode> node(item);
    scene.engine.Seconds(0.4);
    removal->SetEnabled(false);
    scene.engine.Seconds(1.0);
    ASSERT_TRUE(node);
    removal->SetEnabled(true);
    // Resuming the old countdown would give 0.4 + 0.4 = 0.8 s and remove the node here. Starting
    // afresh leaves 0.1 s to go, which the next 0.15 s uses up.
    scene.engine.Seconds(0.4);
    EXPECT_TRUE(node);
    scene.engine.Seconds(0.15);
    EXPECT_FALSE(node);
}

TEST(KitDelayedRemoval, AnUnknownComponentNameRemovesNothingAndSaysSo) {
    PhysicsScene scene;
    SceneNode* item = scene.Node("Item");
    item->SetActive(false);
    auto* removal = item->AddComponent<DelayedRemoval>();
    removal->delay = 0.1f;
    // No component on the item has this name, so after the delay the node has to survive and the
    // log has to give its path and the name.
    removal->componentName = "Rigidbdy";
    item->SetActive(true);
    Ref<SceneNode> node(item);
    scene.engine.Seconds(0.3);
    EXPECT_TRUE(node);
    EXPECT_TRUE(scene.engine.Logged("DelayedRemoval on /Item: no component 'Rigidbdy' to remove"));
}

}  // namespace

#include <gtest/gtest.h>

#include "platform/anim/AnimatedPose.h"
#include "platform/anim/Animator.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/RectTransform.h"
#include "support/TestEngine.h"

namespace {

// 60 frames a second: Swing's one-second pass is 60 frames, Drop's half second 30.
constexpr const char* PoseControllers = R"({"assets": [
  {"id": "Arrow", "type": "AnimatorController", "defaultState": "Swing",
   "states": [{"name": "Swing", "length": 1.0, "loop": true}, {"name": "Drop", "length": 0.5},
              {"name": "Rest", "length": 1.0, "loop": true}],
   "transitions": [{"from": "Drop", "to": "Rest", "exitTime": 2.0}]}
]})";

// Both poses sit on one animator: "Swung" follows Swing only, "Any" whatever plays. "Badge" is a
// widget, placed by its rectangle.
constexpr const char* Scene = R"({"nodes": [
  {"name": "Badge", "components": [{"type": "RectTransform"}, {"type": "Animator", "controller": "Arrow"},
     {"type": "AnimatedPose", "animatePosition": true, "positionTo": [10, 4, 0]}]},
  {"name": "Swung", "components": [{"type": "Animator", "controller": "Arrow"},
     {"type": "AnimatedPose", "state": "Swing", "animatePosition": true, "positionTo": [10, 0, 0]}]},
  {"name": "Any", "components": [{"type": "Animator", "controller": "Arrow"},
     {"type": "AnimatedPose", "animatePosition": true, "positionTo": [10, 0, 0]}]}
]})";

class AnimatedPoseTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine.WriteSceneTable({"Stage"});
        engine.WriteContent("scenes/Stage.json", Scene);
        engine.WriteContent("assets/controllers.json", PoseControllers);
        ASSERT_TRUE(engine.Start());
        for (const char* name : {"Swung", "Any"}) {
            SceneNode* node = engine->Scenes().FindNode(name);
            ASSERT_NE(node, nullptr) << name;
            nodes.push_back(node);
        }
    }
    float X(size_t pose) const { return nodes[pose]->LocalPosition().x; }
    void PlayBoth(const char* state) {
        for (SceneNode* node : nodes) node->GetComponent<Animator>()->Play(state);
    }

    TestEngine engine;
    std::vector<SceneNode*> nodes;
};

TEST_F(AnimatedPoseTest, FollowsItsStateThroughEachPassAndHoldsWhenAnotherPlays) {
    engine.Frames(30);
    EXPECT_NEAR(X(0), 5.0f, 0.2f);
    engine.Frames(45);  // a looping state starts again from the start of its pass
    EXPECT_NEAR(X(0), 2.5f, 0.2f);
    PlayBoth("Drop");
    engine.Frames(15);
    EXPECT_NEAR(X(0), 2.5f, 0.2f);  // not its state: left where it was
    EXPECT_NEAR(X(1), 5.0f, 0.2f);
    engine.Frames(30);  // a state that does not loop holds its end
    EXPECT_NEAR(X(1), 10.0f, 1e-3f);
    PlayBoth("Swing");
    engine.Frames(6);
    EXPECT_NEAR(X(0), 1.0f, 0.2f);
    EXPECT_NEAR(X(1), 1.0f, 0.2f);
}

TEST_F(AnimatedPoseTest, MovesAWidgetByItsRectangleToo) {
    SceneNode* badge = engine->Scenes().FindNode("Badge");
    ASSERT_NE(badge, nullptr);
    auto* rect = badge->GetComponent<RectTransform>();
    ASSERT_NE(rect, nullptr);
    engine.Frames(30);
    EXPECT_NEAR(rect->AnchoredPosition().x, 5.0f, 0.2f);
    EXPECT_NEAR(rect->AnchoredPosition().y, 2.0f, 0.1f);
    EXPECT_NEAR(badge->LocalPosition().x, rect->AnchoredPosition().x, 1e-5f);
}

}  // namespace

/*
 * Checks that an animator state sends its messages to another component on the same node when it
 * is entered, when it is left and at a set time within it. The controller's state names the
 * behaviour, while the node's component of that type carries the message lists, and a Probe
 * records what arrives. The tests drive the states with triggers and engine time.
 */
#include "player/MessageBehaviour.h"

#include <gtest/gtest.h>

#include "platform/anim/Animator.h"
#include "platform/reflect/Registry.h"
#include "platform/scene/SceneManager.h"
#include "support/Probe.h"
#include "support/TestEngine.h"

namespace {

// A looping one-second state with a time message at its middle, an enter and an exit message.
class StateMessages : public ::testing::Test {
protected:
    void SetUp() override {
        engine.WriteSceneTable({"Stage"});
        engine.WriteContent("assets/Anim.json", R"({"assets": [{"id": "Dancer", "type": "AnimatorController", "defaultState": "Loop",
            "states": [{"name": "Loop", "length": 1.0, "loop": true, "behaviours": ["MessageBehaviour"]}, {"name": "Rest", "length": 1.0}],
            "transitions": [{"from": "Loop", "to": "Rest", "trigger": "Rest"}, {"from": "Rest", "to": "Loop", "trigger": "Loop"}]}]})");
        engine.WriteContent("scenes/Stage.json", R"({"nodes": [{"name": "Dancer", "components": [
            {"type": "Animator", "controller": "Dancer"},
            {"type": "MessageBehaviour", "onEnter": true, "onExit": true, "onTime": true,
             "onEnterMessage": [{"message": "SetNumber", "typeM": 2, "intValue": 7}],
             "onExitMessage": [{"message": "Say", "typeM": 4, "stringValue": "bye"}],
             "onTimeMessage": [{"message": "Ping", "time": 0.5}]},
            {"type": "Probe"}]}]})");
        // The type must be known before Start, because the Stage scene that is loaded there
        // contains a Probe.
        engine->GetRegistry().Component<Probe>("Probe");
        ASSERT_TRUE(engine.Start());
        SceneNode* dancer = engine->Scenes().FindNode("Dancer");
        probe = dancer->GetComponent<Probe>();
        animator = dancer->GetComponent<Animator>();
    }
    TestEngine engine;
    Probe* probe = nullptr;
    Animator* animator = nullptr;
};

TEST_F(StateMessages, TimeMessageGoesOncePerVisitAtTheMiddleOfTheFirstLoop) {
    engine.Frames(2);
    EXPECT_EQ(probe->lastInt, 7);
    EXPECT_TRUE(engine.Logged("True True True"));
    // The message is due at 0.5 of a one-second state: none has come after about 0.4 s, one after
    // about 0.6 s.
    engine.Seconds(0.4);
    EXPECT_EQ(probe->pings, 0);
    engine.Seconds(0.2);
    EXPECT_EQ(probe->pings, 1);
    engine.Seconds(2.0);  // two more loops of the same visit
    EXPECT_EQ(probe->pings, 1);
    EXPECT_TRUE(engine.Logged("TypeMessage: Void"));

    // Leaving the state sends the exit message, and entering it again makes the time message due
    // once more, so the count goes from 1 to 2.
    animator->SetTrigger("Rest");
    engine.Frames(2);
    EXPECT_EQ(probe->lastText, "bye");
    animator->SetTrigger("Loop");
    engine.Seconds(0.7);
    EXPECT_EQ(probe->pings, 2);
}

}  // namespace

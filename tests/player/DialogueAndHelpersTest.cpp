/*
 * Checks talks, the movement tutorial, stage events and the prize wheel by playing a level in
 * simulated time. Each fixture's SetUp writes level 2 as JSON, enters it, presses OK and runs at
 * least one frame before the tests drive the components directly. Calls authored in the talk and
 * relay levels land on Probe components, whose ping counts show how often an event fired. Timing
 * checks often come in pairs, one just before a moment is due and one just after.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "core/GamePrefsHandler.h"
#include "economy/WheelRewardCollector.h"
#include "platform/kit/PrizeWheel.h"
#include "platform/ui/TextLabel.h"
#include "services/Callbacks.h"
#include "level/GameplayWorld.h"
#include "platform/engine/Engine.h"
#include "platform/base/Input.h"
#include "platform/ui/Button.h"
#include "player/Controls.h"
#include "player/DialoguesPanel.h"
#include "player/StageEventTrigger.h"
#include "player/TalkingPerson.h"
#include "support/Probe.h"
#include "ui/Tutorial.h"

namespace {
// A talk of three lines, and a probe that counts the talk's end.
constexpr const char* TeacherTalk = R"({"name": "Teacher", "components": [{"type": "TalkingPerson",
    "dialogues": [{"dialogueMsg": "Hello"}, {"dialogueMsg": "Sit"}, {"dialogueMsg": "Bye"}],
    "onTalkingEnd": [{"target": "../Counter", "component": "Probe", "op": "Ping"}]}]},
  {"name": "Counter", "components": [{"type": "Probe"}]},
  {"name": "Mia", "components": [{"type": "TalkingPerson", "dialogues": [{"dialogueMsg": "Hi"}],
    "onTalkingEnd": [{"target": "../MiaCounter", "component": "Probe", "op": "Ping"}]}]},
  {"name": "MiaCounter", "components": [{"type": "Probe"}]})";

class Talking : public ::testing::Test {
protected:
    void SetUp() override {
        // The level names Probe as a component type, so the registry has to know it before the
        // level is entered.
        world.engine->GetRegistry().Component<Probe>("Probe");
        world.WriteLevel(2, gameplay_world::Level(TeacherTalk));
        ASSERT_TRUE(world.Enter(0, 2));
        world.Screens().OkBtnClicked(nullptr);
        world.engine.Frames(2);
        SceneNode* area = world.Manager().currentLevel->playArea.Get();
        teacher = area->Find("Teacher")->GetComponent<TalkingPerson>();
        counter = area->Find("Counter")->GetComponent<Probe>();
        mia = area->Find("Mia")->GetComponent<TalkingPerson>();
        miaCounter = area->Find("MiaCounter")->GetComponent<Probe>();
        typer = world.Screens().dialoguesPanel->typeDialogue.Get();
    }
    GameplayWorld world;
    TalkingPerson* teacher = nullptr;
    Probe* counter = nullptr;
    TalkingPerson* mia = nullptr;  // a second person in the room, whose first frame comes last
    Probe* miaCounter = nullptr;
    TypeDialouge* typer = nullptr;
};

TEST_F(Talking, LinesTypeAtTheirPaceAndTheTalkEndsOnce) {
    teacher->StartTalking();
    EXPECT_TRUE(world.MenuActive("DialoguesPanel"));
    // Five letters in 0.15 s is 0.03 s a letter, so after 0.1 s the word is still incomplete and
    // after 0.2 s it is whole.
    world.engine.Seconds(0.1);
    EXPECT_LT(typer->txt->Text().size(), 5u);
    world.engine.Seconds(0.1);
    EXPECT_EQ(typer->txt->Text(), "Hello");
    // "Hello" is typed after 0.15 s and held for 2 s.
    world.engine.Seconds(1.8);
    EXPECT_EQ(typer->txt->Text(), "Hello");
    // The clock goes from 2.0 s to 2.3 s, across the 2.15 s at which the first line's hold ends.
    // At the same pace "Sit" gives way at about 4.24 s and "Bye" at about 6.33 s, which the later
    // checks at 4.4 s and 6.5 s have just passed.
    world.engine.Seconds(0.3);
    EXPECT_EQ(typer->txt->Text(), "Sit");
    EXPECT_EQ(teacher->CurrentDialogueIndex(), 1);
    world.engine.Seconds(2.1);
    EXPECT_EQ(typer->txt->Text(), "Bye");
    EXPECT_EQ(counter->pings, 0);
    world.engine.Seconds(2.1);
    EXPECT_TRUE(world.MenuActive("HUD"));
    EXPECT_FALSE(world.MenuActive("DialoguesPanel"));
    EXPECT_EQ(counter->pings, 1);
    world.engine.Seconds(3);
    EXPECT_EQ(counter->pings, 1);
}

TEST_F(Talking, PanelButtonEndsTheTalkAtOnce) {
    teacher->StartTalking();
    world.engine.Seconds(0.1);
    world.Screens().dialoguesPanel->nextBtn->Click();
    EXPECT_TRUE(world.MenuActive("HUD"));
    EXPECT_EQ(counter->pings, 1);
    // Left running, the talk would have reached its second line within these five seconds, so the
    // index still at 0 shows that the button stopped the lines as well as closing the panel.
    world.engine.Seconds(5);
    EXPECT_EQ(counter->pings, 1);
    EXPECT_EQ(teacher->CurrentDialogueIndex(), 0);
}

TEST_F(Talking, TheTalkStartedIsTheOneWhoseLinesAdvance) {
    teacher->StartTalking();
    world.engine.Seconds(2.3);
    EXPECT_EQ(typer->txt->Text(), "Sit");
    EXPECT_EQ(teacher->CurrentDialogueIndex(), 1);
    world.engine.Seconds(4.5);
    EXPECT_EQ(counter->pings, 1);
    EXPECT_EQ(miaCounter->pings, 0);
    EXPECT_EQ(mia->CurrentDialogueIndex(), 0);
}

class MovementTutorial : public ::testing::Test {
protected:
    void SetUp() override {
        world.WriteLevel(2, gameplay_world::Level(R"({"name": "TutorialCanvas", "active": false,
            "components": [{"type": "Tutorial", "joystickTutorial": "Joy", "touchpadTutorial": "Pad", "sprintTutorial": "Sprint"}],
            "children": [{"name": "Joy"}, {"name": "Pad"}, {"name": "Sprint"}]})"));
        ASSERT_TRUE(world.Enter(0, 2));
        world.Screens().OkBtnClicked(nullptr);
        world.engine.Frames(1);
        canvas = world.Manager().currentLevel->playArea->Find("TutorialCanvas");
        world.Manager().currentLevel->ShowTutorial(canvas);
        world.engine.Frames(1);
        tutorial = canvas->GetComponent<Tutorial>();
    }
    // The value stays on the axis across frames until it is set again, so tests write 0 to let go.
    void Axis(const char* name, float value) { world.engine->GetInput().SetAxis(name, value); }
    GameplayWorld world;
    SceneNode* canvas = nullptr;
    Tutorial* tutorial = nullptr;
};

TEST_F(MovementTutorial, PhasesLastOneSecondThenAboutTwoThirdsThenFour) {
    Controls& controls = *world.Screens().controls;
    EXPECT_TRUE(canvas->Find("Joy")->ActiveSelf());
    EXPECT_FALSE(controls.GetCameraTouchpad()->Node().ActiveSelf());
    EXPECT_FALSE(controls.GetSprintButton()->ActiveSelf());
    EXPECT_FALSE(controls.GetTaskUI()->ActiveSelf());

    Axis("Vertical", 0.5f);  // not pushed far enough
    world.engine.Seconds(2);
    EXPECT_EQ(tutorial->CurrentPhase(), Tutorial::Phase::Movement);
    Axis("Vertical", -1.0f);  // pushed fully down does not count either
    world.engine.Seconds(2);
    EXPECT_EQ(tutorial->CurrentPhase(), Tutorial::Phase::Movement);

    Axis("Vertical", 1.0f);
    // The hold is counted from the full push: 0.95 s is short of one second and 1.05 s is past it.
    // The four seconds of weak or backward input before it have added nothing.
    world.engine.Seconds(0.95);
    EXPECT_EQ(tutorial->CurrentPhase(), Tutorial::Phase::Movement);
    world.engine.Seconds(0.1);
    EXPECT_EQ(tutorial->CurrentPhase(), Tutorial::Phase::Camera);
    EXPECT_TRUE(canvas->Find("Pad")->ActiveSelf());
    EXPECT_TRUE(controls.GetCameraTouchpad()->Node().ActiveSelf());
    Axis("Vertical", 0.0f);

    Axis("Mouse X", 0.5f);
    // Half a push is enough for looking, unlike for walking. The checks at 0.6 s and 0.7 s stand
    // on either side of two thirds of a second.
    world.engine.Seconds(0.6);
    EXPECT_EQ(tutorial->CurrentPhase(), Tutorial::Phase::Camera);
    world.engine.Seconds(0.1);
    EXPECT_EQ(tutorial->CurrentPhase(), Tutorial::Phase::Sprint);
    EXPECT_TRUE(controls.GetSprintButton()->ActiveSelf());
    Axis("Mouse X", 0.0f);

    // Both axes are at rest, so this phase runs on time alone. It began about 0.03 s before this
    // wait, which puts the checks near 3.93 s and 4.13 s, on either side of four seconds.
    world.engine.Seconds(3.9);
    EXPECT_TRUE(canvas->ActiveSelf());
    EXPECT_FALSE(GamePrefsHandler::GetBool("Tutorial"));
    world.engine.Seconds(0.2);
    EXPECT_FALSE(canvas->ActiveSelf());
    EXPECT_TRUE(GamePrefsHandler::GetBool("Tutorial"));
    EXPECT_TRUE(controls.GetTaskUI()->ActiveSelf());

    // Done once: the level's ShowTutorial does nothing any more.
    world.Manager().currentLevel->ShowTutorial(canvas);
    EXPECT_FALSE(canvas->ActiveSelf());
}

struct Look {
    const char* axis;
    float value;
};
// WithParamInterface adds GetParam without being a Test itself, so MovementTutorial stays the only
// Test base.
class TutorialLook : public MovementTutorial, public ::testing::WithParamInterface<Look> {};

// Both signs count when looking, whereas a Vertical of -1 leaves the movement step waiting.
TEST_P(TutorialLook, FinishesTheLookStepWhicheverWayThePlayerLooks) {
    Axis("Vertical", 1.0f);
    world.engine.Seconds(1.1);
    Axis("Vertical", 0.0f);
    ASSERT_EQ(tutorial->CurrentPhase(), Tutorial::Phase::Camera);
    Axis(GetParam().axis, GetParam().value);
    world.engine.Seconds(0.7);
    EXPECT_EQ(tutorial->CurrentPhase(), Tutorial::Phase::Sprint);
}

INSTANTIATE_TEST_SUITE_P(FourWays, TutorialLook,
                         ::testing::Values(Look{"Mouse X", 1.0f}, Look{"Mouse X", -1.0f}, Look{"Mouse Y", 1.0f},
                                           Look{"Mouse Y", -1.0f}));

// Half a second before the pause and 0.6 s after it make 1.1 s, enough for the one-second step
// only if the progress is kept. The axis stays pushed during the two paused seconds, yet the phase
// is still Movement on resuming.
TEST_F(MovementTutorial, PauseHidesItAndResumeContinuesTheSamePhase) {
    Axis("Vertical", 1.0f);
    world.engine.Seconds(0.5);
    world.Screens().PauseBtnClicked();
    EXPECT_FALSE(canvas->ActiveSelf());
    world.engine.Seconds(2);
    world.Screens().PauseScreenBtnClicked("Resume");
    EXPECT_TRUE(canvas->ActiveSelf());
    EXPECT_EQ(tutorial->CurrentPhase(), Tutorial::Phase::Movement);
    world.engine.Seconds(0.6);
    EXPECT_EQ(tutorial->CurrentPhase(), Tutorial::Phase::Camera);
}

// The custom event calls Target, Doomed and Target again, so Target's count tells how far an
// invocation got: 1 if it stopped at Doomed, 2 if it ran through. The wheel and the labels serve
// the reward tests; of the two labels only HairsWon has TextValuesByDefault.
class Relay : public ::testing::Test {
protected:
    void SetUp() override {
        world.engine->GetRegistry().Component<Probe>("Probe");
        world.WriteLevel(2, gameplay_world::Level(R"(
          {"name": "Relay", "components": [{"type": "StageEventTrigger",
             "fadeEvent": [{"target": "../Target", "component": "Probe", "op": "Ping"}],
             "customEvent": [{"target": "../Target", "component": "Probe", "op": "Ping"},
                             {"target": "../Doomed", "component": "Probe", "op": "Ping"},
                             {"target": "../Target", "component": "Probe", "op": "Ping"}]}]},
          {"name": "Target", "components": [{"type": "Probe"}]},
          {"name": "Doomed", "components": [{"type": "Probe"}]},
          {"name": "Wheel", "components": [{"type": "PrizeWheel", "slots": ["Slot"], "spinSeconds": 1},
                                           {"type": "WheelRewardCollector"}],
           "children": [{"name": "Slot", "components": [{"type": "PrizeWheelSlot"}]}]},
          {"name": "CoinsWon", "components": [{"type": "TextLabel", "text": "-"}]},
          {"name": "HairsWon", "components": [{"type": "TextLabel", "text": "-"}, {"type": "TextValuesByDefault"}]})"));
        ASSERT_TRUE(world.Enter(0, 2));
        world.Screens().OkBtnClicked(nullptr);
        world.engine.Frames(1);
        SceneNode* area = world.Manager().currentLevel->playArea.Get();
        relay = area->Find("Relay")->GetComponent<StageEventTrigger>();
        target = area->Find("Target")->GetComponent<Probe>();
        doomed = area->Find("Doomed");
    }
    GameplayWorld world;
    StageEventTrigger* relay = nullptr;
    Probe* target = nullptr;
    SceneNode* doomed = nullptr;
};

// Both routes share one guard: after two direct calls, the cut-scene route, given 0.5 s, passes
// its delay within the second waited and still adds no ping.
TEST_F(Relay, FadeEventFiresOnceHoweverItIsReached) {
    relay->InvokeEvent();
    relay->InvokeEvent();
    EXPECT_EQ(target->pings, 1);
    relay->EndGameStartingCutScene(0.5f);
    world.engine.Seconds(1);
    EXPECT_EQ(target->pings, 1);
    EXPECT_TRUE(relay->IsCalled());
}

// The player is switched off first so that its return can be seen. At 1.9 s of the 2 s delay
// nothing has changed; at 2.1 s the player, the HUD and the event have all come.
TEST_F(Relay, DelayedFadeEnablesThePlayerBeforeTheEvent) {
    world.Manager().DisableHumanPlayerNow();
    relay->ShowFadeMenu(2.0f);
    world.engine.Seconds(1.9);
    EXPECT_FALSE(world.Manager().currentPlayer->Node().ActiveSelf());
    EXPECT_EQ(target->pings, 0);
    world.engine.Seconds(0.2);
    EXPECT_TRUE(world.Manager().currentPlayer->Node().ActiveSelf());
    EXPECT_TRUE(world.MenuActive("HUD"));
    EXPECT_EQ(target->pings, 1);
}

TEST_F(Relay, FailingCallEndsTheInvocationAndIsReported) {
    doomed->Destroy();
    world.engine.Frames(1);
    relay->InvokeCustomEvent();
    EXPECT_EQ(target->pings, 1);  // the call after the failure did not run
    bool reported = false;
    for (const std::string& line : world.engine.ReadLines("analytics/game.jsonl")) {
        if (line.find("\"error\"") == std::string::npos) continue;
        // Each error line overwrites the result, so the last one in the log has to carry both
        // texts.
        reported = line.find("Info") != std::string::npos && line.find(" : SendByOnCustom") != std::string::npos;
    }
    EXPECT_TRUE(reported);
    // Play goes on: the next invocation runs again up to the failure.
    relay->InvokeCustomEvent();
    EXPECT_EQ(target->pings, 2);
}

// Doomed is alive here, so the authored calls give Target two pings. Listeners run in the order
// added, and the exception goes to the log instead of leaving InvokeCustomEvent. The lambdas refer
// to locals, so the event must not fire after the test returns.
TEST_F(Relay, RunTimeListenersRunAfterTheAuthoredCallsAndAFailingOneEndsTheInvocation) {
    int before = 0, after = 0;
    relay->customEvent.AddListener([&] { ++before; });
    relay->customEvent.AddListener([] { throw std::runtime_error("The listener broke"); });
    relay->customEvent.AddListener([&] { ++after; });
    relay->InvokeCustomEvent();
    EXPECT_EQ(target->pings, 2);
    EXPECT_EQ(before, 1);
    EXPECT_EQ(after, 0);
    bool reported = false;
    for (const std::string& line : world.engine.ReadLines("analytics/game.jsonl")) {
        reported = reported || line.find("The listener broke : SendByOnCustom") != std::string::npos;
    }
    EXPECT_TRUE(reported);
}

// The relay keeps the record and labels it is handed, and each Set call copies one count into its
// label, or does nothing while either is absent.
TEST_F(Relay, WheelCountsAreWrittenIntoTheStoredLabels) {
    SceneNode* area = world.Manager().currentLevel->playArea.Get();
    SceneNode* hairs = area->Find("HairsWon");
    EXPECT_EQ(hairs->GetComponent<TextLabel>()->Text(), "0") << "a counter starts at zero when shown";
    auto* record = area->Find("Wheel")->GetComponent<WheelRewardCollector>();
    record->CoinsReward = 250;
    record->HairsReward = 1;
    relay->SetCoinsTextValue();  // no record or label yet: nothing to write
    relay->GetMiniGameReward(area->Find("Wheel"));
    relay->GetCoinsText(area->Find("CoinsWon"));
    relay->GetHairsText(hairs);
    relay->SetCoinsTextValue();
    relay->SetHairsTextValue();
    relay->SetGlassesTextValue();  // no label stored
    EXPECT_EQ(area->Find("CoinsWon")->GetComponent<TextLabel>()->Text(), "250");
    EXPECT_EQ(hairs->GetComponent<TextLabel>()->Text(), "1");
    hairs->SetActive(false);
    hairs->SetActive(true);
    EXPECT_EQ(hairs->GetComponent<TextLabel>()->Text(), "0");
}

// The relay passes OnRewardWheel on to the stored wheel only between registering and
// unregistering. Each spin takes 1 s, so waiting 1.5 s makes sure that a refusal comes from the
// used round and not from a spin still going.
TEST_F(Relay, AWheelRewardLetsTheStoredWheelSpinAgain) {
    SceneNode* area = world.Manager().currentLevel->playArea.Get();
    auto* wheel = area->Find("Wheel")->GetComponent<PrizeWheel>();
    ASSERT_TRUE(wheel->StartRound());
    world.engine.Seconds(1.5);
    EXPECT_FALSE(wheel->StartRound()) << "one round per opening";
    relay->SetMiniGameController(area->Find("Wheel"));
    relay->RegisterSpinWheelCallback();
    Callbacks::OnRewardWheel.Raise();
    EXPECT_TRUE(wheel->StartRound());
    world.engine.Seconds(1.5);
    relay->UnregisterSpinWheelCallback();
    Callbacks::OnRewardWheel.Raise();
    EXPECT_FALSE(wheel->StartRound());
}
}  // namespace

/*
 * Drives an Animator that has no model, frame by frame, and checks its state machine: passes,
 * events, triggers, fades, listener calls, IK goals and bone lookup. SetUp writes the scene and
 * controllers, registers the probes and then starts the engine. AnimProbe writes each event and
 * state callback as one line into the shared Journal, which points at the fixture's own vector
 * during a test, so the order of lines is the order of calls. Expected times follow from 60 frames
 * a second. The last test uses its own engine to check errors in bone names.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorIKListener.h"
#include "platform/anim/AnimatorStateListener.h"
#include "platform/anim/PoseMixer.h"
#include "platform/content/ContentLibrary.h"
#include "platform/reflect/Registry.h"
#include "platform/scene/SceneManager.h"
#include "support/TestEngine.h"

namespace {
// Receives animation events and records state-behaviour calls, in order.
class AnimProbe : public Component, public AnimatorStateListener {
public:
    // Static because the engine creates the probes, which leaves a test no chance to hand one a
    // vector. It has to be set before a callback runs, as they all write through it unchecked.
    static std::vector<std::string>* Journal;

    void Step() { Journal->push_back("Step"); }
    void Shout(const std::string& text) { Journal->push_back("Shout " + text); }
    void Count(int n) { Journal->push_back("Count " + std::to_string(n)); }
    // Changes the state from inside an event, while the animator is still working through that
    // step.
    void JumpToIdle() { Node().GetComponent<Animator>()->Play("Idle"); }

    void OnStateEnter(Animator&, const std::string& state) override { Journal->push_back("Enter " + state); }
    void OnStateUpdate(Animator&, const std::string& state) override { Journal->push_back("Update " + state); }
    void OnStateExit(Animator&, const std::string& state) override { Journal->push_back("Exit " + state); }

    static void Describe(TypeBuilder<AnimProbe>& type) {
        // These are the names that "operation" uses in the controllers below. The event's
        // "argument" has to suit the method: text for Shout, a whole number for Count, none for
        // the others.
        type.Op("Step", &AnimProbe::Step)
            .Op("Shout", &AnimProbe::Shout)
            .Op("Count", &AnimProbe::Count)
            .Op("JumpToIdle", &AnimProbe::JumpToIdle);
    }
};
std::vector<std::string>* AnimProbe::Journal = nullptr;

class IKProbe : public Component, public AnimatorIKListener {
public:
    int calls = 0;
    void OnAnimatorIK(int layer) override {
        ++calls;
        auto* animator = GetComponent<Animator>();
        animator->SetIKPosition(IKGoal::RightHand, Vector3{1, 2, 3});
        // Above 1 on purpose, so that the test can see it brought down to 1.
        animator->SetIKPositionWeight(IKGoal::RightHand, 1.5f);
        animator->SetLookAtPosition(Vector3{0, 1, 5});
        // Only layer 0 asks for a look-at weight. A later call for another layer would set it back
        // to 0.
        animator->SetLookAtWeight(layer == 0 ? 0.25f : 0.0f);
    }
};

// 60 frames a second, so one second-long pass is 60 frames.
constexpr const char* Controllers = R"({"assets": [
  {"id": "Walker", "type": "AnimatorController", "defaultState": "Idle",
   "states": [
     {"name": "Idle", "length": 1.0, "loop": true, "behaviours": ["AnimProbe"],
      "events": [{"time": 0.75, "operation": "Count", "argument": 2},
                 {"time": 0.25, "operation": "Step"}]},
     {"name": "Wave", "length": 0.5, "loop": false, "speed": 0.5, "behaviours": ["AnimProbe"],
      "events": [{"time": 0.5, "operation": "Shout", "argument": "hello"}]},
     {"name": "Jump", "length": 1.0, "behaviours": ["AnimProbe"],
      "events": [{"time": 0.1, "operation": "JumpToIdle"}, {"time": 0.2, "operation": "Step"}]},
     {"name": "Fall", "length": 1.0}
   ],
   "transitions": [
     {"from": "Idle", "to": "Wave", "trigger": "Wave", "duration": 0.5},
     {"from": "Wave", "to": "Idle", "exitTime": 1.0},
     {"from": "Any", "to": "Fall", "trigger": "Fall"},
     {"from": "Idle", "to": "Jump", "trigger": "Jump"}
   ]},
  {"id": "Sitter", "type": "AnimatorController", "defaultState": "Sit",
   "states": [{"name": "Stand", "length": 1.0}, {"name": "Sit", "length": 2.0, "loop": true}],
   "transitions": [{"from": "Sit", "to": "Stand", "trigger": "Stand"}]}
]})";

// LeftHand is mapped to a path without a node, while Spine has a node but no mapping. The bone
// lookup test needs both cases to tell them apart.
constexpr const char* AnimatorScene = R"({"nodes": [
  {"name": "Hero", "components": [
     {"type": "Animator", "controller": "Walker",
      "bones": {"RightHand": "Hips/Spine/RightArm/RightHand", "Head": "Hips/Spine/Neck", "LeftHand": "Hips/Missing"}},
     {"type": "AnimProbe"}, {"type": "IKProbe"}],
   "children": [{"name": "Hips", "children": [{"name": "Spine", "children": [
       {"name": "RightArm", "children": [{"name": "RightHand"}]}, {"name": "Neck"}]}]}]}
]})";

class AnimatorTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Comes before engine.Start(), so that no callback can meet a null Journal.
        AnimProbe::Journal = &journal;
        engine.WriteSceneTable({"Stage"});
        engine.WriteContent("scenes/Stage.json", AnimatorScene);
        engine.WriteContent("assets/controllers.json", Controllers);
        engine->GetRegistry().Component<AnimProbe>("AnimProbe");
        engine->GetRegistry().Component<IKProbe>("IKProbe");
        ASSERT_TRUE(engine.Start());
        SceneNode* hero = engine->Scenes().FindNode("Hero");
        ASSERT_NE(hero, nullptr);
        animator = hero->GetComponent<Animator>();
        ASSERT_NE(animator, nullptr);
    }
    void TearDown() override { AnimProbe::Journal = nullptr; }

    // Keeps the lines written by animation events and drops those of the state callbacks. With
    // position 0, rfind gives 0 if the line starts with the word and npos otherwise, so a line
    // stays only if all three results are nonzero: "Enter Idle" gives 0 and goes, "Step" gives
    // npos three times and stays.
    std::vector<std::string> Events() const {
        std::vector<std::string> events;
        for (auto& line : journal) {
            if (line.rfind("Enter", 0) && line.rfind("Update", 0) && line.rfind("Exit", 0)) events.push_back(line);
        }
        return events;
    }

    std::vector<std::string> journal;
    TestEngine engine;
    Animator* animator = nullptr;
};

TEST_F(AnimatorTest, StartsInTheDefaultStateAndCountsPasses) {
    EXPECT_EQ(animator->CurrentStateName(), "Idle");
    engine.Frames(90);
    EXPECT_EQ(animator->CurrentStateName(), "Idle");
    // Ninety frames of a one-second loop give 1.5, not 0.5: the whole part counts finished passes
    // and does not wrap.
    EXPECT_NEAR(animator->NormalizedTime(), 1.5, 1e-4);
    EXPECT_FALSE(animator->IsInTransition());
    EXPECT_TRUE(engine.Errors().empty());
}

TEST_F(AnimatorTest, EventsFireOncePerPassInTimeOrder) {
    engine.Frames(60 * 2 + 30);  // 2.5 passes
    // In 2.5 passes the mark at 0.25 is crossed three times and the one at 0.75 twice. The
    // controller lists Count first, so this order also shows that events fire by time and not as
    // authored.
    std::vector<std::string> expected = {"Step", "Count 2", "Step", "Count 2", "Step"};
    EXPECT_EQ(Events(), expected);
}

TEST_F(AnimatorTest, PlaybackSpeedAndTimeScaleScaleTheClock) {
    animator->SetSpeed(2.0f);
    // Half a second at double speed is one full pass. Both ways of stopping below must then leave
    // the time at 1.0.
    engine.Frames(30);
    EXPECT_NEAR(animator->NormalizedTime(), 1.0, 1e-4);
    engine->GetClock().SetTimeScale(0);
    engine.Frames(30);
    EXPECT_NEAR(animator->NormalizedTime(), 1.0, 1e-4);
    engine->GetClock().SetTimeScale(1);
    animator->SetSpeed(0);
    engine.Frames(30);
    EXPECT_NEAR(animator->NormalizedTime(), 1.0, 1e-4);
}

TEST_F(AnimatorTest, TriggerStartsACrossFadeAndIsConsumed) {
    engine.Frames(1);
    animator->SetTrigger("Wave");
    EXPECT_TRUE(animator->IsTriggerSet("Wave"));
    engine.Frames(1);
    EXPECT_FALSE(animator->IsTriggerSet("Wave"));
    EXPECT_TRUE(animator->IsInTransition());
    EXPECT_EQ(animator->CurrentStateName(), "Idle");
    EXPECT_EQ(animator->NextStateName(), "Wave");
    // Wave's own time already runs during the fade, from the frame that took the trigger. That
    // frame and these 30 make the 31 in the last check.
    engine.Frames(30);  // the half-second fade ends
    EXPECT_FALSE(animator->IsInTransition());
    EXPECT_EQ(animator->CurrentStateName(), "Wave");
    EXPECT_EQ(animator->NextStateName(), "");
    // Wave: 0.5 s at half speed is one second a pass; its event is at half of it.
    EXPECT_NEAR(animator->NormalizedTime(), 31.0 / 60.0, 1e-4);
}

TEST_F(AnimatorTest, ACrossFadesWeightRisesOverItsDurationAndBlendsThePoses) {
    engine.Frames(1);
    EXPECT_EQ(animator->TransitionWeight(), 0.0f);
    animator->SetTrigger("Wave");
    // the half-second fade counts from the frame that takes it
    int done = 0;
    // Half a second is 30 frames, so each adds 1/30, and the frame that takes the trigger already
    // counts as the first.
    for (auto [frames, weight] : {std::pair{1, 1.0f / 30}, {15, 0.5f}, {29, 29.0f / 30}}) {
        // The list holds totals since the trigger, so only the difference is run: 1, then 14, then
        // 14 frames.
        engine.Frames(frames - done);
        done = frames;
        EXPECT_NEAR(animator->TransitionWeight(), weight, 1e-4f) << frames;
    }
    JointPose idle, wave;
    wave.position = {0, 2, 0};
    wave.rotation = Quaternion::AngleAxis(90, {0, 1, 0});
    std::vector<JointPose> blended;
    // Checks the blend itself on two one-joint poses. At a weight of 0.25, a height from 0 to 2
    // gives 0.5 and a turn from 0 to 90 degrees gives 22.5.
    PoseMixer::Blend({idle}, {wave}, 0.25f, blended);
    ASSERT_EQ(blended.size(), 1u);
    EXPECT_NEAR(blended[0].position.y, 0.5f, 1e-5f);
    EXPECT_NEAR(Quaternion::Angle(blended[0].rotation, Quaternion::AngleAxis(22.5f, {0, 1, 0})), 0.0f, 0.05f);
    // The thirtieth frame ends the fade. The weight falls back to 0 instead of staying at 1, since
    // no next state is left.
    engine.Frames(1);
    EXPECT_FALSE(animator->IsInTransition());
    EXPECT_EQ(animator->TransitionWeight(), 0.0f);
}

TEST_F(AnimatorTest, BehavioursAreToldEnterUpdateExitAcrossATransition) {
    engine.Frames(1);
    animator->SetTrigger("Wave");
    engine.Frames(40);
    std::vector<std::string> events = Events();
    // Takes the event lines out of the journal by their text, which leaves just Enter, Update and
    // Exit. They were copied first because the journal itself shrinks here.
    std::erase_if(journal, [&](const std::string& line) { return std::count(events.begin(), events.end(), line) > 0; });
    // The first two lines belong to the first frame, the other three to the frame that takes the
    // trigger: Wave is entered first, and then both states are updated.
    std::vector<std::string> head(journal.begin(), journal.begin() + 5);
    EXPECT_EQ(head, (std::vector<std::string>{"Enter Idle", "Update Idle", "Enter Wave", "Update Idle", "Update Wave"}));
    auto exit = std::find(journal.begin(), journal.end(), "Exit Idle");
    ASSERT_NE(exit, journal.end());
    // During the half-second fade both states are updated, every step, Idle first.
    std::vector<std::string> fade(journal.begin() + 3, exit);
    // Thirty frames with two updates each make 60 lines. The bounds allow one frame more or less.
    ASSERT_GE(fade.size(), 58u);
    ASSERT_LE(fade.size(), 62u);
    for (size_t i = 0; i < fade.size(); ++i) EXPECT_EQ(fade[i], i % 2 ? "Update Wave" : "Update Idle") << i;
    for (auto it = exit + 1; it != journal.end(); ++it) EXPECT_EQ(*it, "Update Wave");
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "Enter Wave"), 1);
}

TEST_F(AnimatorTest, ExitTimeTransitionReturnsAfterOnePass) {
    animator->Play("Wave");
    EXPECT_EQ(animator->CurrentStateName(), "Wave");
    // At half speed the 0.5 s Wave takes one second, 60 frames, and two more leave room for the
    // exit. That transition has no duration, so Idle becomes current without a fade.
    engine.Frames(62);
    EXPECT_EQ(animator->CurrentStateName(), "Idle");
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "Shout hello"), 1);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "Exit Wave"), 1);
}

TEST_F(AnimatorTest, AnyTransitionLeavesEveryState) {
    for (const char* state : {"Idle", "Wave"}) {
        // The second round starts in Fall, where the first one ended, so Play has to bring the
        // animator to Wave first.
        animator->Play(state);
        engine.Frames(2);
        animator->SetTrigger("Fall");
        // The transition to Fall has no duration, so a single frame both takes the trigger and
        // completes the change.
        engine.Frames(1);
        EXPECT_EQ(animator->CurrentStateName(), "Fall") << state;
        EXPECT_FALSE(animator->IsTriggerSet("Fall"));
    }
}

TEST_F(AnimatorTest, TriggerWithoutATransitionFromHereWaits) {
    animator->Play("Fall");
    engine.Frames(1);
    animator->SetTrigger("Wave");  // only Idle goes to Wave
    engine.Frames(3);
    EXPECT_EQ(animator->CurrentStateName(), "Fall");
    // A trigger that no transition takes is not dropped at the end of the frame. It stays set
    // until one uses it or ResetTrigger clears it.
    EXPECT_TRUE(animator->IsTriggerSet("Wave"));
    animator->ResetTrigger("Wave");
    EXPECT_FALSE(animator->IsTriggerSet("Wave"));
}

TEST_F(AnimatorTest, UnknownTriggerAndStateAreReportedAndChangeNothing) {
    animator->SetTrigger("Dance");
    EXPECT_FALSE(animator->IsTriggerSet("Dance"));
    EXPECT_TRUE(engine.LoggedContaining("has no trigger 'Dance'"));
    animator->Play("Dance");
    EXPECT_EQ(animator->CurrentStateName(), "Idle");
    EXPECT_EQ(engine.Errors().size(), 1u);
}

TEST_F(AnimatorTest, AnEventThatChangesStateEndsTheStep) {
    animator->Play("Jump");
    engine.Frames(10);  // the event at 0.1 jumps to Idle; the one at 0.2 never fires
    EXPECT_EQ(animator->CurrentStateName(), "Idle");
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "Step"), 0);
    // The exit is recorded once even though the state was left from within its own event.
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "Exit Jump"), 1);
}

TEST_F(AnimatorTest, ControllerSwapRestartsAtTheNewDefault) {
    animator->SetTrigger("Wave");
    // Twenty frames leave the half-second fade to Wave unfinished, so the controller is swapped in
    // the middle of a transition.
    engine.Frames(20);
    auto* sitter = engine->Content().Asset<AnimatorController>("Sitter");
    ASSERT_NE(sitter, nullptr);
    // No frame runs after this, so the trigger is still waiting when the controller changes and
    // has to go with the old one.
    animator->SetTrigger("Fall");
    animator->SetController(sitter);
    // Stand comes first in the list, so this shows that defaultState decides and not the order of
    // the states.
    EXPECT_EQ(animator->CurrentStateName(), "Sit");
    EXPECT_FALSE(animator->IsInTransition());
    EXPECT_FALSE(animator->IsTriggerSet("Fall"));
    EXPECT_EQ(animator->NormalizedTime(), 0.0);
    engine.Frames(60);
    // Sit is 2.0 s long, so one second is half a pass.
    EXPECT_NEAR(animator->NormalizedTime(), 0.5, 1e-4);
    animator->SetTrigger("Stand");
    engine.Frames(1);
    EXPECT_EQ(animator->CurrentStateName(), "Stand");
}

TEST_F(AnimatorTest, BonesAreFoundByTheirAuthoredPaths) {
    SceneNode& hero = animator->Node();
    EXPECT_EQ(animator->GetBoneTransform(HumanBone::RightHand), hero.Find("Hips/Spine/RightArm/RightHand"));
    EXPECT_EQ(animator->GetBoneTransform(HumanBone::Head), hero.Find("Hips/Spine/Neck"));
    EXPECT_EQ(animator->GetBoneTransform(HumanBone::Spine), nullptr);  // not mapped
    // Checked between the two null results: a bone without a mapping is no error, while a mapping
    // that leads nowhere is logged when it is looked up.
    EXPECT_TRUE(engine.Errors().empty());
    EXPECT_EQ(animator->GetBoneTransform(HumanBone::LeftHand), nullptr);  // mapped to nothing
    EXPECT_TRUE(engine.LoggedContaining("no node at 'Hips/Missing' for bone LeftHand"));
}

TEST_F(AnimatorTest, IKTargetsAreSetByListenersEachFrame) {
    engine.Frames(3);
    auto* probe = animator->Node().GetComponent<IKProbe>();
    // One call a frame, so the listener runs for a single layer here.
    EXPECT_EQ(probe->calls, 3);
    const AnimatorIKState& ik = animator->IKState();
    EXPECT_EQ(ik.Of(IKGoal::RightHand).position, (Vector3{1, 2, 3}));
    EXPECT_EQ(ik.Of(IKGoal::RightHand).positionWeight, 1.0f);  // clamped
    EXPECT_EQ(ik.Of(IKGoal::LeftHand).positionWeight, 0.0f);
    EXPECT_EQ(ik.lookAtWeight, 0.25f);
    // A disabled listener is skipped, and the look-at weight it set in the frame before does not
    // carry over.
    probe->SetEnabled(false);
    engine.Frames(1);
    EXPECT_EQ(probe->calls, 3);
    EXPECT_EQ(animator->IKState().lookAtWeight, 0.0f);  // nobody set it this frame
}

TEST_F(AnimatorTest, BecomingActiveAgainRestartsAtTheDefault) {
    animator->Play("Fall");
    engine.Frames(5);
    // Fall has no transition to another state, so only the reactivation can bring Idle back. No
    // frame runs in between, which shows that the restart is immediate.
    animator->Node().SetActive(false);
    animator->Node().SetActive(true);
    EXPECT_EQ(animator->CurrentStateName(), "Idle");
    EXPECT_EQ(animator->NormalizedTime(), 0.0);
}

TEST(AnimatorContentTest, BadBoneNamesAreLoadErrors) {
    TestEngine engine;
    engine.WriteSceneTable({"Stage"});
    engine.WriteContent("scenes/Stage.json", R"({"nodes": [{"name": "Hero", "components": [
        {"type": "Animator", "bones": {"Tail": "Hips/Tail", "Head": 3}}]}]})");
    // Starting has to succeed all the same: bad bone entries are logged and do not stop the scene
    // from loading. Tail is a name that is not known, while Head is known but has a number where a
    // path belongs.
    ASSERT_TRUE(engine.Start());
    EXPECT_TRUE(engine.LoggedContaining("unknown bone 'Tail'"));
    EXPECT_TRUE(engine.LoggedContaining("bone 'Head' expects a path"));
}
}  // namespace

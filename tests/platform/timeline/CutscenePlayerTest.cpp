/*
 * Plays a timeline through a CutscenePlayer in a scene built from JSON, and checks its state,
 * playhead, node activity, animator states and fired cues. The fixture writes the scene and the
 * assets, starts the engine and keeps pointers to the nodes. A test then activates the inactive
 * "Cutscene" node, which starts playback, and steps whole frames to reach a moment between two
 * timeline events. Cues travel from the signal track to a probe component, which writes them to a
 * journal owned by the fixture.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/anim/Animator.h"
#include "platform/reflect/Registry.h"
#include "platform/scene/SceneManager.h"
#include "platform/timeline/CutscenePlayer.h"
#include "support/TestEngine.h"

namespace {
// The engine creates the probes from the scene, so they reach the test's journal through a static
// pointer. An entry starts with the node's name, which shows which bound node received the cue.
class CueProbe : public Component {
public:
    // Must point to a live vector before a cue fires, because Cue uses it without a check.
    static std::vector<std::string>* Journal;
    void Cue(const std::string& text) { Journal->push_back(Node().Name() + " " + text); }
    static void Describe(TypeBuilder<CueProbe>& type) { type.Op("Cue", &CueProbe::Cue); }
};
std::vector<std::string>* CueProbe::Journal = nullptr;

// The markers are listed as 2.2, 0.0, 1.0 on purpose: a journal in time order then proves that the
// player doesn't follow the listed order.
constexpr const char* Assets = R"({"assets": [
  {"id": "Pose", "type": "AnimatorController", "defaultState": "Idle",
   "states": [{"name": "Idle", "loop": true}, {"name": "Wave"}, {"name": "Bow"}]},
  {"id": "Greeting", "type": "TimelineAsset", "duration": 3.0, "tracks": [
     {"streamName": "Teacher Active", "kind": "Activation", "binding": "Actors/Teacher",
      "clips": [{"start": 0.5, "end": 1.5}, {"start": 2.0, "end": 2.5}]},
     {"streamName": "Teacher Moves", "kind": "Animation", "binding": "Actors/Teacher",
      "clips": [{"start": 1.0, "state": "Wave"}, {"start": 2.0, "state": "Bow"}]},
     {"streamName": "Cues", "kind": "Signal", "binding": "Actors/Director",
      "markers": [{"time": 2.2, "operation": "Cue", "argument": "late"},
                  {"time": 0.0, "operation": "Cue", "argument": "open"},
                  {"time": 1.0, "operation": "Cue", "argument": "middle"}]}
  ]}
]})";

// "Cutscene" starts inactive so that nothing plays before a test says so. Teacher is authored
// active and Student inactive, so a restored flag can be told from a track's value. "Other" lies
// outside the cutscene's tree and serves as a new target for cues.
constexpr const char* CutsceneScene = R"({"nodes": [
  {"name": "Cutscene", "active": false,
   "components": [{"type": "CutscenePlayer", "timeline": "Greeting"}],
   "children": [{"name": "Actors", "children": [
      {"name": "Teacher", "components": [{"type": "Animator", "controller": "Pose"}]},
      {"name": "Student", "active": false, "components": [{"type": "Animator", "controller": "Pose"}]},
      {"name": "Director", "components": [{"type": "CueProbe"}]}]}]},
  {"name": "Other", "components": [{"type": "CueProbe"}]}
]})";

class CutscenePlayerTest : public ::testing::Test {
protected:
    void SetUp() override {
        CueProbe::Journal = &journal;
        engine.WriteSceneTable({"Stage"});
        engine.WriteContent("scenes/Stage.json", CutsceneScene);
        engine.WriteContent("assets/cutscenes.json", Assets);
        // The scene names this type, so it has to be registered before Start loads the scene.
        engine->GetRegistry().Component<CueProbe>("CueProbe");
        ASSERT_TRUE(engine.Start());
        root = engine->Scenes().FindNode("Cutscene");
        ASSERT_NE(root, nullptr);
        player = root->GetComponent<CutscenePlayer>();
        teacher = root->Find("Actors/Teacher");
        student = root->Find("Actors/Student");
        ASSERT_TRUE(player && teacher && student);
        // Counts how often the player reports a stop; looping and holding must leave it at 0.
        player->stopped.Add([this](CutscenePlayer&) { ++stops; });
    }
    // The journal dies with the fixture, so the static pointer is cleared before it can dangle.
    void TearDown() override { CueProbe::Journal = nullptr; }

    // Frames of 1/60 s until the playhead is at `seconds` (60 frames a second).
    void PlayTo(double seconds) { engine.Frames(static_cast<int>(seconds * 60 + 0.5)); }

    std::vector<std::string> journal;
    TestEngine engine;
    SceneNode* root = nullptr;
    SceneNode* teacher = nullptr;
    SceneNode* student = nullptr;
    CutscenePlayer* player = nullptr;
    int stops = 0;
};

TEST_F(CutscenePlayerTest, PlaysWhenItsNodeBecomesActive) {
    EXPECT_EQ(player->State(), CutscenePlayer::PlayState::Stopped);
    root->SetActive(true);
    // Activation starts playback at once; no frame has run yet.
    EXPECT_EQ(player->State(), CutscenePlayer::PlayState::Playing);
    EXPECT_DOUBLE_EQ(player->Duration(), 3.0);
    PlayTo(1.25);
    // The playhead is the sum of 75 frame steps, so it is compared with a tolerance.
    EXPECT_NEAR(player->Time(), 1.25, 1e-3);
    EXPECT_TRUE(engine.Errors().empty());
}

TEST_F(CutscenePlayerTest, ActivationFollowsClipsAndIsRestoredOnStop) {
    root->SetActive(true);
    // The track takes control at time 0, so Teacher, authored active, is switched off right away.
    EXPECT_FALSE(teacher->ActiveSelf());  // before the first clip
    struct Case { double at; bool active; };
    // The sample times stay 0.1 s away from the clip edges at 0.5, 1.5, 2.0 and 2.5, so frame
    // rounding can't change the result.
    std::vector<Case> cases = {{0.4, false}, {0.6, true}, {1.4, true}, {1.6, false}, {2.1, true}, {2.6, false}};
    double now = 0;
    for (const Case& c : cases) {
        // PlayTo advances by a span and not to a point in time, hence the subtraction: from 0.4 to
        // 0.6 it runs 12 frames.
        PlayTo(c.at - now);
        now = c.at;
        EXPECT_EQ(teacher->ActiveSelf(), c.active) << "at " << c.at;
    }
    PlayTo(0.5);  // past the end: stops
    EXPECT_EQ(player->State(), CutscenePlayer::PlayState::Stopped);
    // The last clip ended at 2.5 and left Teacher inactive, so an active node here shows that
    // stopping gave back its own flag.
    EXPECT_TRUE(teacher->ActiveSelf());
    EXPECT_EQ(stops, 1);
}

TEST_F(CutscenePlayerTest, AnimationClipsPlayTheirStatesAtTheirStart) {
    auto* animator = teacher->GetComponent<Animator>();
    root->SetActive(true);
    PlayTo(0.9);
    EXPECT_EQ(animator->CurrentStateName(), "Idle");  // activated at 0.5: default state
    PlayTo(0.2);
    EXPECT_EQ(animator->CurrentStateName(), "Wave");
    // The playhead is now at 2.05. Teacher was off from 1.5 and came back at 2.0, the very moment
    // "Bow" starts, so the clip's state has to win over the default state of a fresh activation.
    PlayTo(0.95);
    EXPECT_EQ(animator->CurrentStateName(), "Bow");
}

TEST_F(CutscenePlayerTest, SignalsFireOnceInTimeOrder) {
    root->SetActive(true);
    PlayTo(0.5);
    EXPECT_EQ(journal, std::vector<std::string>{"Director open"});
    // Reaches 2.5, past the last marker at 2.2.
    PlayTo(2.0);
    EXPECT_EQ(journal, (std::vector<std::string>{"Director open", "Director middle", "Director late"}));
    // Runs beyond the end at 3.0, which must not fire a marker again.
    PlayTo(1.0);
    EXPECT_EQ(journal.size(), 3u);
}

TEST_F(CutscenePlayerTest, LoopingReplaysEveryPass) {
    // Set while the node is still inactive, because activation starts playback.
    player->wrapMode = TimelineWrapMode::Loop;
    root->SetActive(true);
    // At 6.5 s three passes have begun, at 0, 3 and 6, so "open" is heard three times. "late"
    // comes at 2.2 and 5.2, and the third pass hasn't reached it.
    PlayTo(3.0 * 2 + 0.5);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "Director open"), 3);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "Director late"), 2);
    EXPECT_EQ(player->State(), CutscenePlayer::PlayState::Playing);
    EXPECT_EQ(stops, 0);
}

TEST_F(CutscenePlayerTest, HoldKeepsTheEnd) {
    player->wrapMode = TimelineWrapMode::Hold;
    root->SetActive(true);
    PlayTo(4.0);
    EXPECT_EQ(player->State(), CutscenePlayer::PlayState::Playing);
    // One second too many was played, and the playhead is clamped to exactly the duration.
    EXPECT_DOUBLE_EQ(player->Time(), 3.0);
    // Holding keeps the tracks in control: no clip covers 3.0, so Teacher stays off and doesn't
    // get its own flag back.
    EXPECT_FALSE(teacher->ActiveSelf());
    EXPECT_EQ(journal.size(), 3u);
    EXPECT_EQ(stops, 0);
}

TEST_F(CutscenePlayerTest, ReboundStreamsDriveTheNewNode) {
    root->SetActive(true);
    // 1.6 lies in the gap between the activation clips, so the old node is off when the streams
    // are bound anew.
    PlayTo(1.6);
    ASSERT_FALSE(teacher->ActiveSelf());
    player->SetBinding("Teacher Active", student);
    player->SetBinding("Teacher Moves", student);
    player->SetBinding("Cues", engine->Scenes().FindNode("Other"));
    EXPECT_EQ(player->GetBinding("Teacher Active"), student);
    EXPECT_EQ(player->GetBinding("Cues"), engine->Scenes().FindNode("Other"));
    EXPECT_TRUE(teacher->ActiveSelf());  // given its own flag back
    EXPECT_FALSE(student->ActiveSelf());
    // Moves to 2.25, which is inside the second activation clip and past both the "Bow" start at
    // 2.0 and the cue at 2.2.
    PlayTo(0.65);
    EXPECT_TRUE(student->ActiveSelf());
    EXPECT_TRUE(teacher->ActiveSelf());
    EXPECT_EQ(student->GetComponent<Animator>()->CurrentStateName(), "Bow");
    EXPECT_EQ(teacher->GetComponent<Animator>()->CurrentStateName(), "Idle");  // restarted when reactivated
    EXPECT_EQ(journal.back(), "Other late");
    // Stops in the middle of a clip: Student returns to its authored inactive flag, and Teacher,
    // no longer bound, is left alone.
    player->Stop();
    EXPECT_FALSE(student->ActiveSelf());
    EXPECT_TRUE(teacher->ActiveSelf());
}

TEST_F(CutscenePlayerTest, TimeScaleZeroFreezesPlayerAndAnimators) {
    root->SetActive(true);
    PlayTo(1.1);
    auto* animator = teacher->GetComponent<Animator>();
    double animTime = animator->NormalizedTime();
    double time = player->Time();
    engine->GetClock().SetTimeScale(0);
    engine.Frames(120);
    // Exact comparison is right here, since a time scale of 0 adds nothing over the 120 frames.
    EXPECT_EQ(player->Time(), time);
    EXPECT_EQ(animator->NormalizedTime(), animTime);
    EXPECT_EQ(journal.size(), 2u);
    engine->GetClock().SetTimeScale(1);
    // Continues from 1.1 to 2.3, so the cue at 2.2 fires after the freeze.
    PlayTo(1.2);
    EXPECT_EQ(journal.size(), 3u);
}

TEST_F(CutscenePlayerTest, PauseStopAndDeactivation) {
    root->SetActive(true);
    PlayTo(1.0);
    player->Pause();
    double time = player->Time();
    PlayTo(1.0);
    EXPECT_EQ(player->Time(), time);
    player->Play();  // resumes
    EXPECT_EQ(player->State(), CutscenePlayer::PlayState::Playing);
    PlayTo(0.2);
    EXPECT_GT(player->Time(), time);
    root->SetActive(false);
    // Deactivating the node stops the player instead of pausing it, so the stop is also reported.
    EXPECT_EQ(player->State(), CutscenePlayer::PlayState::Stopped);
    EXPECT_EQ(stops, 1);
    EXPECT_TRUE(teacher->ActiveSelf());
    root->SetActive(true);  // plays again from the start
    EXPECT_EQ(player->Time(), 0.0);
    PlayTo(0.1);
    // One "open" for each start from 0. Resuming after the pause added none.
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "Director open"), 2);
}

// Values outside the accepted sets are reported in the log, and the engine still starts.
TEST(CutsceneContentTest, UnknownTrackKindIsALoadError) {
    TestEngine engine;
    engine.WriteSceneTable({"Stage"});
    engine.WriteContent("scenes/Stage.json", R"({"nodes": [{"name": "Cutscene", "components": [
        {"type": "CutscenePlayer", "timeline": "Bad", "playOnAwake": false, "wrapMode": "Bounce"}]}]})");
    engine.WriteContent("assets/bad.json", R"({"assets": [{"id": "Bad", "type": "TimelineAsset",
        "tracks": [{"streamName": "A", "kind": "Audio"}]}]})");
    ASSERT_TRUE(engine.Start());
    EXPECT_TRUE(engine.LoggedContaining("expected \"Activation\", \"Animation\" or \"Signal\", got 'Audio'"));
    EXPECT_TRUE(engine.LoggedContaining("got 'Bounce'"));
}
}  // namespace

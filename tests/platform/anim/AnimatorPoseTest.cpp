/*
 * Runs an Animator on real models inside a TestEngine and checks the pose that comes out: sampled
 * clips, cross-fades, hand IK, sockets, holds and face morphs. Fixture tests call Start() first,
 * since it fills the content folder, starts the engine and finds the animator. They then advance
 * time with box->Frames and compare animator->Pose() with poses rebuilt from the same model's
 * clips by the fixture's helpers. Hand goals go through ReachProbe: a test sets its fields and the
 * next OnAnimatorIK passes them on. The last test stands apart, with its own engine, and checks
 * content errors instead of poses.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorIKListener.h"
#include "platform/anim/ModelAttachment.h"
#include "platform/anim/PoseMixer.h"
#include "platform/content/ContentLibrary.h"
#include "platform/base/Clock.h"
#include "platform/reflect/Registry.h"
#include "platform/scene/SceneManager.h"
#include "support/TestEngine.h"

namespace fs = std::filesystem;

namespace {

// Pulls the right hand to `target` (world space), its elbow toward `hint`.
class ReachProbe : public Component, public AnimatorIKListener {
public:
    // Tests fill both points through kid.TransformPoint, as they think in the character's frame
    // while the animator wants world space.
    Vector3 target, hint;
    float weight = 0;
    Quaternion turn = Quaternion::Identity();
    // Kept apart from weight so that a test can reach without turning the hand. Both weights start
    // at 0, which leaves the clip's own pose alone until a test raises them.
    float turnWeight = 0;
    // Hands over all goals at each call, even those with weight 0, so a weight a test lowers takes
    // effect in the next frame. The elbow hint shares the position weight and fades out with the
    // reach.
    void OnAnimatorIK(int) override {
        auto* animator = GetComponent<Animator>();
        animator->SetIKPosition(IKGoal::RightHand, target);
        animator->SetIKPositionWeight(IKGoal::RightHand, weight);
        animator->SetIKRotation(IKGoal::RightHand, turn);
        animator->SetIKRotationWeight(IKGoal::RightHand, turnWeight);
        animator->SetIKHintPosition(IKHint::RightElbow, hint);
        animator->SetIKHintPositionWeight(IKHint::RightElbow, weight);
    }
};

// Tests depend on these names and lengths. Throw lasts 0.8 s and does not loop, so it holds its
// last pose afterwards. Stage names two states, Moonwalk and Robot, for which Student0.glb has no
// clip, and the swap test expects exactly those in its error.
constexpr const char* SkeletonControllers = R"({"assets": [
  {"id": "Thrower", "type": "AnimatorController", "defaultState": "Throw",
   "states": [{"name": "Throw", "length": 0.8}, {"name": "Idle", "length": 2.0, "loop": true},
              {"name": "Happy", "length": 1.5}],
   "transitions": [{"from": "Any", "to": "Idle", "trigger": "Idle", "duration": 0.5},
                   {"from": "Any", "to": "Happy", "trigger": "Happy", "duration": 0.2}]},
  {"id": "Stage", "type": "AnimatorController", "defaultState": "Idle",
   "states": [{"name": "Idle", "length": 2.0, "loop": true}, {"name": "Moonwalk", "length": 1.0},
              {"name": "Robot", "length": 1.0}]}
]})";

// A character standing turned and away from the origin, bones mapped as the bodies map them.
std::string SkeletonScene(const std::string& model, const std::string& controller = "Thrower") {
    // Only Kid is given a position and rotation, so mixing up model and world space shows in the
    // comparisons. The bone nodes below have none of their own, so a RightHand node found at its
    // joint was put there by the animator.
    return R"({"nodes": [
  {"name": "Kid", "position": [2, 0, -1], "rotation": [0, 30, 0], "components": [
     {"type": "Animator", "controller": ")" + controller + R"(", "model": ")" + model + R"(",
      "bones": {"RightHand": "Hips/Spine/RightArm/RightHand", "Head": "Hips/Spine/Head"}},
     {"type": "ReachProbe"}],
   "children": [{"name": "Hips", "children": [{"name": "Spine", "children": [
       {"name": "RightArm", "children": [{"name": "RightHand", "children": [{"name": "Held"}]}]},
       {"name": "Head", "children": [
         {"name": "Hair", "components": [{"type": "ModelAttachment", "model": "models/Hair3.glb", "socket": "HeadTop"}]},
         {"name": "Glasses", "components": [{"type": "ModelAttachment", "model": "models/Glasses1.glb", "socket": "Eyes"}]}
       ]}]}]}]}
]})";
}

// The translation sits in the fourth column, rows 0 to 2.
Vector3 TranslationOf(const Matrix4x4& m) { return {m(0, 3), m(1, 3), m(2, 3)}; }

// Start() is called by each test instead of SetUp, so that a test can choose the body or start
// again with another.
class AnimatorPoseTest : public ::testing::Test {
protected:
    // Models, scene, controllers and the ReachProbe registration all have to be in place before
    // box->Start(), because the scene is built from them there. The nodes can be looked up only
    // after that.
    void Start(const std::string& model = "models/Student0.glb") {
        fs::create_directories(box->ContentFolder() / "models");
        // The whole folder is copied, as the scene needs the hair and glasses models beside the
        // chosen body.
        for (const auto& entry : fs::directory_iterator(fs::path(RECESS_TEST_CONTENT) / "models"))
            fs::copy_file(entry.path(), box->ContentFolder() / "models" / entry.path().filename(),
                          fs::copy_options::overwrite_existing);
        box->WriteSceneTable({"Stage"});
        box->WriteContent("scenes/Stage.json", SkeletonScene(model));
        box->WriteContent("assets/controllers.json", SkeletonControllers);
        (*box)->GetRegistry().Component<ReachProbe>("ReachProbe");
        ASSERT_TRUE(box->Start());
        SceneNode* kid = (*box)->Scenes().FindNode("Kid");
        ASSERT_NE(kid, nullptr);
        animator = kid->GetComponent<Animator>();
        ASSERT_NE(animator, nullptr);
        ASSERT_NE(animator->Model(), nullptr);
        probe = kid->GetComponent<ReachProbe>();
    }

    const Skeleton& Bones() const { return animator->Model()->skeleton; }
    int Joint(const char* name) const { return Bones().IndexOf(name); }
    // Joint matrices are in the model's frame, and the animator's node carries them to world
    // space. This also works for joints without a scene node, such as RightUpperArm. It reads
    // Pose(), which brings the bone nodes up to date as a side effect.
    Vector3 World(int joint) const {
        return animator->Node().TransformPoint(TranslationOf(animator->Pose().jointModel[static_cast<size_t>(joint)]));
    }
    // Turns joint-local poses into model-space matrices with the animator's own skeleton, so the
    // result lines up with Pose().jointModel index by index.
    std::vector<Matrix4x4> ModelOf(const std::vector<JointPose>& pose) const {
        std::vector<Matrix4x4> out;
        Bones().ModelMatrices(pose, out);
        return out;
    }
    // Sampling on top of the rest pose gives joints without a channel in the clip a defined value.
    // The time is in seconds, so callers first multiply a normalized time by a length.
    std::vector<JointPose> Sampled(const char* clip, float seconds) const {
        std::vector<JointPose> pose = Bones().RestPose();
        animator->Model()->FindClip(clip)->Sample(seconds, pose);
        return pose;
    }
    // Gives the largest distance between matching joints. A joint that only turns in place adds
    // nothing itself, but shows through the joints below it. Joints beyond the shorter list are
    // ignored, and an empty list gives 0.
    static float Apart(const std::vector<Matrix4x4>& a, const std::vector<Matrix4x4>& b) {
        float most = 0;
        for (size_t j = 0; j < a.size() && j < b.size(); ++j)
            most = std::max(most, (TranslationOf(a[j]) - TranslationOf(b[j])).Magnitude());
        return most;
    }

    // Held by pointer so that a test can replace the engine with a fresh one.
    std::unique_ptr<TestEngine> box = std::make_unique<TestEngine>();
    // Both pointers lead into the scene that box runs, so they are valid only while that engine
    // lives and must be looked up again after a new one starts.
    Animator* animator = nullptr;
    ReachProbe* probe = nullptr;
};

TEST_F(AnimatorPoseTest, AStatePlaysItsClipBetweenKeysAtItsPlaceInThePass) {
    Start();
    box->Frames(9);  // 0.15 s into the 0.8 s throw: between its keys at 0 and 0.28 s
    ASSERT_EQ(animator->CurrentStateName(), "Throw");
    EXPECT_EQ(animator->PlayingClip(), "Throw");
    // 0.8 is Throw's length in the controller: nine frames are 0.15 s, a normalized time of about
    // 0.19. The bounds below leave room for a frame either way.
    float seconds = static_cast<float>(animator->NormalizedTime()) * 0.8f;
    ASSERT_GT(seconds, 0.1f);
    ASSERT_LT(seconds, 0.2f);
    const AnimationClip* clip = animator->Model()->FindClip("Throw");
    // the upper arm's key pair, interpolated by hand
    int arm = Joint("RightUpperArm");
    const AnimationClip::Channel* channel = nullptr;
    for (const AnimationClip::Channel& c : clip->channels)
        if (c.joint == arm && c.path == AnimationClip::Path::Rotation) channel = &c;
    ASSERT_NE(channel, nullptr);
    // Finds the first key at or after the sample time, so keys b - 1 and b enclose it. Starting at
    // 1 keeps b - 1 valid, and the loop ends because the channel has a key later than the sample
    // time.
    size_t b = 1;
    while (channel->times[b] < seconds) ++b;
    // With 0.15 s between keys at 0 and 0.28 s, t is about 0.54.
    float t = (seconds - channel->times[b - 1]) / (channel->times[b] - channel->times[b - 1]);
    auto key = [&](size_t k) {
        // Rotations are packed four floats to a key, so key 1 starts at values[4].
        const float* v = &channel->values[k * 4];
        return Quaternion{v[0], v[1], v[2], v[3]};
    };
    // The check comes in two steps: one joint of the sampled clip against the slerp made by hand,
    // then the animator's whole pose against that sample. The second means little if the first
    // fails.
    std::vector<JointPose> expected = Sampled("Throw", seconds);
    EXPECT_LT(Quaternion::Angle(expected[static_cast<size_t>(arm)].rotation, Quaternion::Slerp(key(b - 1), key(b), t)), 0.1f);
    EXPECT_LT(Apart(animator->Pose().jointModel, ModelOf(expected)), 1e-4f);
    // between the keys, not at either
    EXPECT_GT(Apart(animator->Pose().jointModel, ModelOf(Sampled("Throw", channel->times[b - 1]))), 0.005f);
    EXPECT_GT(Apart(animator->Pose().jointModel, ModelOf(Sampled("Throw", channel->times[b]))), 0.005f);
    ASSERT_EQ(animator->Pose().skin.size(), animator->Pose().jointModel.size());
    EXPECT_EQ(animator->Pose().model, animator->Model());
}

TEST_F(AnimatorPoseTest, ACrossFadeShowsBothClipsByTheTransitionWeight) {
    Start();
    box->Frames(12);
    animator->SetTrigger("Idle");
    // Ten frames are about 0.17 s of the 0.5 s fade, a weight near 0.33, so both clips show and
    // the fade is not yet half done.
    box->Frames(10);
    ASSERT_TRUE(animator->IsInTransition());
    float weight = animator->TransitionWeight();
    ASSERT_GT(weight, 0.2f);
    ASSERT_LT(weight, 0.5f);
    // Throw stays the current state until the fade ends, so NormalizedTime is still its own. Throw
    // does not loop, hence the cut at 1. At 22 frames the value is about 0.46 and the cut changes
    // nothing.
    std::vector<JointPose> from = Sampled("Throw", static_cast<float>(std::min(animator->NormalizedTime(), 1.0)) * 0.8f);
    const AnimationClip* idle = animator->Model()->FindClip("Idle");
    // The incoming state's normalized time is spread over the clip's own duration, which need not
    // equal the state's length of 2.0 in the controller.
    std::vector<JointPose> to = Sampled("Idle", static_cast<float>(animator->NextNormalizedTime()) * idle->duration);
    std::vector<JointPose> blended;
    PoseMixer::Blend(from, to, weight, blended);
    EXPECT_LT(Apart(animator->Pose().jointModel, ModelOf(blended)), 1e-4f);
    EXPECT_GT(Apart(animator->Pose().jointModel, ModelOf(from)), 0.002f);
    EXPECT_EQ(animator->PlayingClip(), "Throw");  // the fade is less than half way
}

TEST_F(AnimatorPoseTest, TheRightHandReachesATargetOrAsFarAsTheArmAllows) {
    Start();
    probe->weight = 1;
    // Upper arm plus forearm, measured in the rest pose. Joint rotations do not change bone
    // lengths, so this is the farthest the hand can get from the shoulder.
    float arm = 0;
    {
        std::vector<Matrix4x4> rest = ModelOf(Bones().RestPose());
        arm = (TranslationOf(rest[static_cast<size_t>(Joint("RightLowerArm"))]) -
               TranslationOf(rest[static_cast<size_t>(Joint("RightUpperArm"))])).Magnitude() +
              (TranslationOf(rest[static_cast<size_t>(Joint("RightHand"))]) -
               TranslationOf(rest[static_cast<size_t>(Joint("RightLowerArm"))])).Magnitude();
    }
    SceneNode& kid = animator->Node();
    struct Case {
        const char* name;
        Vector3 target;  // in the character's frame
        bool reachable;
    };
    // The last target is 5 units away across the floor, far beyond an arm's length, so the arm has
    // to stretch out instead of arriving.
    for (const Case& c : {Case{"in front", {0.25f, 0.85f, 0.25f}, true}, Case{"up high", {0.2f, 1.3f, 0.1f}, true},
                          Case{"across the room", {3.0f, 1.2f, 4.0f}, false}}) {
        SCOPED_TRACE(c.name);
        probe->target = kid.TransformPoint(c.target);
        // Out to the side and behind, which gives the elbow a definite direction to bend in.
        probe->hint = kid.TransformPoint({0.6f, 0.9f, -0.4f});
        box->Frames(2);
        Vector3 shoulder = World(Joint("RightUpperArm"));
        Vector3 hand = World(Joint("RightHand"));
        if (c.reachable) {
            EXPECT_LT((hand - probe->target).Magnitude(), 0.01f);
        } else {
            // straight toward it, as long as the arm
            EXPECT_NEAR((hand - shoulder).Magnitude(), arm, 0.01f);
            // The gap left equals the shoulder's distance to the target minus the arm only when
            // shoulder, hand and target lie on one line. A straight arm pointing elsewhere would
            // pass the length check above but fail here.
            EXPECT_NEAR((hand - probe->target).Magnitude(), (probe->target - shoulder).Magnitude() - arm, 0.01f);
        }
        // what the hand holds goes with it
        EXPECT_LT((kid.Find("Hips/Spine/RightArm/RightHand")->Position() - hand).Magnitude(), 1e-4f);
    }
    // The target is still the one across the room, so a released hand has to be more than 1 unit
    // from it.
    probe->weight = 0;
    box->Frames(1);
    EXPECT_GT((World(Joint("RightHand")) - probe->target).Magnitude(), 1.0f);
}

TEST_F(AnimatorPoseTest, TheRightHandTurnsToItsGoalRotationAfterReaching) {
    Start();
    SceneNode& kid = animator->Node();
    SceneNode* node = kid.Find("Hips/Spine/RightArm/RightHand");
    // the bone's node follows when the pose is read
    auto hand = [&] {
        animator->Pose();
        return node->Rotation();
    };
    probe->weight = 1;
    probe->target = kid.TransformPoint({0.25f, 0.9f, 0.3f});
    probe->hint = kid.TransformPoint({0.6f, 0.9f, -0.4f});
    box->Frames(60);  // the throw is over and holds its last pose
    // The baseline with a turn weight of 0. As the throw has ended, the final check can still
    // compare with it many frames later.
    Quaternion reachedOnly = hand();
    // the bone's node was authored turned as the character, so it shows the goal rotation itself
    for (Quaternion goal : {kid.Rotation(), Quaternion::Euler({0, 120, 0}), Quaternion::Euler({-60, 10, 45})}) {
        SCOPED_TRACE(goal.EulerAngles().x + goal.EulerAngles().y + goal.EulerAngles().z);
        probe->turn = goal;
        probe->turnWeight = 1;
        box->Frames(2);
        EXPECT_LT(Quaternion::Angle(hand(), goal), 1.0f);
        EXPECT_LT((World(Joint("RightHand")) - probe->target).Magnitude(), 0.01f) << "turning keeps the reach";
    }
    // The turn still holds the last goal of the loop. Half a weight must stop short of that goal
    // and yet come nearer to it than reaching alone does.
    probe->turnWeight = 0.5f;
    box->Frames(2);
    float half = Quaternion::Angle(hand(), probe->turn);
    EXPECT_GT(half, 5.0f);
    EXPECT_LT(half, Quaternion::Angle(reachedOnly, probe->turn));
    probe->turnWeight = 0;
    box->Frames(2);
    EXPECT_LT(Quaternion::Angle(hand(), reachedOnly), 0.5f) << "no weight, no turn";
}

TEST_F(AnimatorPoseTest, AControllerSwappedInWithoutClipsIsOneErrorNamingIt) {
    Start();
    // Counts log entries that contain the text, not how often it occurs, so one entry naming two
    // states counts once.
    auto lines = [&](const std::string& part) {
        int count = 0;
        for (const auto& entry : box->LogEntries()) count += entry.text.find(part) != std::string::npos ? 1 : 0;
        return count;
    };
    auto* stage = (*box)->Content().Asset<AnimatorController>("Stage");
    auto* thrower = (*box)->Content().Asset<AnimatorController>("Thrower");
    ASSERT_NE(stage, nullptr);
    ASSERT_NE(thrower, nullptr);
    const std::string expected = "Animator on /Kid: animator controller \"Stage\" does not fit models/Student0.glb: "
                                 "no clip for state \"Moonwalk\", \"Robot\"";
    animator->SetController(thrower);
    EXPECT_EQ(lines("does not fit"), 0) << "every state of the authored controller has its clip";
    // Stage is put in three times and runs a frame each time, yet the mismatch must be logged once
    // in total, not once a swap.
    for (int swap = 0; swap < 3; ++swap) {
        animator->SetController(stage);
        box->Frames(1);
        animator->SetController(thrower);
    }
    EXPECT_EQ(lines(expected), 1);
    // Together with the count above, this shows that the one full message is the only mismatch
    // reported, with no second one in other words.
    EXPECT_EQ(lines("does not fit"), 1);
    animator->SetController(stage);
    box->Frames(2);
    EXPECT_EQ(animator->CurrentStateName(), "Idle") << "the swap still plays what it can";
    EXPECT_EQ(animator->PlayingClip(), "Idle");
}

TEST_F(AnimatorPoseTest, WhatAHandCarriesFollowsItEveryFrameUnread) {
    Start();
    SceneNode& kid = animator->Node();
    SceneNode* hand = kid.Find("Hips/Spine/RightArm/RightHand");
    box->Frames(1);
    Vector3 unread = hand->Position();
    // Nothing here calls Pose(), so the bone's node keeps the position it had, although the throw
    // goes on.
    box->Frames(10);
    EXPECT_EQ(hand->Position(), unread) << "an empty hand waits for a reader";
    // From here on the hand's node moves without a Pose() call. The authored child Held had not
    // brought that about.
    SceneNode* ball = hand->CreateChild("Ball");
    float travelled = 0;
    Vector3 last = ball->Position();
    // These twelve frames follow eleven others and end at about 0.38 s, still inside the 0.8 s
    // throw, so the arm is moving throughout.
    for (int i = 0; i < 12; ++i) {
        box->Frames(1);
        // Adds up the path frame by frame, as an arm that swings out and back could end close to
        // where it began.
        travelled += (ball->Position() - last).Magnitude();
        last = ball->Position();
    }
    EXPECT_GT(travelled, 0.05f) << "the throw carries the ball with the arm";
    // World() reads Pose(), so it comes last. Inside the loop it would refresh the hand and hide a
    // ball that had been left behind.
    EXPECT_LT((last - World(Joint("RightHand"))).Magnitude(), 1e-4f);
}

TEST_F(AnimatorPoseTest, HairAndGlassesHangAtTheirSocketsOnEveryBody) {
    for (const char* body : {"Student0", "Student1", "Student2", "Classmate", "Adult", "AdultBroad", "AdultTall"}) {
        SCOPED_TRACE(body);
        // Destroys the old engine before the next is built. Assigning the new one alone would
        // construct it while the old one still exists. Until Start() runs again, animator and
        // probe point into the destroyed scene.
        box.reset();
        box = std::make_unique<TestEngine>();
        Start(std::string("models/") + body + ".glb");
        box->Frames(1);
        const PosedSkeleton& pose = animator->Pose();
        ASSERT_EQ(pose.attachments.size(), 2u);
        EXPECT_EQ(pose.attachments[0].model->path, "models/Hair3.glb");
        // The index is looked up by name on each body's own skeleton, so the bodies need not
        // number their joints alike.
        EXPECT_EQ(pose.attachments[0].joint, Joint("HeadTop"));
        EXPECT_EQ(pose.attachments[1].model->path, "models/Glasses1.glb");
        EXPECT_EQ(pose.attachments[1].joint, Joint("Eyes"));
        // taken off: no longer drawn
        animator->Node().Find("Hips/Spine/Head/Glasses")->SetActive(false);
        box->Frames(1);
        EXPECT_EQ(animator->Pose().attachments.size(), 1u);
        EXPECT_TRUE(box->Errors().empty());
    }
}

TEST_F(AnimatorPoseTest, SpeedZeroHoldsThePoseAndTimeScaleZeroToo) {
    Start();
    box->Frames(6);
    animator->SetSpeed(0);
    // A copy, so that later frames cannot change what they are compared with.
    std::vector<Matrix4x4> held = animator->Pose().jointModel;
    box->Frames(6);
    EXPECT_LT(Apart(animator->Pose().jointModel, held), 1e-6f);
    // Speed returns to 1 before the clock stops, so the second hold is the work of the time scale
    // alone.
    animator->SetSpeed(1);
    (*box)->GetClock().SetTimeScale(0);
    box->Frames(6);
    EXPECT_LT(Apart(animator->Pose().jointModel, held), 1e-6f);
    (*box)->GetClock().SetTimeScale(1);
    box->Frames(6);
    // With both holds lifted the throw moves on, which shows that the checks above did not pass on
    // a pose that never changes.
    EXPECT_GT(Apart(animator->Pose().jointModel, held), 0.005f);
}

TEST_F(AnimatorPoseTest, IdleWalksWhileMovingAndTalksWithItsFace) {
    Start();
    animator->SetTrigger("Idle");
    // Forty frames are about 0.67 s, enough for the half-second fade to Idle to end.
    box->Frames(40);
    ASSERT_EQ(animator->CurrentStateName(), "Idle");
    EXPECT_EQ(animator->PlayingClip(), "Idle");
    SceneNode& kid = animator->Node();
    for (int i = 0; i < 30; ++i) {
        // Two units a second. No trigger or setting tells the animator about walking; it has only
        // the node's movement to go by.
        kid.SetPosition(kid.Position() + Vector3{0, 0, 2.0f / 60});
        box->Frames(1);
    }
    EXPECT_EQ(animator->CurrentStateName(), "Idle");
    // Walk is a clip shown within the Idle state, so the state's name stays the same while the
    // playing clip changes. Talk below works likewise.
    EXPECT_EQ(animator->PlayingClip(), "Walk");
    box->Frames(30);
    EXPECT_EQ(animator->PlayingClip(), "Idle");
    animator->SetTalking(true);
    float widest = 0;
    for (int i = 0; i < 30; ++i) {
        box->Frames(1);
        // The mouth opens and closes while talking, so a single frame could catch it shut. The
        // peak over half a second is what counts.
        widest = std::max(widest, animator->Pose().face[static_cast<size_t>(FaceMorph::Talk)]);
    }
    EXPECT_EQ(animator->PlayingClip(), "Talk");
    EXPECT_GT(widest, 0.8f);
    animator->SetTalking(false);
    animator->SetTrigger("Happy");
    box->Frames(30);
    EXPECT_GT(animator->Pose().face[static_cast<size_t>(FaceMorph::Happy)], 0.9f);
    EXPECT_LT(animator->Pose().face[static_cast<size_t>(FaceMorph::Talk)], 0.01f);
    // a blink comes within a few seconds, and goes
    float closed = 0, open = 1;
    // Four seconds of frames. The two extremes start at their worst values, 0 for closed and 1 for
    // open, so only real readings can satisfy the checks.
    for (int i = 0; i < 60 * 4; ++i) {
        box->Frames(1);
        closed = std::max(closed, animator->Pose().face[static_cast<size_t>(FaceMorph::Blink)]);
        open = std::min(open, animator->Pose().face[static_cast<size_t>(FaceMorph::Blink)]);
    }
    EXPECT_GT(closed, 0.8f);
    // Compared exactly, as the eyes must open fully between blinks and keep no remainder.
    EXPECT_EQ(open, 0.0f);
}

TEST(AnimatorModelCheck, AMissingClipOrSocketJointIsAnErrorNamingFileAndNode) {
    TestEngine engine;
    fs::create_directories(engine.ContentFolder() / "models");
    // Ghost.glb is left out, so the Ghost template names a model that does not exist.
    for (const char* file : {"Student0.glb", "Hair0.glb"})
        fs::copy_file(fs::path(RECESS_TEST_CONTENT) / "models" / file, engine.ContentFolder() / "models" / file);
    engine.WriteSceneTable({"Stage"});
    // The scene is empty and neither template is placed in it, so their mistakes are left for
    // CheckAll() to report.
    engine.WriteContent("scenes/Stage.json", R"({"nodes": []})");
    engine.WriteContent("assets/controllers.json", R"({"assets": [
      {"id": "Mover", "type": "AnimatorController", "defaultState": "Idle",
       "states": [{"name": "Idle"}, {"name": "Moonwalk"}]}]})");
    engine.WriteContent("templates/Dancer.json", R"({"name": "Dancer", "components": [
        {"type": "Animator", "controller": "Mover", "model": "models/Student0.glb"}],
      "children": [{"name": "Tail", "components": [{"type": "ModelAttachment", "model": "models/Hair0.glb", "socket": "Tail"}]},
                   {"name": "Hat", "components": [{"type": "ModelAttachment", "model": "models/Hair0.glb", "socket": "HeadTop"}]}]})");
    engine.WriteContent("templates/Ghost.json", R"({"name": "Ghost", "components": [
        {"type": "Animator", "controller": "Mover", "model": "models/Ghost.glb"}]})");
    ASSERT_TRUE(engine.Start());
    // The three are Dancer's missing Moonwalk clip, its Tail socket and Ghost's absent model.
    // Ghost adds no clip errors, as without a model there are no clips to compare.
    EXPECT_EQ(engine->Content().CheckAll(), 3);
    EXPECT_TRUE(engine.LoggedContaining(
        "templates/Dancer.json: node /Dancer: component Animator: field model: models/Student0.glb: no clip for state "
        "\"Moonwalk\" of animator controller \"Mover\""));
    EXPECT_TRUE(engine.LoggedContaining("models/Student0.glb: attach point \"Tail\" names no joint (ModelAttachment on 'Tail')"));
    // Hat's socket is a real joint, so the check must not mention it.
    EXPECT_FALSE(engine.LoggedContaining("\"HeadTop\""));
    EXPECT_TRUE(engine.LoggedContaining("templates/Ghost.json: node /Ghost: component Animator: field model: model "
                                        "'models/Ghost.glb' does not load"));
}

}  // namespace

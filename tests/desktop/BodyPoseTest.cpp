// The drawn poses, case by case: what each animator state and each kind of motion does to the limbs.
#ifdef RECESS_HAS_DESKTOP
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "app/desktop/BodyPose.h"

namespace {
constexpr float Quarter = std::numbers::pi_v<float> / 2;  // a stride with the legs furthest apart

// The state stays Idle, so any limb movement comes from speed and stride alone. The default stride
// is a quarter cycle, about 1.571 radians, where the swing is widest.
BodyPose Moving(float speed, float stride = Quarter) {
    BodyMotion motion;
    motion.state = "Idle";
    motion.speed = speed;
    motion.stride = stride;
    return BodyPose::For(motion);
}

// Speed is not set here, so the pose comes from the state, the time spent in it and the running
// time.
BodyPose In(const char* state, double stateTime, float time = 0.3f) {
    BodyMotion motion;
    motion.state = state;
    motion.stateTime = stateTime;
    motion.time = time;
    return BodyPose::For(motion);
}
}  // namespace

TEST(BodyPose, WalkingSwingsLegsAndArmsInOppositionAndRunningSwingsFurther) {
    // All three share one stride, so speed is the only difference: at speed 0 the legs hang
    // straight even at the widest point of the cycle.
    BodyPose walk = Moving(2.0f), run = Moving(5.0f), still = Moving(0.0f);
    EXPECT_LT(walk.leftLeg.x, -15.0f) << "the left leg forward";
    EXPECT_GT(walk.rightLeg.x, 15.0f) << "the right leg back";
    EXPECT_GT(walk.leftArm.x, 10.0f) << "the left arm back as the left leg goes forward";
    EXPECT_LT(walk.rightArm.x, -10.0f);
    // Magnitudes are compared because a forward leg has a negative angle: if walking gave -20,
    // running would have to pass -30.
    EXPECT_GT(std::fabs(run.leftLeg.x), std::fabs(walk.leftLeg.x) + 10.0f);
    EXPECT_GT(run.spine.x, walk.spine.x) << "a run leans forward";
    EXPECT_LT(run.leftElbow.x, walk.leftElbow.x - 30.0f) << "a run bends the elbows";
    EXPECT_FLOAT_EQ(still.leftLeg.x, 0.0f);
    EXPECT_FLOAT_EQ(still.rightLeg.x, 0.0f);
    // Half a cycle on, the legs have changed places.
    BodyPose later = Moving(2.0f, 3 * Quarter);
    // The two strides are half a cycle apart, pi / 2 against 3 pi / 2, so the left leg must now
    // have the angle the right one had.
    EXPECT_NEAR(later.leftLeg.x, walk.rightLeg.x, 0.01f);
}

// Each row poses a body at one moment of a state and checks a few limbs against loose bounds, so
// small changes to a pose still pass. Throw appears three times because its right arm changes sign
// on the way, from above 40 while winding up to below -90 afterwards, and must still be there at
// 3.0.
TEST(BodyPose, EachStateHasItsOwnPose) {
    struct Case {
        const char* state;
        double stateTime;
        // A plain function pointer, so the lambdas in the table can't capture anything; they judge
        // by the pose alone.
        bool (*holds)(const BodyPose&);
        const char* what;
    };
    const Case cases[] = {
        {"Happy", 0.25, [](const BodyPose& p) { return p.leftArm.z < -120 && p.rightArm.z > 120 && p.hips.y > 0.05f; },
         "both arms up and a hop"},
        {"Sad", 0.5, [](const BodyPose& p) { return p.head.x > 20 && p.spine.x > 5; }, "the head hangs"},
        {"Pose", 0.5, [](const BodyPose& p) { return p.rightArm.z > 100 && p.leftElbow.z > 60; },
         "one arm raised, a hand on the hip"},
        {"Dance", 0.25, [](const BodyPose& p) { return p.leftArm.z < -90 && std::fabs(p.hips.x) > 0.03f; },
         "arms up, hips to the side"},
        {"Throw", 0.3, [](const BodyPose& p) { return p.rightArm.x > 40; }, "winding the arm back"},
        {"Throw", 0.9, [](const BodyPose& p) { return p.rightArm.x < -90; }, "the arm over and forward"},
        {"Throw", 3.0, [](const BodyPose& p) { return p.rightArm.x < -90; }, "held at the end of a throw"},
        {"WritingOnBoard", 0.5, [](const BodyPose& p) { return p.rightArm.x < -90 && p.leftArm.x > -20; },
         "the right hand up at the board"},
        {"Idle", 0.5, [](const BodyPose& p) { return std::fabs(p.rightArm.x) < 5 && std::fabs(p.leftLeg.x) < 1; },
         "standing"},
    };
    for (const Case& c : cases) {
        EXPECT_TRUE(c.holds(In(c.state, c.stateTime))) << c.state << " at " << c.stateTime << ": " << c.what;
    }
    // A state the drawing does not know stands like Idle, and walks when the body moves.
    EXPECT_FLOAT_EQ(In("Spin", 0.5).rightArm.x, In("Idle", 0.5).rightArm.x);
}

// The left arm tells the two poses apart: at this speed and stride it swings back past 10 in a
// plain walk, but carrying must bring it below -40. The leg bound is the same as for plain
// walking.
TEST(BodyPose, CarryingHoldsBothArmsForwardWhileTheLegsStillWalk) {
    BodyMotion motion;
    motion.speed = 2.0f;
    motion.stride = Quarter;
    motion.carrying = true;
    BodyPose pose = BodyPose::For(motion);
    EXPECT_LT(pose.leftArm.x, -40.0f);
    EXPECT_LT(pose.rightArm.x, -40.0f);
    EXPECT_LT(pose.leftLeg.x, -15.0f);
}

// One motion is used twice, first standing and then with speed added. Talking stays on and the
// time stays 0.4 the second time, yet the right arm must equal that of a silent walk.
TEST(BodyPose, TalkingGesturesOnlyWhileStanding) {
    BodyMotion motion;
    motion.talking = true;
    motion.time = 0.4f;
    BodyPose talking = BodyPose::For(motion);
    EXPECT_LT(talking.rightArm.x, -20.0f) << "a hand out while speaking";
    motion.speed = 2.0f;
    motion.stride = Quarter;
    EXPECT_FLOAT_EQ(BodyPose::For(motion).rightArm.x, Moving(2.0f).rightArm.x);
}
#endif

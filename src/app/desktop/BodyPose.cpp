/*
 * Computes a figure's joint angles, in degrees, and hip offset from one BodyMotion, keeping
 * nothing between calls. BodyPose::For picks a single base pose, by state name first and by speed
 * otherwise, then lays talking and carrying over it. The helpers write only the joints they need
 * and leave the rest at the pose's defaults. Later steps overwrite earlier ones, so their order
 * decides who owns the arms.
 */
#include "app/desktop/BodyPose.h"

#include <algorithm>
#include <cmath>

namespace {
// Eases from 0 to 1 with no slope at either end, so motions start and stop softly: 0.25 gives
// about 0.16 and 0.5 gives 0.5.
float Smooth(float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    return t * t * (3.0f - 2.0f * t);
}

// Legs and arms swinging in opposition; the share of a run grows with the speed.
void Stride(BodyPose& pose, const BodyMotion& motion) {
    // Walk scales the whole stride and is full from speed 1.5, so 0.75 gives half the swing. Run
    // starts at RunSpeed and is full 1.0 above it, widening the legs from 28 to 45 degrees and the
    // arms from 22 to 45.
    const float walk = std::clamp(motion.speed / 1.5f, 0.0f, 1.0f);
    const float run = Smooth((motion.speed - BodyPose::RunSpeed) / 1.0f);
    const float swing = std::sin(motion.stride);
    const float legs = walk * (28.0f + 17.0f * run), arms = walk * (22.0f + 23.0f * run);
    pose.leftLeg.x = -legs * swing;
    pose.rightLeg.x = legs * swing;
    pose.leftArm.x = arms * swing;
    pose.rightArm.x = -arms * swing;
    pose.leftElbow.x = pose.rightElbow.x = -(10.0f + 60.0f * run) * walk;
    // The cosine peaks where the sine is zero, so the hips are highest as the legs pass each
    // other, twice per stride cycle.
    pose.hips.y = walk * (0.025f + 0.035f * run) * std::fabs(std::cos(motion.stride));
    pose.spine.x = walk * (3.0f + 9.0f * run);
    pose.hipsAngles.y = walk * 6.0f * swing;
}

void Idle(BodyPose& pose, float time) {
    // Breathing, weight shift and glance have periods of 3.5, 5 and 7, so the whole idle repeats
    // only every 35.
    const float breath = std::sin(time * BodyPose::Tau / 3.5f);
    pose.spine.x = 1.5f * breath;
    pose.head.x = -1.0f * breath;
    pose.leftArm.z = -3.0f - 1.5f * breath;
    pose.rightArm.z = 3.0f + 1.5f * breath;
    // A slow shift of weight from foot to foot and a look about.
    pose.hipsAngles.z = 1.5f * std::sin(time * BodyPose::Tau / 5.0f);
    pose.head.y = 5.0f * std::sin(time * BodyPose::Tau / 7.0f);
}

void Cheer(BodyPose& pose, float t) {
    // The absolute value makes two hops per unit of t. At t = 0 the hop is zero, leaving the feet
    // down and the arms raised.
    const float hop = std::fabs(std::sin(t * BodyPose::Tau));
    pose.hips.y = 0.12f * hop;
    pose.leftArm.z = -150.0f - 15.0f * hop;
    pose.rightArm.z = 150.0f + 15.0f * hop;
    pose.leftElbow.z = pose.rightElbow.z = 0;
    pose.head.x = -12.0f;
    pose.leftLeg.x = 12.0f * hop;
    pose.rightLeg.x = 12.0f * hop;
}

void Sulk(BodyPose& pose, float t) {
    pose.head.x = 28.0f;
    pose.spine.x = 12.0f;
    pose.leftArm.z = 6.0f;
    pose.rightArm.z = -6.0f;
    pose.head.y = 10.0f * std::sin(t * BodyPose::Tau * 2.0f);  // a slow shake of the head
    pose.hips.y = -0.03f;
}

void Strike(BodyPose& pose, float time) {
    pose.rightArm.z = 140.0f;
    pose.rightElbow.z = 15.0f * std::sin(time * BodyPose::Tau);
    pose.leftArm.z = -35.0f;
    pose.leftArm.x = 10.0f;
    pose.leftElbow.z = 95.0f;  // a hand on the hip
    pose.hipsAngles.z = 5.0f;
    pose.head.z = -6.0f;
    pose.leftLeg.z = -8.0f;
}

void Dance(BodyPose& pose, float t) {
    // Despite its name, half runs at twice the rate of beat. Both finish whole cycles as t goes
    // from 0 to 1, so the loop closes without a jump.
    const float beat = std::sin(t * BodyPose::Tau), half = std::sin(t * BodyPose::Tau * 2.0f);
    pose.hips.x = 0.06f * beat;
    pose.hips.y = 0.04f * std::fabs(half);
    pose.hipsAngles.z = 8.0f * beat;
    pose.spine.z = -10.0f * beat;
    // Both arms subtract the same 40 * beat, so one rises as the other drops: at beat 1 they stand
    // at -150 and 70.
    pose.leftArm.z = -110.0f - 40.0f * beat;
    pose.rightArm.z = 110.0f - 40.0f * beat;
    pose.leftElbow.z = -30.0f * half;
    pose.rightElbow.z = 30.0f * half;
    // The max and min let one leg move at a time: beat 1 gives the left leg -20 and the right 0,
    // beat -1 the reverse.
    pose.leftLeg.x = -20.0f * std::max(beat, 0.0f);
    pose.rightLeg.x = 20.0f * std::min(beat, 0.0f);
    pose.head.z = 8.0f * beat;
}

// Wind up behind the shoulder, swing over and follow through; held at the end.
void Throw(BodyPose& pose, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    // The wind-up fills t from 0 to 0.4 and the release 0.4 to 0.65. The arm therefore goes from 0
    // to 70, then to 70 - 190 = -120, and stays there.
    const float windUp = Smooth(t / 0.4f), release = Smooth((t - 0.4f) / 0.25f);
    pose.rightArm.x = 70.0f * windUp - 190.0f * release;
    pose.rightElbow.x = -50.0f * windUp * (1.0f - release);
    pose.spine.y = -20.0f * windUp + 35.0f * release;
    pose.spine.x = 10.0f * release;
    pose.leftArm.x = -40.0f * windUp;
    pose.leftLeg.x = -20.0f * windUp;
    pose.rightLeg.x = 15.0f * release;
}

void Write(BodyPose& pose, float time) {
    pose.rightArm.x = -115.0f;
    pose.rightElbow.x = -25.0f;
    pose.rightArm.z = 12.0f * std::sin(time * BodyPose::Tau * 1.5f);
    pose.rightElbow.z = 6.0f * std::sin(time * BodyPose::Tau * 3.0f);
    pose.head.x = -8.0f;
    pose.leftArm.z = -5.0f;
}

void Talk(BodyPose& pose, float time) {
    // The head adds to the base pose, so an idle look about or a sulking bow survives; the right
    // arm's angles are replaced.
    pose.head.x += 6.0f * std::sin(time * BodyPose::Tau * 1.8f);
    pose.head.y += 8.0f * std::sin(time * BodyPose::Tau * 0.45f);
    pose.rightArm.x = -35.0f - 12.0f * std::sin(time * BodyPose::Tau * 0.9f);
    pose.rightElbow.x = -55.0f;
    pose.rightArm.z = 10.0f;
}

void Carry(BodyPose& pose) {
    pose.leftArm = Vector3(-55.0f, 0, 10.0f);
    pose.rightArm = Vector3(-55.0f, 0, -10.0f);
    pose.leftElbow = pose.rightElbow = Vector3(-35.0f, 0, 0);
}
}  // namespace

BodyPose BodyPose::For(const BodyMotion& motion) {
    BodyPose pose;
    // t loops while once stops at 1: a stateTime of 2.75 gives 0.75 and 1. The whole part is
    // removed in double, before narrowing, so long times keep their precision.
    const float t = static_cast<float>(motion.stateTime - std::floor(motion.stateTime));
    const float once = static_cast<float>(std::min(motion.stateTime, 1.0));
    const std::string_view state = motion.state;
    if (state == "Happy") {
        // After the first pass t is held at 0, so the figure stops hopping but keeps its arms up.
        Cheer(pose, once >= 1.0f ? 0.0f : t);
    } else if (state == "Sad") {
        Sulk(pose, t);
    } else if (state == "Pose") {
        Strike(pose, motion.time);
    } else if (state == "Dance") {
        Dance(pose, t);
    } else if (state == "Throw") {
        Throw(pose, once);
    } else if (state == "WritingOnBoard") {
        Write(pose, motion.time);
    } else if (motion.speed > 0.05f) {
        Stride(pose, motion);
    } else {
        Idle(pose, motion.time);
    }
    // The threshold matches the one for Stride, so talking gestures never mix with a stride.
    if (motion.talking && motion.speed <= 0.05f) Talk(pose, motion.time);
    // Comes last because the load sets both arms and elbows whole, whatever the pose or talking
    // did with them.
    if (motion.carrying) Carry(pose);
    return pose;
}

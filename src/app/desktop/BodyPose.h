#pragma once
// A character's drawn pose, worked out from what its animator plays and how fast it moves: a walk
// and run cycle, idle breathing, cheering, sulking, posing, dancing, throwing, writing on the board,
// talking and carrying. Only the picture uses it; the scene's nodes never move.
//
// Angles are Euler degrees in the body's own frame (x turns a limb forward for negative values,
// z raises an arm sideways), applied at each part's joint; offsets are in metres.
#include <numbers>
#include <string_view>

#include "platform/math/Vector3.h"

struct BodyMotion {
    std::string_view state;      // the animator's current state ("Idle", "Happy", ...)
    double stateTime = 0;        // its normalised time (1.0: the end of the first pass)
    float speed = 0;             // metres per second over the ground
    float stride = 0;            // radians through the walk cycle; advances with the distance walked
    float time = 0;              // seconds, for the loops that do not follow the stride
    bool carrying = false;       // something is held in a hand
    bool talking = false;        // a talk runs beside this character
};

struct BodyPose {
    static constexpr float RunSpeed = 3.5f;  // faster than this is a run
    static constexpr float Tau = 2.0f * std::numbers::pi_v<float>;  // a whole cycle, in radians

    Vector3 hips;  // offset of the hips: the bob of a step or a jump
    Vector3 hipsAngles, spine, head;
    Vector3 leftArm, rightArm, leftElbow, rightElbow;
    Vector3 leftLeg, rightLeg;

    static BodyPose For(const BodyMotion& motion);
};

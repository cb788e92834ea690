#pragma once
// Two-bone inverse kinematics on a pose: turns an upper joint and its lower joint so that the end
// joint (a hand, a foot) reaches a target, bending toward a hint (an elbow or knee goal). A target
// out of reach straightens the limb toward it; one too close folds it as far as the bones allow.
// `weight` blends from the pose as it was (0) to the solved one (1).
#include <vector>

#include "platform/anim/JointPose.h"

class Skeleton;

class TwoBoneIK {
public:
    struct Chain {
        int upper = -1;
        int lower = -1;
        int end = -1;
    };

    // Leaves the pose as it is when the chain is not upper -> lower -> end in the skeleton.
    static void Solve(const Skeleton& skeleton, std::vector<JointPose>& pose, Chain chain, const Vector3& target,
                      const Vector3* hint, float weight);
    // Turns `joint` so that its model-space rotation becomes `rotation`, blended by `weight`; its
    // children follow. The hand's goal rotation after the limb is solved.
    static void Orient(const Skeleton& skeleton, std::vector<JointPose>& pose, int joint, const Quaternion& rotation,
                       float weight);
    // Model-space rotation of every joint (scale ignored), parents first.
    static Quaternion ModelRotation(const Skeleton& skeleton, const std::vector<JointPose>& pose, int joint);
};

#pragma once
// Look-at on a pose: turns the neck and head so the face (looking along +z in the rest pose) turns
// toward a model-space point, the neck taking a share and the head the rest, never more than
// `MaxDegrees` from where the animation had it. `weight` blends from the pose as it was (0).
#include <vector>

#include "platform/anim/JointPose.h"
#include "platform/math/Vector3.h"

class Skeleton;

class HeadLookAt {
public:
    static constexpr float MaxDegrees = 70.0f;
    static constexpr float NeckShare = 0.4f;

    // Leaves the pose as it is when `head` is no joint; `neck` may be -1.
    static void Solve(const Skeleton& skeleton, std::vector<JointPose>& pose, int neck, int head,
                      const Vector3& target, float weight);
    // The way the face looks in model space, for the pose.
    static Vector3 Facing(const Skeleton& skeleton, const std::vector<JointPose>& pose, int head);
};

#pragma once
// The inverse-kinematics targets an animator was given during its last IK pass. Nothing solves
// them here; a renderer may draw them and tests read them.
#include <array>

#include "platform/anim/IKGoal.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"

struct AnimatorIKState {
    struct Goal {
        Vector3 position = Vector3::Zero();
        Quaternion rotation = Quaternion::Identity();
        float positionWeight = 0;
        float rotationWeight = 0;
    };
    struct Hint {
        Vector3 position = Vector3::Zero();
        float weight = 0;
    };

    std::array<Goal, 2> goals;  // by IKGoal
    std::array<Hint, 2> hints;  // by IKHint
    Vector3 lookAtPosition = Vector3::Zero();
    float lookAtWeight = 0;

    const Goal& Of(IKGoal goal) const { return goals[static_cast<size_t>(goal)]; }
    const Hint& Of(IKHint hint) const { return hints[static_cast<size_t>(hint)]; }
};

/*
 * Mixes two poses into a third, the step PoseEvaluator uses for layering clips and for
 * cross-fades.
 */
#include "platform/anim/PoseMixer.h"

#include <algorithm>

#include "platform/math/Mathf.h"

void PoseMixer::Blend(const std::vector<JointPose>& from, const std::vector<JointPose>& to, float weight,
                      std::vector<JointPose>& out) {
    weight = Mathf::Clamp01(weight);
    size_t count = std::min(from.size(), to.size());
    // Only joints present in both poses are kept: 20 against 18 gives 18.
    out.resize(count);
    for (size_t j = 0; j < count; ++j) {
        out[j].position = Vector3::LerpUnclamped(from[j].position, to[j].position, weight);
        out[j].scale = Vector3::LerpUnclamped(from[j].scale, to[j].scale, weight);
        out[j].rotation = Quaternion::Slerp(from[j].rotation, to[j].rotation, weight);
    }
}

/*
 * Samples keyframed joint channels into a pose. For each channel, Sample has Find pick the two
 * keys around the time and the share between them, then blends their values, by Slerp for
 * rotations and linearly otherwise. Channels with a joint outside the pose, no keys or too few
 * values are skipped.
 */
#include "platform/anim/AnimationClip.h"

#include <algorithm>

namespace {

struct KeySpan {
    size_t a = 0, b = 0;
    float t = 0.0f;
};

KeySpan Find(const std::vector<float>& times, float time, bool step) {
    KeySpan span;
    if (times.empty() || time <= times.front()) return span;
    if (time >= times.back()) {
        span.a = span.b = times.size() - 1;
        return span;
    }
    auto next = std::upper_bound(times.begin(), times.end(), time);
    span.b = static_cast<size_t>(next - times.begin());
    span.a = span.b - 1;
    float gap = times[span.b] - times[span.a];
    span.t = step || gap <= 0.0f ? 0.0f : (time - times[span.a]) / gap;
    return span;
}

Vector3 Vec(const std::vector<float>& v, size_t key) {
    return {v[key * 3], v[key * 3 + 1], v[key * 3 + 2]};
}

Quaternion Quat(const std::vector<float>& v, size_t key) {
    return {v[key * 4], v[key * 4 + 1], v[key * 4 + 2], v[key * 4 + 3]};
}

}  // namespace

void AnimationClip::Sample(float time, std::vector<JointPose>& pose) const {
    for (const Channel& channel : channels) {
        if (channel.joint < 0 || static_cast<size_t>(channel.joint) >= pose.size() || channel.times.empty()) continue;
        JointPose& joint = pose[static_cast<size_t>(channel.joint)];
        KeySpan span = Find(channel.times, time, channel.step);
        if (channel.path == Path::Rotation) {
            if (channel.values.size() < channel.times.size() * 4) continue;
            joint.rotation = Quaternion::Slerp(Quat(channel.values, span.a), Quat(channel.values, span.b), span.t);
        } else {
            if (channel.values.size() < channel.times.size() * 3) continue;
            Vector3 value = Vector3::LerpUnclamped(Vec(channel.values, span.a), Vec(channel.values, span.b), span.t);
            (channel.path == Path::Translation ? joint.position : joint.scale) = value;
        }
    }
}

/*
 * Keeps keys in time order and evaluates the segment around a given time. Both the constructor and
 * AddKey preserve that order, which the binary searches rely on.
 */
#include "platform/math/AnimationCurve.h"

#include <algorithm>
#include <cmath>
#include <utility>

static bool EarlierKey(const Keyframe& a, const Keyframe& b) { return a.time < b.time; }

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) : _keys(std::move(keys)) {
    // Stable, so keys that share a time stay in the order given.
    std::stable_sort(_keys.begin(), _keys.end(), EarlierKey);
}

int AnimationCurve::AddKey(const Keyframe& key) {
    // Adding time 1 to keys at 0, 1, 1, 2 returns index 3.
    auto at = std::upper_bound(_keys.begin(), _keys.end(), key, EarlierKey);
    at = _keys.insert(at, key);
    return static_cast<int>(at - _keys.begin());
}

float AnimationCurve::Evaluate(float time) const {
    if (_keys.empty()) return 0.0f;
    if (time <= _keys.front().time) return _keys.front().value;
    if (time >= _keys.back().time) return _keys.back().value;

    // First key strictly after time; the one before it starts the segment.
    auto next = std::upper_bound(_keys.begin(), _keys.end(), Keyframe(time, 0.0f), EarlierKey);
    // For a time strictly inside the key range, next is neither the first key nor the end, and dt
    // is above zero even with duplicate times. At a duplicated time the last of those keys starts
    // the segment.
    const Keyframe& k0 = *(next - 1);
    const Keyframe& k1 = *next;
    float dt = k1.time - k0.time;
    // An infinite tangent means the value steps at the next key.
    if (!std::isfinite(k0.outTangent) || !std::isfinite(k1.inTangent)) return k0.value;

    float s = (time - k0.time) / dt;
    float s2 = s * s;
    float s3 = s2 * s;
    float h00 = 2.0f * s3 - 3.0f * s2 + 1.0f;
    float h10 = s3 - 2.0f * s2 + s;
    float h01 = -2.0f * s3 + 3.0f * s2;
    float h11 = s3 - s2;
    // Tangents are slopes per unit of time while s runs from 0 to 1, hence the factor dt. Flat
    // tangents from 0 to 1 give 0.156 at s = 0.25.
    return h00 * k0.value + h10 * dt * k0.outTangent + h01 * k1.value + h11 * dt * k1.inTangent;
}

AnimationCurve AnimationCurve::Linear(float timeStart, float valueStart, float timeEnd, float valueEnd) {
    // From 0 to 10 over 2 units the slope is 5; equal times give 0 instead of a division by zero.
    float slope = timeEnd != timeStart ? (valueEnd - valueStart) / (timeEnd - timeStart) : 0.0f;
    return AnimationCurve({Keyframe(timeStart, valueStart, 0.0f, slope), Keyframe(timeEnd, valueEnd, slope, 0.0f)});
}

AnimationCurve AnimationCurve::EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd) {
    return AnimationCurve({Keyframe(timeStart, valueStart), Keyframe(timeEnd, valueEnd)});
}

AnimationCurve AnimationCurve::Constant(float timeStart, float timeEnd, float value) {
    return AnimationCurve({Keyframe(timeStart, value), Keyframe(timeEnd, value)});
}

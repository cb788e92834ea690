#pragma once
// A value over time made of keys joined by cubic Hermite segments. Before the first key and after
// the last the curve holds the end values.
#include <vector>

#include "platform/math/Keyframe.h"

class AnimationCurve {
public:
    AnimationCurve() = default;
    explicit AnimationCurve(std::vector<Keyframe> keys);

    // Keeps keys sorted by time; a key at an existing time goes after it. Returns its index.
    int AddKey(const Keyframe& key);
    int AddKey(float time, float value) { return AddKey(Keyframe(time, value)); }
    const std::vector<Keyframe>& Keys() const { return _keys; }
    int KeyCount() const { return static_cast<int>(_keys.size()); }

    // No keys -> 0.
    float Evaluate(float time) const;

    static AnimationCurve Linear(float timeStart, float valueStart, float timeEnd, float valueEnd);
    // Flat tangents at both ends: slow in, slow out.
    static AnimationCurve EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd);
    static AnimationCurve Constant(float timeStart, float timeEnd, float value);

private:
    std::vector<Keyframe> _keys;
};

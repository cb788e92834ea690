#pragma once
// Scalar helpers shared by the vector, rotation and curve types.
#include <algorithm>
#include <cmath>
#include <limits>

class Mathf {
public:
    static constexpr float PI = 3.14159265358979323846f;
    static constexpr float Deg2Rad = PI / 180.0f;
    static constexpr float Rad2Deg = 180.0f / PI;
    static constexpr float Epsilon = std::numeric_limits<float>::epsilon();

    static float Clamp(float value, float min, float max) { return value < min ? min : (value > max ? max : value); }
    static int Clamp(int value, int min, int max) { return value < min ? min : (value > max ? max : value); }
    static float Clamp01(float value) { return Clamp(value, 0.0f, 1.0f); }

    static float Lerp(float a, float b, float t) { return LerpUnclamped(a, b, Clamp01(t)); }
    static float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }

    // Where value lies between a and b, as 0..1. Equal ends give 0 rather than a division by zero.
    static float InverseLerp(float a, float b, float value) {
        if (a == b) return 0.0f;
        return Clamp01((value - a) / (b - a));
    }

    // Wraps t into [0, length). A length of zero or less gives 0.
    static float Repeat(float t, float length) {
        if (!(length > 0.0f)) return 0.0f;
        float r = t - std::floor(t / length) * length;
        // Rounding can land exactly on length for tiny negative t.
        if (r >= length || r < 0.0f) r = 0.0f;
        return r;
    }

    // Goes 0 -> length -> 0 as t grows, repeating.
    static float PingPong(float t, float length) {
        if (!(length > 0.0f)) return 0.0f;
        float r = Repeat(t, length * 2.0f);
        return length - std::fabs(r - length);
    }

    static float MoveTowards(float current, float target, float maxDelta) {
        if (std::fabs(target - current) <= maxDelta) return target;
        return current + (target > current ? maxDelta : -maxDelta);
    }

    // Relative comparison with a small absolute floor so values near zero still compare equal.
    static bool Approximately(float a, float b) {
        float scale = std::max(std::fabs(a), std::fabs(b));
        return std::fabs(b - a) <= std::max(1e-6f * scale, Epsilon * 8.0f);
    }

    // Zero counts as positive, so the result can always be used as a multiplier.
    static float Sign(float f) { return f >= 0.0f ? 1.0f : -1.0f; }
};

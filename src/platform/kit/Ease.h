#pragma once
// Ease curves of the tweens: map progress 0..1 to interpolation 0..1. Authored as the integer.
enum class Ease { Linear = 0, OutQuad = 1, InQuad = 2, InOutQuad = 3 };

inline float EaseValue(Ease ease, float t) {
    switch (ease) {
        case Ease::OutQuad: return t * (2.0f - t);
        case Ease::InQuad: return t * t;
        case Ease::InOutQuad: return t < 0.5f ? 2.0f * t * t : 1.0f - 2.0f * (1.0f - t) * (1.0f - t);
        case Ease::Linear: break;
    }
    return t;
}

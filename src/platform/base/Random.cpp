/*
 * Draws uniform numbers; an empty range returns min without advancing the engine.
 */
#include "platform/base/Random.h"

int Random::Range(int min, int max) {
    if (max <= min) return min;
    // The distribution includes its upper bound, so Range(0, 3) gives 0 to 2.
    return std::uniform_int_distribution<int>(min, max - 1)(_engine);
}

float Random::Range(float min, float max) {
    if (max <= min) return min;
    return std::uniform_real_distribution<float>(min, max)(_engine);
}

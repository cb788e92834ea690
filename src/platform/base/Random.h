#pragma once
// The run's random source. Seeded once, so a run with the same seed draws the same numbers.
#include <cstdint>
#include <random>

class Random {
public:
    explicit Random(uint64_t seed = 0) : _engine(seed) {}
    void Seed(uint64_t seed) { _engine.seed(seed); }
    // [min, max) for integers; max <= min returns min.
    int Range(int min, int max);
    // [min, max] for floats.
    float Range(float min, float max);
    float Value() { return Range(0.0f, 1.0f); }

private:
    std::mt19937_64 _engine;
};

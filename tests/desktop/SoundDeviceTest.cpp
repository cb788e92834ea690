/*
 * Renders synthesised voices into a plain float buffer and judges them by their samples. Play
 * mixes one voice into silence through Mix, and SignChanges then measures pitch by counting the
 * zero crossings in part of that buffer. The tests use both to follow a voice's end, loop, sweep
 * and volume.
 */
#ifdef RECESS_HAS_DESKTOP
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "app/desktop/SoundDevice.h"

namespace {
constexpr int Rate = 44100;

int SignChanges(const std::vector<float>& samples, size_t from, size_t to) {
    int changes = 0;
    for (size_t i = from + 1; i < to; ++i) changes += (samples[i - 1] < 0) != (samples[i] < 0);
    return changes;
}

// Mix marks the copy held in the vector, so done is read from there; the caller's voice stays
// unchanged.
std::vector<float> Play(SoundDevice::Voice voice, double seconds, bool* done = nullptr) {
    std::vector<SoundDevice::Voice> voices{voice};
    std::vector<float> out(static_cast<size_t>(seconds * Rate), 0.0f);
    SoundDevice::Mix(voices, out.data(), static_cast<int>(out.size()), Rate);
    if (done) *done = voices[0].done;
    return out;
}
}  // namespace

TEST(SoundDeviceTest, ATonePlaysAtItsPitchForItsLengthThenEnds) {
    SoundDevice::Voice voice;
    voice.frequency = 441;
    voice.length = 0.1f;
    bool done = false;
    std::vector<float> out = Play(voice, 0.2, &done);
    EXPECT_TRUE(done);
    // 441 Hz for 0.1 s is 44.1 cycles, hence about 88 crossings.
    EXPECT_NEAR(SignChanges(out, 0, Rate / 10), 88, 2);  // two per cycle
    float peak = 0, after = 0;
    for (size_t i = 0; i < out.size(); ++i) {
        float& loudest = i <= Rate / 10 ? peak : after;  // the last sample of 0.1f s falls on 4410
        loudest = std::max(loudest, std::fabs(out[i]));
    }
    EXPECT_GT(peak, 0.1f);
    EXPECT_EQ(after, 0.0f);
}

TEST(SoundDeviceTest, LoopsSweepsAndVolume) {
    SoundDevice::Voice looped;
    looped.frequency = 441;
    looped.length = 0.05f;
    looped.loop = true;
    bool done = true;
    std::vector<float> out = Play(looped, 0.2, &done);
    EXPECT_FALSE(done);
    EXPECT_NEAR(SignChanges(out, Rate / 10, Rate / 5), 88, 4) << "still sounding after its length";

    SoundDevice::Voice rising;
    rising.frequency = 200;
    rising.sweep = 2000;  // 200 Hz to 600 Hz over 0.2 s
    rising.length = 0.2f;
    out = Play(rising, 0.2);
    // The first half averages 300 Hz and the second 500 Hz, a ratio near 1.67, so 1.4 leaves room
    // for rounding.
    EXPECT_GT(SignChanges(out, Rate / 10, Rate / 5), SignChanges(out, 0, Rate / 10) * 1.4);

    SoundDevice::Voice quiet;
    quiet.volume = 0;
    for (float sample : Play(quiet, 0.1)) ASSERT_EQ(sample, 0.0f);
}
#endif

/*
 * Renders the mixer into memory and checks the samples: fades, stops, natural ends, master volume
 * and loop seams. Most tests play constant levels, where any change in the output comes from the
 * mixer itself. Each Render call continues where the last one stopped, so the tests first render
 * up to the moment of interest and then look at the next block. The last tests compare the step at
 * a loop's seam with the steps around it, for a badly cut sine and for the bundled music.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "platform/audio/Mixer.h"
#include "platform/audio/VorbisStream.h"
#include "support/TestEngine.h"

namespace {

// A stereo clip holding `left` on the left channel and `right` on the right, so two voices can be
// told apart in one mix.
std::shared_ptr<DecodedSound> Level(float left, float right, int frames) {
    auto sound = std::make_shared<DecodedSound>();
    sound->channels = 2;
    for (int i = 0; i < frames; ++i) {
        sound->samples.push_back(left);
        sound->samples.push_back(right);
    }
    return sound;
}

std::vector<float> Render(Mixer& mixer, int frames) {
    // Two floats per frame, left then right: frame i has its left sample at i * 2 and its right at
    // i * 2 + 1.
    std::vector<float> out(static_cast<size_t>(frames) * 2);
    mixer.Render(out.data(), frames);
    return out;
}

TEST(Mixer, ACrossfadeTakesTheOldClipDownAsTheNewComesUpOverHalfASecond) {
    Mixer mixer;
    Mixer::VoiceId menu = mixer.Start(Level(0.8f, 0, 1000), 1.0f, true, 0);
    Render(mixer, 4410);
    mixer.Stop(menu, 0.5f);
    mixer.Start(Level(0, 0.8f, 1000), 1.0f, true, 0.5f);
    std::vector<float> out = Render(mixer, Mixer::SampleRate);
    struct Case { double seconds; float oldLevel, newLevel; };
    // Both fades are straight lines that start with the block. At 0.125 s a quarter has passed, so
    // the old clip is at 0.8 * 0.75 = 0.6 and the new one at 0.8 * 0.25 = 0.2.
    for (Case c : {Case{0.0, 0.8f, 0.0f}, Case{0.125, 0.6f, 0.2f}, Case{0.25, 0.4f, 0.4f}, Case{0.375, 0.2f, 0.6f},
                   Case{0.5, 0.0f, 0.8f}, Case{0.9, 0.0f, 0.8f}}) {
        auto i = static_cast<size_t>(c.seconds * Mixer::SampleRate);
        EXPECT_NEAR(out[i * 2], c.oldLevel, 0.002f) << "old clip at " << c.seconds << " s";
        EXPECT_NEAR(out[i * 2 + 1], c.newLevel, 0.002f) << "new clip at " << c.seconds << " s";
    }
    EXPECT_EQ(mixer.VoiceCount(), 1) << "the faded clip is dropped";
}

TEST(Mixer, ACutVoiceRampsDownWithinAFewMillisecondsAndAnEndedOneGoes) {
    Mixer mixer;
    // Far longer than the 500 frames rendered here, so the silence below comes from Stop and not
    // from the clip's end.
    Mixer::VoiceId effect = mixer.Start(Level(0.5f, 0.5f, 44100), 1.0f, false, 0);
    Render(mixer, 100);
    mixer.Stop(effect, 0);
    std::vector<float> out = Render(mixer, 400);
    auto declick = static_cast<size_t>(Mixer::Declick * Mixer::SampleRate);
    EXPECT_GT(out[0], 0.45f) << "no step down";
    // Halving and then doubling keeps the index on a left sample even when declick is odd: 221
    // gives 110 * 2 = 220. Midway down the ramp the level should be near 0.25.
    EXPECT_LT(out[declick / 2 * 2], 0.3f);
    EXPECT_EQ(out[(declick + 2) * 2], 0.0f);
    EXPECT_FALSE(mixer.IsSounding(effect));

    mixer.Start(Level(0.5f, 0.5f, 300), 1.0f, false, 0);
    out = Render(mixer, 400);
    // Frame 299 is the clip's last and still has its full level: a natural end gets no ramp,
    // unlike a stop.
    EXPECT_EQ(out[299 * 2], 0.5f);
    EXPECT_EQ(out[300 * 2], 0.0f) << "a clip that does not loop ends at its end";
    EXPECT_EQ(mixer.VoiceCount(), 0);
}

TEST(Mixer, TheMasterVolumeScalesTheMix) {
    for (float volume : {1.0f, 0.5f, 0.1f, 0.0f}) {
        Mixer mixer;
        mixer.Start(Level(0.4f, -0.6f, 10000), 1.0f, true, 0);
        Render(mixer, 1000);
        mixer.SetMasterVolume(volume);
        std::vector<float> out = Render(mixer, 2000);
        // Read 1500 frames after the change, which leaves the new volume time to settle.
        EXPECT_NEAR(out[1500 * 2], 0.4f * volume, 1e-5f);
        EXPECT_NEAR(out[1500 * 2 + 1], -0.6f * volume, 1e-5f);
    }
}

// The largest sample step across a loop's seam, over the largest step within `Around` frames of it
// on either side: a click stands out several times over, the music's own downbeat does not.
constexpr int Around = 2048;
float SeamRatio(Mixer& mixer, int loopFrames, float* level = nullptr) {
    // Expects a fresh mixer with one looping voice at its start and loopFrames of at least Around.
    // With 10025 frames it skips 7977, so the clip's first frame after the wrap lands at index
    // 2048 of the block, which is Around.
    Render(mixer, loopFrames - Around);
    std::vector<float> seam = Render(mixer, 2 * Around);
    // `typical` starts just above zero so that silence does not divide by zero.
    float typical = 1e-6f, atSeam = 0, loudest = 0;
    for (size_t i = 1; i < 2 * Around; ++i) {
        for (size_t c = 0; c < 2; ++c) {
            float jump = std::fabs(seam[i * 2 + c] - seam[(i - 1) * 2 + c]);
            loudest = std::max(loudest, std::fabs(seam[i * 2 + c]));
            if (i == Around) atSeam = std::max(atSeam, jump);
            else typical = std::max(typical, jump);
        }
    }
    if (level) *level = loudest;
    return atSeam / typical;
}

TEST(Mixer, ALoopCutMidWaveClicksAtItsSeam) {
    auto sine = std::make_shared<DecodedSound>();
    sine->channels = 1;
    // At 44100 Hz a wave takes 100 frames, so 10025 frames end a quarter wave in. Neighbouring
    // samples differ by at most about 0.05 while the seam jumps by almost 0.8, a ratio near 16.
    for (int i = 0; i < 10025; ++i) sine->samples.push_back(0.8f * std::sin(6.2831853f * 441.0f * static_cast<float>(i) / Mixer::SampleRate));
    Mixer mixer;
    mixer.Start(sine, 1.0f, true, 0);
    EXPECT_GT(SeamRatio(mixer, 10025), 3.0f) << "a quarter wave short: the loop jumps from the crest to zero";
}

// Every music loop, streamed from its file and looped by the mixer, runs on across its end.
TEST(Mixer, EveryMusicLoopRunsOnAcrossItsEndWithoutAClick) {
    for (const char* name : {"MainMenuTheme", "GamePlayTheme", "ClubTrack", "SportsTheme", "EndingTheme"}) {
        std::string error;
        auto stream = std::make_unique<VorbisStream>();
        ASSERT_TRUE(stream->Open(TestEngine::BundledContent() / "audio" / "music" / (std::string(name) + ".ogg"), error))
            << name << ": " << error;
        // Taken before the stream is moved into the mixer, since the pointer is empty after that.
        const auto frames = static_cast<int>(stream->Frames());
        ASSERT_GE(frames, 60 * Mixer::SampleRate) << name << " loops for at least a minute";
        Mixer mixer;
        mixer.Start(std::move(stream), 1.0f, true, 0);
        // A silent stretch would give a ratio of 0 and pass, so the loudness around the seam is
        // checked as well.
        float level = 0;
        EXPECT_LT(SeamRatio(mixer, frames, &level), 1.5f) << name;
        EXPECT_GT(level, 0.05f) << name << " sounds across its loop point";
    }
}

}  // namespace

// What a player hears, from the game binary's --render-audio: the effects channel's rule, the
// click, the sound gate and the volume bar, each against the decoded clips themselves.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

#include "platform/audio/Mixer.h"
#include "platform/audio/VorbisStream.h"
#include "support/HeadlessRun.h"
#include "support/TestEngine.h"

namespace {

// Frames per second. Seconds times Rate gives a frame, and doubling that gives the index of its
// left sample in the interleaved mixes used below.
constexpr int Rate = Mixer::SampleRate;
constexpr int Skip = 400;  // frames of overlap while the cut-off voice ramps down

// Interleaved stereo of a 16-bit WAV the runner wrote.
std::vector<float> ReadWav(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::vector<float> samples;
    // Samples start after the 44-byte WAV header. A missing or empty file skips the loop and gives
    // an empty mix, and an odd last byte is dropped.
    for (size_t i = 44; i + 1 < bytes.size(); i += 2) {
        // Little-endian, low byte first. Going through uint8_t stops a low byte of 0x80 or more
        // from sign-extending over the high byte.
        auto value = static_cast<int16_t>(static_cast<uint8_t>(bytes[i]) | (static_cast<uint8_t>(bytes[i + 1]) << 8));
        samples.push_back(static_cast<float>(value) / 32767.0f);
    }
    return samples;
}

// A sound effect decoded from the bundled content, as stereo.
std::vector<float> Clip(const std::string& name) {
    VorbisStream stream;
    std::string error;
    EXPECT_TRUE(stream.Open(TestEngine::BundledContent() / "audio" / "sfx" / (name + ".ogg"), error)) << error;
    std::vector<float> mono(static_cast<size_t>(stream.Frames()));
    int read = stream.Read(mono.data(), static_cast<int>(mono.size()));
    std::vector<float> stereo;
    // Each mono sample goes in twice, left then right, so a clip is indexed like the mix.
    for (int i = 0; i < read; ++i) stereo.insert(stereo.end(), {mono[static_cast<size_t>(i)], mono[static_cast<size_t>(i)]});
    return stereo;
}

// The smallest largest difference between the mix and the clip's start (after Skip frames), over
// starts within a few frames of `seconds`: how closely the clip is what plays from then.
float Match(const std::vector<float>& mix, const std::vector<float>& clip, double seconds, int frames = 4000) {
    float best = 1e9f;
    auto expected = static_cast<long>(seconds * Rate);
    // The search allows for an effect starting up to 1500 frames either side of the script's time.
    for (long start = expected - 1500; start <= expected + 1500; ++start) {
        float worst = 0;
        // A start already as bad as the best one cannot win, so its comparison stops early.
        for (long i = Skip; i < Skip + frames && worst < best; ++i) {
            size_t at = static_cast<size_t>((start + i) * 2);
            // Comparison ends where the mix or clip does. A start with nothing to compare scores
            // 0, a perfect match, so the mix's length has to be checked before Match is relied on.
            if (at >= mix.size() || static_cast<size_t>(i * 2) >= clip.size()) break;
            worst = std::max(worst, std::fabs(mix[at] - clip[static_cast<size_t>(i * 2)]));
        }
        best = std::min(best, worst);
    }
    return best;
}

float Loudest(const std::vector<float>& mix, double from, double to) {
    float loudest = 0;
    // Doubling after the cast keeps the first index on a left sample. Both channels are scanned,
    // and a `to` beyond the end stops at the last sample.
    for (auto i = static_cast<size_t>(from * Rate) * 2; i < static_cast<size_t>(to * Rate) * 2 && i < mix.size(); ++i)
        loudest = std::max(loudest, std::fabs(mix[i]));
    return loudest;
}

struct Render {
    HeadlessRun run;
    std::vector<float> mix;
};

// Runs the script with its sound rendered to a WAV in a temporary folder, and loads that into
// memory before the folder is deleted.
Render Play(const std::string& script, const std::string& options = "") {
    std::filesystem::path wav = TestEngine::MakeTempFolder("recess-mix") / "mix.wav";
    Render render{HeadlessRun::Script(script, options + " --render-audio '" + wav.string() + "'"), {}};
    render.mix = ReadWav(wav);
    std::filesystem::remove_all(wav.parent_path());
    return render;
}

// The waits set the times checked: mute at 3.5 s, applause at 4.5, pick-up at 5.5, click at 6.5,
// end at 9.0.
TEST(SoundMix, AnEffectDuringTheApplauseRestartsTheApplauseAndTheClickCutsItOff) {
    Render r = Play("wait 3.5\n"
                    "call SoundController MuteBackgroundMusic\n"
                    "wait 1\n"
                    "call SoundController PlayApplauseSound\n"
                    "wait 1\n"
                    "call SoundController PlayPickUpSound\n"
                    "wait 1\n"
                    "click PrivacyPolicy\n"
                    "wait 2.5\n",
                    "--ads none");  // no advert over the menu
    ASSERT_EQ(r.run.status, 0) << r.run.errors;
    ASSERT_GE(r.mix.size(), static_cast<size_t>(8.9 * Rate) * 2);
    const std::vector<float> applause = Clip("Applause"), pickUp = Clip("PickUp"), click = Clip("BtnClick");
    constexpr float Same = 4.0f / 32767;  // the WAV's rounding
    EXPECT_LT(Loudest(r.mix, 4.1, 4.45), Same) << "the music has faded out";
    EXPECT_LT(Match(r.mix, applause, 4.5), Same) << "the applause plays";
    EXPECT_LT(Match(r.mix, applause, 5.5), Same) << "the pick-up request starts the applause over";
    // Match returns its closest start, so a large result means that no start in the search range
    // fits the pick-up clip.
    EXPECT_GT(Match(r.mix, pickUp, 5.5), 0.05f) << "the pick-up sound is not heard";
    EXPECT_LT(Match(r.mix, click, 6.5), Same) << "the click plays alone";
    // Restarted at 5.5 s, the applause would otherwise last until about 8.5, well inside this
    // window.
    EXPECT_LT(Loudest(r.mix, 6.65, 8.9), Same) << "the applause, 1 s into its 3 s, is cut off";
}

TEST(SoundMix, WithTheSoundGateOffAPlayerHearsNothing) {
    // This run only saves the preference; the next one starts from its data folder, so the gate is
    // already off at launch.
    HeadlessRun gateOff = HeadlessRun::Script("pref Sound int 0\n");
    ASSERT_EQ(gateOff.status, 0) << gateOff.errors;
    // Menus, the chapter and level buttons, the objectives, a walk across the class room.
    Render r = Play("wait 3.5\nclick Chapter 1\nclick Play\nclick Render#1\nwait 10.5\nclick OK\n"
                    "axis Vertical 1\nwait 3\naxis Vertical 0\ncall SoundController PlayApplauseSound\nwait 1\nmark applause\ndump\n",
                    "--data '" + gateOff.data.string() + "'");
    ASSERT_EQ(r.run.status, 0) << r.run.errors;
    EXPECT_EQ(r.run.At("applause")["scene"], "ClassRoom");
    ASSERT_GE(r.mix.size(), static_cast<size_t>(18 * Rate) * 2);
    // Exactly zero, with no rounding allowance. The 30 s limit simply covers the whole mix.
    EXPECT_EQ(Loudest(r.mix, 0, 30), 0.0f);
    EXPECT_EQ(r.run.At("applause")["audio"], nlohmann::json::parse(R"({"music": null, "musicPlaying": false, "effect": null, "location": null})"));
}

TEST(SoundMix, TheVolumeBarScalesWhatPlays) {
    const std::string open = "wait 3.5\nclick SettingButton\n";
    Render full = Play(open + "wait 3\n");
    Render quarter = Play(open + "slider Volume 0.25\nwait 3\n");
    ASSERT_EQ(quarter.run.status, 0) << quarter.run.errors;
    // The mixes are compared sample by sample, so both scripts must render the same length.
    ASSERT_EQ(full.mix.size(), quarter.mix.size());
    float worst = 0, loudest = 0;
    // Starts half a second after the slider moves at 3.5 s.
    for (auto i = static_cast<size_t>(4 * Rate) * 2; i < full.mix.size(); ++i) {
        worst = std::max(worst, std::fabs(quarter.mix[i] - 0.25f * full.mix[i]));
        loudest = std::max(loudest, std::fabs(full.mix[i]));
    }
    // Without this, two silent mixes would pass the scaling check.
    EXPECT_GT(loudest, 0.1f) << "the menu music plays";
    EXPECT_LT(worst, 3.0f / 32767);
}

TEST(SoundMix, HomeFromALevelBringsBackTheMenuTheme) {
    HeadlessRun run = HeadlessRun::Script("wait 4\nlevel 1 2\nclick OK\nwait 1\nmark level\ndump\nclick PauseButton\nclick Home\nwait 5\nmark home\ndump\n");
    ASSERT_EQ(run.status, 0) << run.errors;
    EXPECT_EQ(run.At("level")["audio"]["music"], "Audio/GamePlayMusic");
    EXPECT_EQ(run.At("home")["scene"], "MainMenu");
    EXPECT_EQ(run.At("home")["audio"]["music"], "Audio/MainMenuMusic");
    EXPECT_EQ(run.At("home")["audio"]["musicPlaying"], true);
}

// Footsteps over the class room floor: one a half stride (0.7 m) of the way walked.
TEST(SoundMix, FootstepsKeepTimeWithTheWalk) {
    Render r = Play("level 1 1\nclick OK\n"
                    "call SoundController MuteBackgroundMusic\nwait 1\nmark standing\ndump\naxis Vertical 1\nwait 3\n"
                    "axis Vertical 0\nmark walked\ndump\nwait 0.5\n");
    ASSERT_EQ(r.run.status, 0) << r.run.errors;
    const auto& from = r.run.At("standing")["player"]["position"];
    const auto& to = r.run.At("walked")["player"]["position"];
    // Distance over the floor, from x and z; height is ignored.
    double walked = std::hypot(to[0].get<double>() - from[0].get<double>(), to[2].get<double>() - from[2].get<double>());
    ASSERT_GT(walked, 3.0) << "the player walked";
    // A step is a burst after at least 50 ms of quiet.
    int steps = 0, quiet = 0;
    // 5 ms of frames, so the ten quiet windows required below make 50 ms.
    constexpr int Window = Rate / 200;
    for (auto at = static_cast<size_t>(r.run.At("standing")["t"].get<double>() * Rate); (at + Window) * 2 <= r.mix.size(); at += Window) {
        float peak = Loudest(r.mix, static_cast<double>(at) / Rate, static_cast<double>(at + Window) / Rate);
        if (peak > 0.05f && quiet >= 10) ++steps;
        // A peak from 0.01 to 0.05 is no step, yet still resets the quiet count.
        quiet = peak < 0.01f ? quiet + 1 : 0;
    }
    // For example, 4.2 m walked expects 6 steps, and 5 to 7 pass.
    EXPECT_NEAR(steps, walked / 0.7, 1.0) << walked << " m walked";
}

}  // namespace

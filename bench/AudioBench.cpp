// The mixer's cost per second of audio, and the size of the game's audio files.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/audio/Mixer.h"
#include "platform/audio/VorbisStream.h"

namespace fs = std::filesystem;

namespace {
const fs::path Audio = fs::path(RECESS_BENCH_CONTENT) / "audio";

std::shared_ptr<DecodedSound> Decode(const std::string& name) {
    VorbisStream stream;
    std::string error;
    auto sound = std::make_shared<DecodedSound>();
    if (!stream.Open(Audio / "sfx" / (name + ".ogg"), error)) return sound;
    sound->channels = stream.Channels();
    sound->samples.resize(static_cast<size_t>(stream.Frames() * stream.Channels()));
    stream.Read(sound->samples.data(), static_cast<int>(stream.Frames()));
    return sound;
}

// Streamed music and four effects at once, all looping, mixed in the device's 1024-frame blocks.
// "core%" is the share of one core that a second of this mix takes (goal: under 1).
void BM_MixerSecondOfMusicAndFourEffects(benchmark::State& state) {
    Mixer mixer;
    auto music = std::make_unique<VorbisStream>();
    std::string error;
    if (!music->Open(Audio / "music" / "GamePlayTheme.ogg", error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    mixer.Start(std::move(music), 0.6f, true, 0);
    for (const char* effect : {"Applause", "Cheer", "CoinsPour", "Chalk"}) mixer.Start(Decode(effect), 1.0f, true, 0);
    std::vector<float> block(2048);
    for (auto _ : state) {
        for (int done = 0; done < Mixer::SampleRate; done += 1024) mixer.Render(block.data(), 1024);
        benchmark::DoNotOptimize(block.data());
    }
    state.counters["core%"] = benchmark::Counter(0.01, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_MixerSecondOfMusicAndFourEffects)->Unit(benchmark::kMillisecond);

// Every file under content/audio (goal: under 12 MB).
void BM_AudioFilesSize(benchmark::State& state) {
    double bytes = 0;
    for (auto _ : state) {
        bytes = 0;
        for (const auto& entry : fs::recursive_directory_iterator(Audio))
            if (entry.is_regular_file()) bytes += static_cast<double>(entry.file_size());
    }
    state.counters["MB"] = bytes / 1e6;
    if (bytes >= 12e6) state.SkipWithError("the audio files take 12 MB or more");
}
BENCHMARK(BM_AudioFilesSize)->Iterations(1);

}  // namespace

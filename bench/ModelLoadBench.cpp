// Loading every character, hair and glasses model the game ships (goal: under 100 ms in all).
#include <benchmark/benchmark.h>

#include <filesystem>

#include "platform/anim/ModelLoader.h"

namespace fs = std::filesystem;

static void BM_LoadEveryModel(benchmark::State& state) {
    std::vector<fs::path> files;
    // The list is gathered before the timed loop, so walking the folder is not measured.
    for (const auto& entry : fs::directory_iterator(fs::path(RECESS_BENCH_CONTENT) / "models"))
        if (entry.path().extension() == ".glb") files.push_back(entry.path());
    size_t joints = 0;
    for (auto _ : state) {
        for (const fs::path& file : files) {
            // A fresh list for each file, so errors[0] belongs to the model that was just refused.
            std::vector<std::string> errors;
            std::optional<CharacterModel> model = ModelLoader::Load(file, errors);
            if (!model) state.SkipWithError(errors.empty() ? "refused" : errors[0].c_str());
            else joints += model->skeleton.joints.size();
        }
    }
    // The joint total grows over all iterations and is not reported; it only keeps the loaded
    // models in use.
    benchmark::DoNotOptimize(joints);
    state.counters["models"] = static_cast<double>(files.size());
}
BENCHMARK(BM_LoadEveryModel)->Unit(benchmark::kMillisecond);

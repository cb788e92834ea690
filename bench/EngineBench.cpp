// Per-frame cost of the scene graph and routines, and content loading, each beside its baseline.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>

#include <nlohmann/json.hpp>

#include "platform/content/ContentLibrary.h"
#include "platform/content/FieldCodec.h"
#include "platform/curl/CurlWebClient.h"
#include "platform/engine/Engine.h"
#include "platform/reflect/Registry.h"
#include "platform/routine/RoutineScheduler.h"
#include "platform/scene/SceneManager.h"
#include "platform/sim/SimulatedSdks.h"
#include "platform/store/MemoryPrefsStore.h"

namespace fs = std::filesystem;

namespace {
// A component with almost no work of its own, so a timed frame shows the engine's cost of reaching
// it. Describe exposes value, which the generated scenes set.
class Spinner : public Component {
public:
    int ticks = 0;
    float value = 0;
    void OnFrame() override { ++ticks; }
    static void Describe(TypeBuilder<Spinner>& type) { type.Field("value", &Spinner::value); }
};

class Sleeper : public Component {
public:
    // 1e9 seconds is over 31 years of game time, so at 1/60 s a tick the routine stays asleep for
    // the whole benchmark.
    static Routine Sleep(Sleeper*) {
        for (;;) co_await Seconds(1e9);
    }
    // Counts once per resume. The counter is borrowed, so it must outlive the last resume.
    static Routine Hop(int* counter) {
        for (;;) {
            ++*counter;
            co_await NextFrame{};
        }
    }
};

struct Plain {
    virtual ~Plain() = default;
    virtual void OnFrame() { ++ticks; }
    int ticks = 0;
};

fs::path TempFolder(const char* name) {
    // The random suffix keeps the content and data folders of several engines from colliding.
    fs::path folder = fs::temp_directory_path() / (std::string(name) + std::to_string(std::random_device{}()));
    fs::create_directories(folder / "scenes");
    fs::create_directories(folder / "settings");
    // Bench is the only scene listed, which makes it index 0 for LoadSceneNow.
    std::ofstream(folder / "settings" / "game.json") << R"({"scenes": ["Bench"]})";
    return folder;
}

// Builds nodes / 2 parents with one child each, and gives both nodes of every even pair a Spinner.
// For 2000 that is 1000 parents, 1000 children and 500 x 2 = 1000 Spinners. An odd count loses one
// node to the division.
std::string BigScene(int nodes) {
    nlohmann::json scene;
    scene["nodes"] = nlohmann::json::array();
    for (int i = 0; i < nodes / 2; ++i) {
        nlohmann::json child = {{"name", "Child"}, {"position", {1, 2, 3}}};
        nlohmann::json node = {{"name", "Node" + std::to_string(i)}, {"children", {child}}};
        if (i % 2 == 0) {
            node["components"] = {{{"type", "Spinner"}, {"value", 1.5}}};
            node["children"][0]["components"] = {{{"type", "Spinner"}, {"value", 2.5}}};
        }
        scene["nodes"].push_back(node);
    }
    return scene.dump(2);
}

struct BenchEngine {
    fs::path content = TempFolder("recess-bench-content-");
    fs::path data = TempFolder("recess-bench-data-");
    std::unique_ptr<Engine> engine;
    // The scene file is written and the config filled in before the engine is built and started,
    // because the scene is read from the content folder and names Spinner, which registerTypes has
    // to make known.
    explicit BenchEngine(const std::string& scene) {
        std::ofstream(content / "scenes" / "Bench.json") << scene;
        EngineConfig config;
        config.contentFolder = content;
        config.dataFolder = data;
        MemoryPrefsStore::Choose(config);
        CurlWebClient::Choose(config);
        SimulatedSdks::Choose(config);
        config.registerTypes = [](Registry& registry) {
            registry.Component<Spinner>("Spinner");
            registry.Component<Sleeper>("Sleeper");
        };
        engine = std::make_unique<Engine>(config);
        engine->Start();
    }
    ~BenchEngine() {
        // The engine goes first, while its folders still exist.
        engine.reset();
        fs::remove_all(content);
        fs::remove_all(data);
    }
};
}  // namespace

// 2,000 nodes, 1,000 components that run every frame, 500 routines waiting far in the future.
static void BM_FrameOfBusyScene(benchmark::State& state) {
    BenchEngine bench(BigScene(2000));
    Engine& engine = *bench.engine;
    SceneNode* holder = engine.Scenes().CreateNode("Sleepers");
    auto* sleeper = holder->AddComponent<Sleeper>();
    // The argument is the number of sleeping routines, so the gap between the runs with 500 and 0
    // is the price of routines that only wait.
    for (int i = 0; i < state.range(0); ++i) sleeper->StartRoutine(Sleeper::Sleep(sleeper));
    // One untimed tick keeps first-frame work out of the measurement.
    engine.Tick(1.0 / 60);
    for (auto _ : state) engine.Tick(1.0 / 60);
}
BENCHMARK(BM_FrameOfBusyScene)->Arg(500)->Arg(0);

// The floor for BM_FrameOfBusyScene: the same scene's components called directly, without the
// engine's frame around them. The raw pointers stay valid because the scene is neither ticked nor
// reloaded after they are collected.
static void BM_VirtualLoopOverSameComponents(benchmark::State& state) {
    BenchEngine bench(BigScene(2000));
    std::vector<Component*> components;
    bench.engine->Scenes().ForEachNode([&](SceneNode& node) {
        for (auto& c : node.Components()) components.push_back(c.get());
    });
    for (auto _ : state) {
        for (Component* c : components) c->OnFrame();
        // Forces the tick counts to be written to memory, so the compiler cannot merge the
        // iterations into one addition.
        benchmark::ClobberMemory();
    }
    state.counters["components"] = static_cast<double>(components.size());
}
BENCHMARK(BM_VirtualLoopOverSameComponents);

// Resuming one routine each frame through the scheduler, beside one virtual call.
static void BM_ResumeOneRoutine(benchmark::State& state) {
    BenchEngine bench(R"({"nodes": []})");
    Engine& engine = *bench.engine;
    auto* sleeper = engine.Scenes().CreateNode("Hopper")->AddComponent<Sleeper>();
    int hops = 0;
    sleeper->StartRoutine(Sleeper::Hop(&hops));
    // Calls the scheduler directly instead of Tick, which leaves the rest of the frame out of the
    // time.
    for (auto _ : state) engine.Routines().ResumeDue();
    benchmark::DoNotOptimize(hops);
}
BENCHMARK(BM_ResumeOneRoutine);

static void BM_OneVirtualCall(benchmark::State& state) {
    std::unique_ptr<Plain> plain = std::make_unique<Plain>();
    // The volatile pointer is read again on each iteration, so the compiler cannot prove that it
    // points to a Plain and turn the virtual call into a direct one.
    Plain* volatile target = plain.get();
    for (auto _ : state) {
        target->OnFrame();
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_OneVirtualCall);

// Loading a content file (parse, build nodes and components, resolve) beside parsing the same bytes.
static void BM_LoadContentFile(benchmark::State& state) {
    std::string text = BigScene(400);
    BenchEngine bench(text);
    Engine& engine = *bench.engine;
    for (auto _ : state) {
        engine.Scenes().LoadSceneNow(0);
    }
    // Both this and the parse benchmark count the bytes of the same BigScene(400) text, so their
    // throughputs compare directly.
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_LoadContentFile);

static void BM_ParseSameBytesAsJson(benchmark::State& state) {
    std::string text = BigScene(400);
    for (auto _ : state) {
        // The flags let a parse error throw and allow comments in the text.
        auto parsed = nlohmann::json::parse(text, nullptr, true, true);
        benchmark::DoNotOptimize(parsed);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_ParseSameBytesAsJson);


// The game's own levels, headless, each beside its baseline in the same run: a frame during play
// (player walking, HUD up, radar on) beside a bare loop of virtual calls over as many components;
// game seconds per wall second; routine resumes beside virtual calls; start-up to the first frame,
// in process and as a child process; loading each location scene; and the peak memory of the
// walkthroughs.
#include <benchmark/benchmark.h>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/headless/CommandLine.h"
#include "app/headless/GameCommands.h"
#include "app/headless/HeadlessRunner.h"
#include "app/headless/LevelCommands.h"
#include "core/GamePrefsHandler.h"
#include "level/GamePlayManager.h"
#include "platform/engine/Engine.h"
#include "platform/base/Input.h"
#include "platform/routine/RoutineScheduler.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneNode.h"
#include "platform/store/MemoryPrefsStore.h"
#include "player/PlayerController.h"

namespace fs = std::filesystem;

// The callee of the baselines: its body is never inlined and the pointer is laundered before each
// call, so every call is a real indirect call the optimiser cannot fold.
struct BenchCallee {
    virtual ~BenchCallee() = default;
    virtual void OnFrame() = 0;
};
struct BenchTicker final : BenchCallee {
    [[gnu::noinline]] void OnFrame() override { ++ticks; }
    int ticks = 0;
};

namespace {
// Each iteration calls OnFrame on `count` objects, each a real call.
void CallEach(benchmark::State& state, long count) {
    std::vector<std::unique_ptr<BenchTicker>> owned;
    std::vector<BenchCallee*> callees;
    for (long i = 0; i < count; ++i) {
        owned.push_back(std::make_unique<BenchTicker>());
        callees.push_back(owned.back().get());
    }
    for (auto _ : state) {
        for (BenchCallee* callee : callees) {
            benchmark::DoNotOptimize(callee);
            callee->OnFrame();
        }
        benchmark::ClobberMemory();
    }
}

fs::path TempData(const char* name) {
    return fs::temp_directory_path() / (std::string(name) + std::to_string(std::random_device{}()));
}

// A headless run on the bundled content with a fresh data folder named after `name`.
LaunchOptions HeadlessOptions(const char* name) {
    LaunchOptions options;
    options.headless = true;
    options.content = RECESS_BENCH_CONTENT;
    options.data = TempData(name);
    return options;
}

// Saved progress that reaches the level, the menus a player goes through, then the objectives closed.
std::string IntoLevel(int mode, int level) {
    // Chapter 1 opened to its last level would announce Chapter 2 first.
    std::string m = std::to_string(mode);
    int unlocked = mode == 0 ? level : level + 1;
    return "pref mode" + m + " int 1\npref PlayerChapter int " + std::to_string(mode + 1) + "\npref mode" + m +
           "_UnlockLevel int " + std::to_string(unlocked) + "\npref StartingCutScene int 1\nwait 3.5\nclick Chapter " +
           std::to_string(mode + 1) + "\nclick Play\nclick Render#" + std::to_string(level) +
           "\nwait 4\nclick OK\nwait 1\naxis Vertical 1\n";
}

// Where the player walks during play. Most levels let the player walk back and forth (no lap). In
// the corridor (chapter 2, level 3) the prefect would catch a player who turns back, failing the
// level, so the player waits for the prefect at the foot of a lap of the open stretch between the
// lockers and the bench, clear of the marks, then runs laps with the prefect at their heels.
struct PlayPath {
    std::vector<Vector3> lap;
    std::string chaser;  // the node the player lets come close before the first lap
    static constexpr float StartDistance = 1.5f;
    static constexpr float Reach = 0.8f;
};

PlayPath LevelPath(int mode, int level) {
    if (mode != 1 || level != 3) return {};
    PlayPath path{{}, "Prefect"};
    for (int i = 0; i < 8; ++i) {
        float angle = static_cast<float>(i) * Mathf::PI / 4.0f;
        path.lap.emplace_back(2.2f * std::sin(angle), 0.0f, 4.8f - 2.2f * std::cos(angle));
    }
    return path;
}

float FlatDistance(Vector3 from, const Vector3& to) {
    from.y = to.y;
    return Vector3::Distance(from, to);
}

// A game engine started as the headless runner starts it, played into a level.
struct LevelRun {
    LaunchOptions options;
    std::unique_ptr<Engine> engine;
    std::ostringstream out;
    std::unique_ptr<HeadlessRunner> runner;
    bool playing = false;
    PlayPath path;
    size_t leg = 0;
    bool lapping = false;
    Ref<SceneNode> _chaser;

    LevelRun(int mode, int level) : options(HeadlessOptions("recess-level-bench-")), path(LevelPath(mode, level)) {
        options.seed = 7;
        options.seedGiven = true;
        options.ads = "none";
        engine = std::make_unique<Engine>(GameEngineConfig(options));
        if (!StartGame(*engine, options)) return;
        runner = std::make_unique<HeadlessRunner>(*engine, out);
        AddGameCommands(*runner);
        std::istringstream prelude(IntoLevel(mode, level));
        for (std::string line; std::getline(prelude, line);) runner->Execute(line);
        nlohmann::ordered_json dump = runner->Dump();
        playing = runner->ErrorCount() == 0 && dump["playState"].is_object() &&
                  dump["menus"] == nlohmann::json::array({"HUD"});
        if (!path.chaser.empty()) _chaser = runner->FindTarget(path.chaser);
    }
    ~LevelRun() {
        runner.reset();
        engine.reset();
        std::error_code ec;
        fs::remove_all(options.data, ec);
    }
    std::string Label() { return engine->Scenes().ActiveSceneName() + " " + runner->Dump()["menus"].dump(); }
    // Walks back and forth, turning every two seconds, or round the level's path.
    void Frame(long frame) {
        if (!path.lap.empty()) {
            PlayerController* player = GamePlayManager::Instance ? GamePlayManager::Instance->currentPlayer.Get() : nullptr;
            SceneNode* chaser = _chaser.Get();
            if (player && !lapping) {
                Vector3 at = player->Node().Position();
                lapping = chaser && FlatDistance(chaser->Position(), at) < PlayPath::StartDistance;
                if (!lapping && FlatDistance(at, path.lap[0]) < PlayPath::Reach / 2) {
                    engine->GetInput().SetAxis(Input::Horizontal, 0);
                    engine->GetInput().SetAxis(Input::Vertical, 0);
                } else if (!lapping) {
                    SteerPlayerToward(*engine, path.lap[0]);
                }
            }
            if (player && lapping) {
                if (FlatDistance(player->Node().Position(), path.lap[leg]) < PlayPath::Reach) {
                    leg = (leg + 1) % path.lap.size();
                }
                SteerPlayerToward(*engine, path.lap[leg]);
            }
        } else if (frame % 120 == 0) {
            runner->Execute(frame % 240 == 0 ? "axis Vertical 1" : "axis Vertical -1");
        }
        runner->RunFrames(1);
    }
    // Still playing: the level neither lost nor won.
    bool InPlay() {
        nlohmann::ordered_json state = runner->Dump()["playState"];
        return state.is_object() && state["over"] == false && state["complete"] == false;
    }
    void Count(benchmark::State& state) {
        long nodes = 0, components = 0;
        engine->Scenes().ForEachNode([&](SceneNode& node) {
            ++nodes;
            components += static_cast<long>(node.Components().size());
        });
        state.counters["nodes"] = static_cast<double>(nodes);
        state.counters["components"] = static_cast<double>(components);
    }
    long Components() {
        long components = 0;
        engine->Scenes().ForEachNode(
            [&](SceneNode& node) { components += static_cast<long>(node.Components().size()); });
        return components;
    }
};

void LevelArgs(benchmark::internal::Benchmark* b) {
    // Chapter 1: the class room (1), the cafeteria (6), the library (9); chapter 2: the corridor (3);
    // chapter 3: the school exterior (1).
    b->ArgNames({"chapter", "level"});
    for (auto [mode, level] : {std::pair{0, 1}, {0, 6}, {0, 9}, {1, 3}, {2, 1}}) b->Args({mode + 1, level});
}
}  // namespace

// One frame of a level during play. Budget: at most 1.5x BM_VirtualLoopOverLevelComponents of the
// same level; the kept collider shapes and the remembered component casts are what hold it there.
static void BM_LevelFrame(benchmark::State& state) {
    LevelRun run(static_cast<int>(state.range(0)) - 1, static_cast<int>(state.range(1)));
    if (!run.playing) {
        state.SkipWithError(("the level did not start: " + run.out.str() + " " + run.Label()).c_str());
        return;
    }
    long frame = 0;
    for (auto _ : state) run.Frame(frame++);
    run.Count(state);
    state.counters["inPlay"] = run.InPlay() ? 1 : 0;
    state.SetLabel(run.Label());
}
BENCHMARK(BM_LevelFrame)->Apply(LevelArgs)->Unit(benchmark::kMicrosecond);

// The same number of virtual calls as the level has components, each a real call.
static void BM_VirtualLoopOverLevelComponents(benchmark::State& state) {
    long count;
    {
        LevelRun run(static_cast<int>(state.range(0)) - 1, static_cast<int>(state.range(1)));
        count = run.Components();
    }
    CallEach(state, count);
    state.counters["components"] = static_cast<double>(count);
}
BENCHMARK(BM_VirtualLoopOverLevelComponents)->Apply(LevelArgs)->Unit(benchmark::kMicrosecond);

// Headless play: each iteration is one game second (60 frames); "gameSecondsPerSecond" is the speed.
static void BM_LevelGameSecond(benchmark::State& state) {
    LevelRun run(static_cast<int>(state.range(0)) - 1, static_cast<int>(state.range(1)));
    if (!run.playing) {
        state.SkipWithError("the level did not start");
        return;
    }
    long frame = 0;
    for (auto _ : state) {
        for (int i = 0; i < 60; ++i) run.Frame(frame++);
    }
    state.counters["gameSecondsPerSecond"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["inPlay"] = run.InPlay() ? 1 : 0;
    state.SetLabel(run.Label());
}
BENCHMARK(BM_LevelGameSecond)->Apply(LevelArgs)->Unit(benchmark::kMillisecond)->UseRealTime();

namespace {
class Hopper : public Component {
public:
    static Routine Hop(int* counter) {
        for (;;) {
            ++*counter;
            co_await NextFrame{};
        }
    }
};

struct RoutineEngine {
    fs::path data = TempData("recess-routine-bench-");
    std::unique_ptr<Engine> engine;
    RoutineEngine() {
        LaunchOptions options;
        options.content = RECESS_BENCH_CONTENT;
        options.data = data;
        EngineConfig config = GameEngineConfig(options);
        MemoryPrefsStore::Choose(config);
        engine = std::make_unique<Engine>(config);
    }
    ~RoutineEngine() {
        engine.reset();
        std::error_code ec;
        fs::remove_all(data, ec);
    }
};
}  // namespace

// N routines each waiting for the next frame, all resumed by one pass of the scheduler; the time per
// item is the cost of one resume. Budget: at most 3x BM_VirtualCall/100 per item.
static void BM_RoutineResume(benchmark::State& state) {
    RoutineEngine bench;
    auto* hopper = bench.engine->Scenes().CreateNode("Hopper")->AddComponent<Hopper>();
    std::vector<int> hops(static_cast<size_t>(state.range(0)));
    for (int& counter : hops) hopper->StartRoutine(Hopper::Hop(&counter));
    RoutineScheduler& scheduler = bench.engine->Routines();
    for (auto _ : state) {
        scheduler.ResumeDue();
        benchmark::ClobberMemory();
    }
    benchmark::DoNotOptimize(hops.data());
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_RoutineResume)->Arg(1)->Arg(100);

static void BM_VirtualCall(benchmark::State& state) {
    CallEach(state, state.range(0));
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_VirtualCall)->Arg(1)->Arg(100);

// Start-up to the end of the first frame in process: the engine built, the game started (content,
// saved store, splash scene), one frame ticked.
static void BM_StartToFirstFrame(benchmark::State& state) {
    for (auto _ : state) {
        LaunchOptions options = HeadlessOptions("recess-start-bench-");
        {
            Engine engine(GameEngineConfig(options));
            if (!StartGame(engine, options)) state.SkipWithError("the game did not start");
            engine.Tick(HeadlessRunner::FrameSeconds);
            state.PauseTiming();
        }
        std::error_code ec;
        fs::remove_all(options.data, ec);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_StartToFirstFrame)->Unit(benchmark::kMillisecond)->UseRealTime();

// Loading one location scene (build index `state.range(0)`) into a started game and running its
// first frame: the room, its props and the gameplay rig built and woken, and a level of it loaded.
static void BM_LoadLocationScene(benchmark::State& state) {
    LaunchOptions options = HeadlessOptions("recess-scene-bench-");
    {
        Engine engine(GameEngineConfig(options));
        if (!StartGame(engine, options)) state.SkipWithError("the game did not start");
        engine.Tick(HeadlessRunner::FrameSeconds);
        const int scene = static_cast<int>(state.range(0));
        // A level of each location (chapter from 0, level from 0), so the first frame loads it.
        constexpr int Levels[][2] = {{0, 0}, {1, 0}, {0, 1}, {1, 2}, {0, 5}, {2, 0}};
        GamePrefsHandler::SetCurrentMode(Levels[scene - 2][0]);
        GamePrefsHandler::SetCurrentLevel(Levels[scene - 2][1]);
        for (auto _ : state) {
            engine.Scenes().LoadSceneNow(scene);
            engine.Tick(HeadlessRunner::FrameSeconds);
        }
        state.SetLabel(engine.Scenes().ActiveSceneName());
    }
    std::error_code ec;
    fs::remove_all(options.data, ec);
}
BENCHMARK(BM_LoadLocationScene)->DenseRange(2, 7)->Unit(benchmark::kMillisecond)->UseRealTime();

// Its floor: reading and parsing every content file once.
static void BM_ParseAllContent(benchmark::State& state) {
    std::vector<std::string> files;
    for (auto& entry : fs::recursive_directory_iterator(RECESS_BENCH_CONTENT)) {
        if (entry.is_regular_file() && entry.path().extension() == ".json") files.push_back(entry.path());
    }
    for (auto _ : state) {
        for (const std::string& file : files) {
            std::ifstream in(file);
            auto parsed = nlohmann::json::parse(in, nullptr, false, true);
            benchmark::DoNotOptimize(parsed);
        }
    }
    state.counters["files"] = static_cast<double>(files.size());
}
BENCHMARK(BM_ParseAllContent)->Unit(benchmark::kMillisecond)->UseRealTime();

namespace {
struct ChildRun {
    double seconds = 0;
    long maxRssKb = 0;
    int status = -1;
};

// Runs the program with a script on standard input and its output thrown away.
ChildRun RunChild(const std::vector<std::string>& args, const std::string& script) {
    fs::path input = TempData("recess-bench-script-");
    std::ofstream(input) << script;
    auto start = std::chrono::steady_clock::now();
    pid_t pid = fork();
    if (pid == 0) {
        FILE* in = freopen(input.c_str(), "r", stdin);
        FILE* out = freopen("/dev/null", "w", stdout);
        FILE* err = freopen("/dev/null", "w", stderr);
        if (!in || !out || !err) _exit(127);
        std::vector<char*> argv;
        for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
        argv.push_back(nullptr);
        execv(argv[0], argv.data());
        _exit(127);
    }
    ChildRun run;
    int status = 0;
    rusage usage{};
    if (pid > 0 && wait4(pid, &status, 0, &usage) == pid) {
        run.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        run.maxRssKb = usage.ru_maxrss;
        run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    fs::remove(input);
    return run;
}

std::vector<std::string> Headless(const fs::path& data, const char* seed) {
    return {RECESS_BENCH_BINARY, "--headless", "--data", data.string(), "--seed", seed, "--script", "-"};
}
}  // namespace

// The game as a process: start, one frame, quit.
static void BM_ProcessStartToFirstFrame(benchmark::State& state) {
    for (auto _ : state) {
        fs::path data = TempData("recess-process-bench-");
        ChildRun run = RunChild(Headless(data, "1"), "frames 1\nquit\n");
        if (run.status != 0) state.SkipWithError("the game did not run");
        state.SetIterationTime(run.seconds);
        std::error_code ec;
        fs::remove_all(data, ec);
    }
}
BENCHMARK(BM_ProcessStartToFirstFrame)->UseManualTime()->Unit(benchmark::kMillisecond);

// Its floor: a process that does nothing.
static void BM_ProcessStartOfTrue(benchmark::State& state) {
    for (auto _ : state) {
        ChildRun run = RunChild({"/bin/true"}, "");
        state.SetIterationTime(run.seconds);
    }
}
BENCHMARK(BM_ProcessStartOfTrue)->UseManualTime()->Unit(benchmark::kMillisecond);

// Peak memory (max resident set) of every walkthrough script played as scripts/walkthroughs plays
// them, beside a run that starts and quits at once.
static void BM_WalkthroughPeakMemory(benchmark::State& state) {
    std::vector<fs::path> scripts;
    for (auto& entry : fs::directory_iterator(RECESS_BENCH_SCENARIOS)) {
        if (entry.path().extension() == ".script") scripts.push_back(entry.path());
    }
    long peak = 0, idle = 0, longRun = 0;
    double gameSeconds = 0;
    for (auto _ : state) {
        fs::path data = TempData("recess-memory-bench-");
        idle = RunChild(Headless(data, "1"), "quit\n").maxRssKb;
        fs::remove_all(data);
        // Ten minutes of walking about the cafeteria in one process.
        longRun = RunChild(Headless(data, "7"), IntoLevel(0, 6) + "wait 600\n").maxRssKb;
        fs::remove_all(data);
        for (const fs::path& script : scripts) {
            fs::path scriptData = TempData("recess-memory-bench-");
            std::ifstream in(script);
            std::stringstream text;
            text << in.rdbuf();
            for (std::string line; std::getline(text, line);) {
                if (line.starts_with("wait ")) gameSeconds += std::stod(line.substr(5));
            }
            text.clear();
            text.seekg(0);
            ChildRun run = RunChild(Headless(scriptData, "1"), text.str());
            peak = std::max(peak, run.maxRssKb);
            std::error_code ec;
            fs::remove_all(scriptData, ec);
        }
    }
    state.counters["scripts"] = static_cast<double>(scripts.size());
    state.counters["peakMB"] = static_cast<double>(peak) / 1024.0;
    state.counters["idleMB"] = static_cast<double>(idle) / 1024.0;
    state.counters["tenMinutesMB"] = static_cast<double>(longRun) / 1024.0;
    state.counters["waitedGameSeconds"] = gameSeconds;
}
BENCHMARK(BM_WalkthroughPeakMemory)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

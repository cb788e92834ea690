// Frames per second of the shape renderer at 1280×720 for a scene of a few hundred shapes, drawn
// into an off-screen framebuffer and finished each frame. Run it under Mesa's software renderer
// (it asks for it unless LIBGL_ALWAYS_SOFTWARE is already set) to see the floor the game must meet.
#include <benchmark/benchmark.h>

#ifdef RECESS_HAS_DESKTOP
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <utility>

#include "app/desktop/FrameCapture.h"
#include "app/desktop/GlWindow.h"
#include "app/desktop/Renderer.h"
#include "app/desktop/UiPainter.h"
#include "app/desktop/WidgetLayer.h"
#include "app/headless/CommandLine.h"
#include "app/headless/GameCommands.h"
#include "app/headless/HeadlessRunner.h"
#include "platform/engine/Engine.h"
#include "platform/base/Input.h"
#include "platform/render/ShapeRenderer.h"
#include "platform/scene/SceneManager.h"
#include "platform/store/MemoryPrefsStore.h"

namespace {
// A room's worth of props on a floor: a grid of every shape, seen from above and behind.
void BuildScene(Engine& engine, int shapes) {
    SceneNode* camera = engine.Scenes().CreateNode("Main Camera");
    camera->SetPosition(Vector3(0, 12, -22));
    camera->SetRotation(Quaternion::Euler(28, 0, 0));
    SceneNode* floor = engine.Scenes().CreateNode("Floor");
    floor->SetLocalScale(Vector3(4, 1, 4));
    floor->SetPosition(Vector3(0, -0.5f, 0));
    floor->AddComponent<ShapeRenderer>()->SetShape(ShapeRenderer::Shape::Plane);
    int side = 1;
    while (side * side < shapes) ++side;
    for (int i = 0; i < shapes; ++i) {
        SceneNode* node = engine.Scenes().CreateNode("Prop");
        node->SetPosition(Vector3((i % side - side / 2.0f) * 1.6f, 0, (i / side - side / 2.0f) * 1.6f));
        node->SetRotation(Quaternion::Euler(0, i * 17.0f, 0));
        auto* shape = node->AddComponent<ShapeRenderer>();
        shape->SetShape(static_cast<ShapeRenderer::Shape>(i % 4));
        shape->SetColor(Color(0.3f + 0.7f * (i % 3) / 2.0f, 0.3f + 0.7f * (i % 5) / 4.0f, 0.6f, 1.0f));
    }
}

// A hidden 1280x720 window on Mesa's software renderer unless another one is asked for.
bool OpenWindow(benchmark::State& state, GlWindow& window) {
    setenv("LIBGL_ALWAYS_SOFTWARE", "1", 0);
    if (GlWindow::InitVideo(true) && window.Open("RenderBench", 1280, 720, true)) return true;
    state.SkipWithError("no OpenGL 3.3 context");
    return false;
}

// Draws the scene of `state.range(0)` shapes each iteration; with `menu`, as the window draws a
// frame: the main menu's scene reached first, the shapes from the live camera, then its widgets.
void Measure(benchmark::State& state, bool menu) {
    GlWindow window;
    if (!OpenWindow(state, window)) return;
    LaunchOptions options;
    options.content = RECESS_BENCH_CONTENT;
    options.data = std::filesystem::temp_directory_path() / "recess-render-bench";
    EngineConfig config = GameEngineConfig(options);
    MemoryPrefsStore::Choose(config);
    {
        Engine engine(config);
        Renderer renderer;
        UiPainter painter;
        WidgetLayer widgets(painter);
        FrameCapture capture;
        if (!engine.Start() || !renderer.Init() || (menu && !painter.Init()) || !capture.Create(1280, 720)) {
            state.SkipWithError("the engine or renderer did not start");
            return;
        }
        if (menu) {
            engine.GetInput().SetScreenSize(Vector2(1280, 720));
            for (int frame = 0; frame < 300 && engine.Scenes().ActiveSceneName() != "MainMenu"; ++frame)
                engine.Tick(1.0 / 60.0);
            renderer.SetCameraSource(CameraView::FromLiveCamera);
        }
        BuildScene(engine, static_cast<int>(state.range(0)));
        engine.Tick(1.0 / 60.0);
        capture.Bind();
        for (auto _ : state) {
            renderer.Render(engine, 1280, 720);
            if (menu) widgets.Draw(engine, 1280, 720);
            glFinish();
        }
        FrameCapture::Unbind();
        state.SetLabel(menu ? engine.Scenes().ActiveSceneName()
                            : std::string(reinterpret_cast<const char*>(glGetString(GL_RENDERER))));
        state.counters["shapes"] = renderer.ShapesDrawn();
        state.counters["shadows"] = renderer.ShadowsDrawn();
        state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    }
    std::filesystem::remove_all(options.data);
    SDL_Quit();
}

// A window frame in a level during play, as the window draws it: one tick of the game with the
// player walking, the world from the live camera, then the widgets. The level (chapter
// `state.range(0)`, level `state.range(1)`) is reached through the menus with the runner's `level`;
// `state.range(2)` 0 draws it with the location's light casting no shadows, so the two runs differ
// by the shadow pass alone.
void RenderLevel(benchmark::State& state) {
    GlWindow window;
    if (!OpenWindow(state, window)) return;
    LaunchOptions options;
    options.headless = true;
    options.content = RECESS_BENCH_CONTENT;
    options.data = std::filesystem::temp_directory_path() / "recess-render-level-bench";
    options.ads = "none";
    options.seed = 7;
    options.seedGiven = true;
    std::filesystem::remove_all(options.data);
    {
        Engine engine(GameEngineConfig(options));
        Renderer renderer;
        UiPainter painter;
        WidgetLayer widgets(painter);
        FrameCapture capture;
        if (!StartGame(engine, options) || !renderer.Init() || !painter.Init() || !capture.Create(1280, 720)) {
            state.SkipWithError("the engine or renderer did not start");
            return;
        }
        engine.GetInput().SetScreenSize(Vector2(1280, 720));
        renderer.SetCameraSource(CameraView::FromLiveCamera);
        renderer.SetCastShadows(state.range(2) != 0);
        std::ostringstream out;
        HeadlessRunner runner(engine, out);
        AddGameCommands(runner);
        std::istringstream prelude("pref StartingCutScene int 1\nlevel " + std::to_string(state.range(0)) + " " +
                                   std::to_string(state.range(1)) + "\nclick OK\nwait 1\naxis Vertical 1\n");
        for (std::string line; std::getline(prelude, line);) runner.Execute(line);
        capture.Bind();
        const int redrawsBefore = renderer.StillLayerRedraws();
        long frame = 0;
        for (auto _ : state) {
            if (++frame % 120 == 0) runner.Execute(frame % 240 == 0 ? "axis Vertical 1" : "axis Vertical -1");
            runner.RunFrames(1);
            renderer.Render(engine, 1280, 720);
            widgets.Draw(engine, 1280, 720);
            glFinish();
        }
        FrameCapture::Unbind();
        state.SetLabel(engine.Scenes().ActiveSceneName() + (runner.ErrorCount() > 0 ? " (script errors)" : ""));
        state.counters["shapes"] = renderer.ShapesDrawn();
        state.counters["casters"] = renderer.ShadowCastersDrawn();
        state.counters["characters"] = renderer.CharactersDrawn();
        // Frames that redrew what stays put in the shadow map, of every frame drawn.
        state.counters["stillRedraws"] = benchmark::Counter(renderer.StillLayerRedraws() - redrawsBefore,
                                                            benchmark::Counter::kAvgIterations);
        state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    }
    std::filesystem::remove_all(options.data);
    SDL_Quit();
}

void RenderShapes(benchmark::State& state) { Measure(state, false); }
void RenderShapesAndMenu(benchmark::State& state) { Measure(state, true); }
}  // namespace

// The first level, the one with the most shapes and shadow casters (Chapter 3 level 7 in the
// cafeteria) and the one with the most characters (Chapter 3 level 3 outside the school), with and
// without cast shadows. ALL_LEVELS in the environment measures all thirty
// with shadows instead, to find the heaviest again as content grows.
void LevelArguments(benchmark::internal::Benchmark* bench) {
    if (std::getenv("ALL_LEVELS")) {
        for (int chapter = 1; chapter <= 3; ++chapter)
            for (int level = 1; level <= 10; ++level) bench->Args({chapter, level, 1});
        return;
    }
    for (auto [chapter, level] : {std::pair{1, 1}, std::pair{3, 7}, std::pair{3, 3}})
        for (int shadows : {1, 0}) bench->Args({chapter, level, shadows});
}
BENCHMARK(RenderLevel)->Apply(LevelArguments)->ArgNames({"chapter", "level", "shadows"})->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(RenderShapesAndMenu)->Arg(300)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(RenderShapes)->Arg(0)->Arg(100)->Arg(200)->Arg(300)->Arg(400)->Unit(benchmark::kMillisecond)->UseRealTime();
#endif

BENCHMARK_MAIN();

/*
 * Runs the game inside a browser page, one call of Frame at a time. Start creates the WebGL
 * context, then the engine, the drawing layers, the input handlers and the command runner, and the
 * other methods do nothing useful until the engine exists. Frame sizes the canvas, runs either one
 * script line or one engine tick, and draws the result. Script lines and Command share the runner
 * and its output stream, and each empties that stream after use so that neither returns the
 * other's text.
 */
#include "app/web/WebApp.h"

#include <algorithm>
#include <cmath>
#include <iostream>
#include <random>

#include <emscripten.h>
#include <emscripten/html5.h>

#include "app/desktop/CameraView.h"
#include "app/desktop/SpriteImages.h"
#include "app/headless/GameCommands.h"
#include "game/GameTypes.h"
#include "platform/content/ContentLibrary.h"
#include "platform/base/Clock.h"
#include "platform/engine/Engine.h"
#include "platform/sim/AdSimulation.h"
#include "platform/sim/SimulatedSdks.h"
#include "platform/ui/UiInput.h"
#include "platform/web/BrowserStorage.h"
#include "platform/web/BrowserUrlOpener.h"
#include "platform/web/FetchWebClient.h"

// clang-format off
EM_JS(void, recess_dump_append, (const char* text, int finished), { Module.recessDump(UTF8ToString(text), finished); });
// clang-format on

namespace {
EngineConfig WebEngineConfig(const LaunchOptions& options) {
    EngineConfig config;
    config.contentFolder = "/content";
    config.dataFolder = "/data";  // the page's memory: analytics and notifications of this visit
    // Without a given seed each visit gets a random one; a given seed is passed on unchanged.
    config.seed = options.seedGiven ? options.seed : std::random_device{}();
    config.registerTypes = RegisterGameTypes;
    config.logFile = false;
    if (options.clockGiven) {
        const auto now = std::chrono::system_clock::time_point(std::chrono::seconds(options.clock));
        // The captured instant is returned on every call, so a given clock stands still instead of
        // running on from that time.
        config.wallClock = [now] { return now; };
    }
    SimulatedSdks::Choose(config);
    BrowserStorage::Choose(config);
    FetchWebClient::Choose(config);
    BrowserUrlOpener::Choose(config);
    config.logSinks.push_back([](const LogEntry& entry) { std::cerr << Log::Format(entry) << '\n'; });
    return config;
}
}  // namespace

WebApp::WebApp(LaunchOptions options) : _options(std::move(options)) {
    // Splits the script at newlines. A blank line inside it stays in the queue and takes a frame
    // like any other.
    std::istringstream lines(_options.script);
    for (std::string line; std::getline(lines, line);) _script.push_back(line);
}

// Defined here, where Engine is a complete type; the header only declares it, and unique_ptr needs
// the full type to delete it.
WebApp::~WebApp() = default;

bool WebApp::Start() {
    EmscriptenWebGLContextAttributes attributes;
    emscripten_webgl_init_context_attributes(&attributes);
    attributes.majorVersion = 2;
    attributes.minorVersion = 0;
    attributes.depth = EM_TRUE;
    attributes.alpha = EM_FALSE;
    attributes.antialias = EM_FALSE;  // as the desktop draws; multisampling costs software renderers dearly
    // The context must be current before the renderer and painter are initialised below, since
    // they create their GL objects in it.
    EMSCRIPTEN_WEBGL_CONTEXT_HANDLE context = emscripten_webgl_create_context(Canvas, &attributes);
    if (context <= 0 || emscripten_webgl_make_context_current(context) != EMSCRIPTEN_RESULT_SUCCESS) {
        std::cerr << "recess: this browser gives no WebGL 2 context\n";
        return false;
    }
    _engine = std::make_unique<Engine>(WebEngineConfig(_options));
    Engine& engine = *_engine;
    // Overrides and ad settings go in before the engine starts.
    for (const auto& setting : _options.settings) engine.Content().OverrideSetting(setting.file, setting.key, setting.value);
    if (!_options.ads.empty() && !AdSimulation::Of(engine).ConfigureFromFile(_options.ads)) {
        engine.GetLog().Error("The ad settings " + _options.ads + " could not be read");
        return false;
    }
    if (!engine.Start() || !_renderer.Init() || !_painter.Init()) return false;
    _renderer.SetCameraSource(CameraView::FromLiveCamera);
    Renderer::SpriteLoader sprites = [&engine, this](const std::string& id, Renderer::SpriteImage& image) {
        return LoadSpriteImage(engine, _painter.Font(), id, image);
    };
    _renderer.SetSpriteLoader(sprites);
    // Camera pictures are optional: if they fail to initialise, the game starts anyway and Draw
    // skips their update.
    if (_cameraImages.Init()) {
        _cameraImagesReady = true;
        _cameraImages.SetSpriteLoader(sprites);
        _widgets.SetOverlayTextures([this](const SceneNode& node) { return _cameraImages.TextureOf(node); });
    } else {
        engine.GetLog().Warning("web: camera pictures cannot be drawn");
    }

    _controls = std::make_unique<DesktopControls>(engine);
    // Adverts are offered each pointer event first, and the controls get it only when no advert
    // took it.
    _input.SetPointerHandler([this](const PointerEvent& event) {
        return _adverts.Pointer(*_engine, event) || _controls->Pointer(event);
    });
    _input.SetWheelHandler([this](const Vector2& position, float amount) {
        if (!AdSimulation::Of(*_engine).IsShowing()) UiInput::Of(*_engine).Scroll(position, amount);
    });
    // Presses are held back while an ad shows, but releases pass through, so a key held when the
    // ad opened does not stay down.
    _input.SetKeyHandler([this](DesktopKey key, bool down) {
        if (!down || !AdSimulation::Of(*_engine).IsShowing()) _controls->Key(key, down);
    });
    _input.Listen(Canvas);
    _audio = std::make_unique<WebAudio>(engine);
    _audio->Open();
    _probe = std::make_unique<FetchProbe>(engine);
    _runner = std::make_unique<HeadlessRunner>(engine, _out);
    AddGameCommands(*_runner);
    // Without a script the first frame already ticks the game.
    _scriptDone = _script.empty();
    return true;
}

void WebApp::SetHidden(bool hidden) {
    // Repeated notices of the same state are dropped, so the engine is paused or resumed once per
    // change.
    if (!_engine || hidden == _hidden) return;
    _hidden = hidden;
    // The page may miss the release of a finger or key while hidden, so whatever is held is let go
    // first.
    if (hidden) _input.ReleaseAll();
    _engine->SetApplicationPaused(hidden);
}

std::string WebApp::Command(const std::string& line) {
    if (!_runner) return "";
    _runner->Execute(line);
    // Takes the text and empties the stream, so the next command returns only its own output.
    std::string written = _out.str();
    _out.str("");
    return written;
}

void WebApp::RunScriptLine() {
    std::string line = std::move(_script.front());
    _script.pop_front();
    _runner->Execute(line);
    // A quit drops the remaining lines, which also ends the script.
    if (_runner->QuitRequested()) _script.clear();
    _scriptDone = _script.empty();
    std::string written = _out.str();
    _out.str("");
    // The last line is reported even when it wrote nothing, because the page learns from this call
    // that the script has finished.
    if (!written.empty() || _scriptDone) recess_dump_append(written.c_str(), _scriptDone ? 1 : 0);
}

void WebApp::Frame(double now) {
    if (!_engine) return;
    // The page's time is in milliseconds: 1000 to 1016 gives 0.016 s. The first frame has no
    // predecessor and counts as 1/60 s; a long gap is cut to the clock's maximum, and a step
    // backwards to 0.
    const double frameSeconds = _last > 0 ? std::clamp((now - _last) / 1000.0, 0.0, Clock::MaximumFrameTime) : 1.0 / 60.0;
    _last = now;
    double cssWidth = 0, cssHeight = 0;
    emscripten_get_element_css_size(Canvas, &cssWidth, &cssHeight);
    const double ratio = emscripten_get_device_pixel_ratio();
    // The canvas is sized in device pixels: 800 CSS pixels at a ratio of 1.5 give 1200. The
    // minimum of 1 covers a canvas with no layout size.
    const int width = std::max(1, static_cast<int>(std::lround(cssWidth * ratio)));
    const int height = std::max(1, static_cast<int>(std::lround(cssHeight * ratio)));
    // Resizing a canvas clears it and reallocates its buffers, so it is done only on a change.
    if (width != _canvasWidth || height != _canvasHeight) {
        emscripten_set_canvas_element_size(Canvas, width, height);
        _canvasWidth = width;
        _canvasHeight = height;
    }
    // Input and the engine's screen use CSS pixels, so in the same example the screen stays 800
    // wide while drawing covers 1200.
    const int screenWidth = std::max(1, static_cast<int>(std::lround(cssWidth)));
    const int screenHeight = std::max(1, static_cast<int>(std::lround(cssHeight)));
    _input.SetSize(screenWidth, screenHeight);
    _engine->GetInput().SetScreenSize(Vector2(static_cast<float>(screenWidth), static_cast<float>(screenHeight)));

    const double started = emscripten_get_now();
    // A scripted frame applies no player input and makes no tick of its own; time moves only as
    // the commands make it. After the game asks to quit, ticking stops but drawing goes on.
    if (!_scriptDone) {
        RunScriptLine();
    } else if (!_engine->App().QuitRequested()) {
        _input.Apply(_engine->GetInput());
        _engine->Tick(frameSeconds);
    }
    Draw(width, height);
    const double spent = emscripten_get_now() - started;
    // A running average in which the newest frame weighs 5%: 10 ms followed by a 30 ms frame gives
    // 9.5 + 1.5 = 11 ms. The first measurement is taken whole.
    _frameMilliseconds = _frameMilliseconds > 0 ? _frameMilliseconds * 0.95 + spent * 0.05 : spent;
}

void WebApp::Draw(int width, int height) {
    Engine& engine = *_engine;
    // Updated before the widgets are drawn, as they ask for these textures. The layers then go
    // from back to front, leaving adverts on top.
    if (_cameraImagesReady) _cameraImages.Update(engine, width);
    _renderer.Render(engine, width, height);
    _widgets.Draw(engine, width, height);
    _celebration.Draw(engine, _painter, width, height);
    _adverts.Draw(engine, width, height);
}

#pragma once
// The browser front-end: the same engine, content and clock as the desktop window, drawn with the
// desktop's renderer and layers on WebGL 2, fed by the page's touches, mouse and keys, heard through
// Web Audio, saving to localStorage and fetching through the browser.
//
// A frame (one animation frame of the page): input into the engine → Tick with the measured,
// clamped frame time → the world from the live camera, the widgets, confetti, adverts. With a script
// (index.html?script=...), each frame runs the next of its headless commands instead of one Tick,
// and each line the runner writes is appended to <pre id="recess-dump">; the game plays on live once
// the script has ended.
#include <deque>
#include <memory>
#include <sstream>
#include <string>

#include "app/desktop/AdvertLayer.h"
#include "app/desktop/CameraImageTextures.h"
#include "app/desktop/Celebration.h"
#include "app/desktop/DesktopControls.h"
#include "app/desktop/Renderer.h"
#include "app/desktop/UiPainter.h"
#include "app/desktop/WidgetLayer.h"
#include "app/headless/CommandLine.h"
#include "app/headless/HeadlessRunner.h"
#include "app/web/FetchProbe.h"
#include "app/web/WebAudio.h"
#include "app/web/WebInput.h"

class Engine;

class WebApp {
public:
    static constexpr const char* Canvas = "#canvas";

    explicit WebApp(LaunchOptions options);
    ~WebApp();
    WebApp(const WebApp&) = delete;
    WebApp& operator=(const WebApp&) = delete;

    // Builds and starts the engine and the drawing; false (with a line on the console) when it cannot.
    bool Start();
    void Frame(double nowMilliseconds);
    // Runs one headless command at once, between frames, and returns what it wrote (checks from the
    // page's console or a test: `dump`).
    std::string Command(const std::string& line);
    // The page was hidden (true) or shown again (false).
    void SetHidden(bool hidden);

    // Null until started.
    FetchProbe* Probe() { return _probe.get(); }

    // Average milliseconds the last frames spent in the game and the drawing.
    double FrameMilliseconds() const { return _frameMilliseconds; }

private:
    void Draw(int width, int height);
    void RunScriptLine();

    LaunchOptions _options;
    std::unique_ptr<Engine> _engine;
    Renderer _renderer;
    UiPainter _painter;
    WidgetLayer _widgets{_painter};
    CameraImageTextures _cameraImages;
    bool _cameraImagesReady = false;
    AdvertLayer _adverts{_painter};
    Celebration _celebration;
    WebInput _input;
    std::unique_ptr<DesktopControls> _controls;
    std::unique_ptr<WebAudio> _audio;
    std::unique_ptr<FetchProbe> _probe;
    std::ostringstream _out;
    std::unique_ptr<HeadlessRunner> _runner;
    std::deque<std::string> _script;
    bool _scriptDone = false;
    bool _hidden = false;
    double _last = 0;
    double _frameMilliseconds = 0;
    int _canvasWidth = 0, _canvasHeight = 0;
};

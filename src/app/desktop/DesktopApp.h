#pragma once
// The desktop front-end: a window that plays the game with the same engine, content and clock as
// the headless runner, or (with --screenshot) runs a script of headless commands and writes what
// the window would show to a PNG.
//
// A frame: events → input into the engine → Tick with the measured, clamped frame time → sound →
// the world from the live camera, then the layers drawn over it in order (the widgets with the
// screen fader last, then confetti and sparkles, then the adverts, which cover everything), then the
// F1 overlay → wait for the next frame at the clock's target rate.
// RECESS_DEV_OVERLAY=1 in the environment starts with the overlay open (screenshots too).
#include <functional>
#include <vector>

#include "app/headless/CommandLine.h"

class Engine;
class AdvertLayer;
class DevOverlay;
class GlWindow;
class Renderer;

int RunDesktop(const LaunchOptions& options);

class DesktopApp {
public:
    static constexpr int Width = 1280;
    static constexpr int Height = 720;

    using Layer = std::function<void(Engine& engine, int width, int height)>;

    explicit DesktopApp(const LaunchOptions& options) : _options(options) {}
    // Drawn over the world each frame, in the order added, with the GL context current.
    void AddLayer(Layer layer) { _layers.push_back(std::move(layer)); }
    // Run before the world is drawn, e.g. to render into textures the layers show.
    void AddPrepass(Layer prepass) { _prepasses.push_back(std::move(prepass)); }
    // The exit code.
    int Run();

private:
    int Play(Engine& engine, GlWindow& window, Renderer& renderer, DevOverlay& overlay, AdvertLayer& adverts);
    int Screenshot(Engine& engine, Renderer& renderer, DevOverlay& overlay);
    void DrawFrame(Engine& engine, Renderer& renderer, int width, int height);

    LaunchOptions _options;
    std::vector<Layer> _layers;
    std::vector<Layer> _prepasses;
};

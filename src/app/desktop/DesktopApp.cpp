/*
 * Starts the game with a window and a renderer, then either plays it in a loop or runs a script
 * and saves one picture. Run builds the parts and registers prepasses and layers as callbacks, and
 * both modes draw through DrawFrame: prepasses, world, then layers. In play, each turn gathers
 * input, ticks the engine, draws, swaps and waits, and the measured wait becomes the next tick's
 * time step. The exit code tells how the run ended.
 */
#include "app/desktop/DesktopApp.h"

#include <SDL.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <string>

#include "app/desktop/AdvertLayer.h"
#include "app/desktop/CameraImageTextures.h"
#include "app/desktop/Celebration.h"
#include "app/desktop/DesktopControls.h"
#include "app/desktop/DesktopInput.h"
#include "app/desktop/DevOverlay.h"
#include "app/desktop/FrameCapture.h"
#include "app/desktop/FramePacer.h"
#include "app/desktop/GlWindow.h"
#include "app/desktop/Renderer.h"
#include "app/desktop/SoundDevice.h"
#include "app/desktop/SpriteImages.h"
#include "app/desktop/UiPainter.h"
#include "app/desktop/WidgetLayer.h"
#include "app/headless/GameCommands.h"
#include "app/headless/HeadlessRunner.h"
#include "platform/engine/Engine.h"
#include "platform/base/Input.h"
#include "platform/sim/AdSimulation.h"
#include "platform/ui/UiInput.h"

int RunDesktop(const LaunchOptions& options) { return DesktopApp(options).Run(); }

int DesktopApp::Run() {
    bool screenshot = !_options.screenshot.empty();
    if (!GlWindow::InitVideo(screenshot)) {
        std::cerr << "recess: no display available; run with --headless\n";
        return 1;
    }
    // Stays 1 when the window cannot open. A game, renderer or painter that fails to start makes
    // it 2, and otherwise the chosen mode decides.
    int code = 1;
    {
        // Declared first in this scope and so destroyed last: the objects below delete their GL
        // resources while the window still exists, and all of them are gone before SDL_Quit.
        GlWindow window;
        if (!window.Open("Recess", Width, Height, screenshot)) {
            std::cerr << "recess: " << window.Error() << "\n";
        } else {
            Engine engine(GameEngineConfig(_options));
            Renderer renderer;
            UiPainter painter;
            WidgetLayer widgets(painter);
            CameraImageTextures cameraImages;
            AdvertLayer adverts(painter);
            Celebration celebration;
            DevOverlay overlay;
            if (!StartGame(engine, _options) || !renderer.Init() || !painter.Init()) {
                code = 2;
            } else {
                renderer.SetCameraSource(CameraView::FromLiveCamera);
                // One loader serves the main renderer and the camera pictures. It holds the engine
                // and painter by reference, so it must not be used after this block.
                Renderer::SpriteLoader sprites = [&engine, &painter](const std::string& id, Renderer::SpriteImage& image) {
                    return LoadSpriteImage(engine, painter.Font(), id, image);
                };
                renderer.SetSpriteLoader(sprites);
                // Camera pictures are optional. If their renderer fails, neither the prepass nor
                // the texture lookup is registered, and the game runs on without them.
                if (cameraImages.Init()) {
                    cameraImages.SetSpriteLoader(sprites);
                    widgets.SetOverlayTextures([&cameraImages](const SceneNode& node) { return cameraImages.TextureOf(node); });
                    AddPrepass([&cameraImages](Engine& e, int w, int) { cameraImages.Update(e, w); });
                } else {
                    engine.GetLog().Warning("desktop: camera pictures cannot be drawn");
                }
                // Layers are painted in the order they are added: confetti covers the widgets, and
                // an advert covers both.
                AddLayer([&widgets](Engine& e, int w, int h) { widgets.Draw(e, w, h); });
                AddLayer([&celebration, &painter](Engine& e, int w, int h) { celebration.Draw(e, painter, w, h); });
                AddLayer([&adverts](Engine& e, int w, int h) { adverts.Draw(e, w, h); });
                if (!overlay.Init(window.Window(), window.Context()))
                    engine.GetLog().Warning("desktop: no developer overlay");
                if (const char* open = std::getenv("RECESS_DEV_OVERLAY"); open && std::string(open) == "1")
                    overlay.Toggle();
                code = screenshot ? Screenshot(engine, renderer, overlay)
                                  : Play(engine, window, renderer, overlay, adverts);
                // The callbacks refer to locals of this block but are stored in members that
                // outlive it, so they are dropped before those locals go.
                _layers.clear();
                _prepasses.clear();
            }
        }
    }
    SDL_Quit();
    return code;
}

void DesktopApp::DrawFrame(Engine& engine, Renderer& renderer, int width, int height) {
    // Prepasses come first because the widget layer lays the textures they render over its widgets
    // in this same frame.
    for (Layer& prepass : _prepasses) prepass(engine, width, height);
    renderer.Render(engine, width, height);
    for (Layer& layer : _layers) layer(engine, width, height);
}

int DesktopApp::Screenshot(Engine& engine, Renderer& renderer, DevOverlay& overlay) {
    // The script runs against the fixed Width by Height screen, whatever pixel size the picture is
    // asked to have.
    engine.GetInput().SetScreenSize(Vector2(Width, Height));
    HeadlessRunner runner(engine, std::cout);
    AddGameCommands(runner);
    if (!_options.script.empty()) {
        std::ifstream script(_options.script);
        if (!script) {
            std::cerr << "recess: cannot read the script " << _options.script << "\n";
            return 2;
        }
        std::string line;
        while (!runner.QuitRequested() && std::getline(script, line)) runner.Execute(line);
    }
    const int width = _options.shotWidth, height = _options.shotHeight;
    FrameCapture capture;
    if (!capture.Create(width, height)) {
        std::cerr << "recess: cannot make an off-screen framebuffer\n";
        return 1;
    }
    // Must come before any drawing, which goes to whichever framebuffer is bound. The camera
    // prepass puts this binding back when it is done.
    capture.Bind();
    // A world-only picture leaves out the prepasses, the layers and the developer overlay.
    if (_options.worldOnly) {
        renderer.Render(engine, width, height);
    } else {
        DrawFrame(engine, renderer, width, height);
        overlay.Draw(engine, HeadlessRunner::FrameSeconds);
    }
    if (!FrameCapture::WritePng(_options.screenshot, width, height, capture.ReadPixels())) {
        std::cerr << "recess: cannot write " << _options.screenshot << "\n";
        return 1;
    }
    // Failed script commands do not stop the picture from being written; they show only in the
    // exit code.
    return runner.ErrorCount() > 0 ? 1 : 0;
}

int DesktopApp::Play(Engine& engine, GlWindow& window, Renderer& renderer, DevOverlay& overlay,
                     AdvertLayer& adverts) {
    DesktopInput input;
    DesktopControls controls(engine);
    // The advert is asked first, and the game's controls get the event only when the advert did
    // not take it.
    input.SetPointerHandler(
        [&](const PointerEvent& event) { return adverts.Pointer(engine, event) || controls.Pointer(event); });
    input.SetWheelHandler([&](const Vector2& position, float amount) {
        if (!AdSimulation::Of(engine).IsShowing()) UiInput::Of(engine).Scroll(position, amount);
    });
    // While an advert shows, key presses are held back but releases still pass, so a key held when
    // the advert opened does not stay down in the game.
    input.SetKeyHandler([&](DesktopKey key, bool down) {
        if (!down || !AdSimulation::Of(engine).IsShowing()) controls.Key(key, down);
    });
    SoundDevice sound;
    if (!sound.Open(engine)) engine.GetLog().Message("desktop: no sound device; playing silently");

    FramePacer pacer(SDL_GetPerformanceFrequency(), [] { return SDL_GetPerformanceCounter(); },
                     [](std::uint32_t milliseconds) { SDL_Delay(milliseconds); });
    // No frame has been measured before the first tick, so it assumes a sixtieth of a second.
    double frameSeconds = 1.0 / 60.0;
    bool running = true;
    while (running && !engine.App().QuitRequested()) {
        int target = engine.GetClock().TargetFrameRate();
        // A target of 30 gives about 33.3 milliseconds a frame; zero or a negative target falls
        // back to 60 frames a second.
        double period = 1.0 / (target > 0 ? target : 60);
        int width = 0, height = 0;
        window.DrawableSize(width, height);
        // On a high-density display the window's size can be smaller than its drawable size. SDL
        // reports the mouse in window units, so input uses this size while drawing uses the
        // drawable one.
        int windowWidth = 0, windowHeight = 0;
        SDL_GetWindowSize(window.Window(), &windowWidth, &windowHeight);
        input.SetWindowSize(windowWidth, windowHeight);
        engine.GetInput().SetScreenSize(Vector2(static_cast<float>(windowWidth), static_cast<float>(windowHeight)));

        SDL_Event event;
        while (SDL_PollEvent(&event)) {
            if (event.type == SDL_QUIT) running = false;
            // Key repeats are ignored, so holding the key down toggles once instead of flickering.
            if (event.type == SDL_KEYDOWN && !event.key.repeat && event.key.keysym.sym == SDLK_F1) overlay.Toggle();
            if (event.type == SDL_KEYDOWN && !event.key.repeat && event.key.keysym.sym == SDLK_F11)
                window.ToggleFullScreen();
            if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_MINIMIZED)
                engine.SetApplicationPaused(true);
            if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_RESTORED)
                engine.SetApplicationPaused(false);
            // Events the overlay takes do not reach the game.
            if (!overlay.HandleEvent(event)) input.HandleEvent(event);
        }
        // Applied once the event queue is empty and before the tick, so the game sees this frame's
        // input without a frame of delay.
        input.Apply(engine.GetInput());
        engine.Tick(frameSeconds);
        DrawFrame(engine, renderer, width, height);
        overlay.Draw(engine, frameSeconds);
        window.Swap();

        // The upper limit keeps a long stall, such as a dragged window, from reaching the game as
        // one huge step.
        frameSeconds = std::clamp(pacer.WaitForNextFrame(period), 0.0, Clock::MaximumFrameTime);
    }
    return 0;
}

#pragma once
// The SDL window with its OpenGL 3.3 core context. Hidden windows serve screenshots and
// benchmarks, which draw into their own framebuffer.
#include <string>

#include <SDL.h>

class GlWindow {
public:
    GlWindow() = default;
    ~GlWindow();
    GlWindow(const GlWindow&) = delete;
    GlWindow& operator=(const GlWindow&) = delete;

    // Starts SDL's video on the desktop session's display (or the driver SDL_VIDEODRIVER names).
    // Without a display: SDL's off-screen driver when `offscreenFallback` is set, else false.
    static bool InitVideo(bool offscreenFallback);
    // False with Error() set when the window or its context cannot be made.
    bool Open(const std::string& title, int width, int height, bool hidden);
    const std::string& Error() const { return _error; }

    SDL_Window* Window() const { return _window; }
    void* Context() const { return _context; }
    void DrawableSize(int& width, int& height) const;
    void Swap() const { SDL_GL_SwapWindow(_window); }
    void ToggleFullScreen();

private:
    SDL_Window* _window = nullptr;
    SDL_GLContext _context = nullptr;
    std::string _error;
};

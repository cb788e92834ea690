/*
 * Starts SDL's video, then opens one window and makes its OpenGL context current on the calling
 * thread. InitVideo has to succeed before Open, and Open before the size, swap and full-screen
 * calls, which use the window unchecked. The destructor releases the context before the window it
 * was made for.
 */
#include "app/desktop/GlWindow.h"

#include <cstdlib>

GlWindow::~GlWindow() {
    if (_context) SDL_GL_DeleteContext(_context);
    if (_window) SDL_DestroyWindow(_window);
}

bool GlWindow::InitVideo(bool offscreenFallback) {
    // Asked for by name: take what SDL gives.
    if (std::getenv("SDL_VIDEODRIVER")) return SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    // Without a desktop session SDL would quietly pick its invisible off-screen driver.
    bool session = std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY");
    if (!session) {
        if (!offscreenFallback) return false;
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return false;
    std::string driver = SDL_GetCurrentVideoDriver();
    // The session variables only suggest a display. SDL can still settle on an invisible driver,
    // so the one it chose is checked and the subsystem released before failing.
    if (!offscreenFallback && (driver == "offscreen" || driver == "dummy")) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return false;
    }
    return true;
}

bool GlWindow::Open(const std::string& title, int width, int height, bool hidden) {
    // SDL reads these attributes while it creates the window and context, so setting them later
    // would have no effect on either.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (hidden) flags |= SDL_WINDOW_HIDDEN;
    _window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, flags);
    if (!_window) {
        _error = std::string("cannot open a window: ") + SDL_GetError();
        return false;
    }
    _context = SDL_GL_CreateContext(_window);
    if (!_context) {
        _error = std::string("cannot get an OpenGL 3.3 core context: ") + SDL_GetError();
        return false;
    }
    SDL_GL_MakeCurrent(_window, _context);
    SDL_GL_SetSwapInterval(0);  // the app paces frames itself, at the game's target rate
    return true;
}

// On a high-density display this can be larger than the window's size, so viewports need these
// pixels.
void GlWindow::DrawableSize(int& width, int& height) const { SDL_GL_GetDrawableSize(_window, &width, &height); }

void GlWindow::ToggleFullScreen() {
    bool full = SDL_GetWindowFlags(_window) & SDL_WINDOW_FULLSCREEN_DESKTOP;
    SDL_SetWindowFullscreen(_window, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

/*
 * Opens the window on the first call; later calls return the same pointer, or the same null after
 * a failure.
 */
#include "desktop/OffscreenWindow.h"

#ifdef RECESS_HAS_DESKTOP
#include <cstdlib>

GlWindow* OffscreenWindow() {
    static GlWindow* window = [] {
        // The final 0 keeps any value already in the environment.
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        setenv("LIBGL_ALWAYS_SOFTWARE", "1", 0);
        auto* opened = new GlWindow();
        if (!GlWindow::InitVideo(true) || !opened->Open("recess tests", OffscreenWidth, OffscreenHeight, true)) {
            delete opened;
            return static_cast<GlWindow*>(nullptr);
        }
        return opened;
    }();
    return window;
}
#endif

#pragma once
// One small off-screen OpenGL window (SDL's off-screen driver, Mesa's software renderer) shared by
// the in-process drawing tests. It stays open until the process ends: unloading the GL driver
// mid-run leaves its allocations unowned, which the leak checker would blame on us.
#ifdef RECESS_HAS_DESKTOP
#include "app/desktop/GlWindow.h"

constexpr int OffscreenWidth = 320, OffscreenHeight = 180;  // a sixth of the reference resolution

// Null when no OpenGL 3.3 context can be made.
GlWindow* OffscreenWindow();
#endif

// recess: the game. Without arguments it opens the desktop window; --headless runs scripted frames.
#include "app/headless/CommandLine.h"
#ifdef RECESS_HAS_DESKTOP
#include "app/desktop/DesktopApp.h"
#endif

int main(int argc, char** argv) {
#ifdef RECESS_HAS_DESKTOP
    return RunRecess(argc, argv, RunDesktop);
#else
    return RunRecess(argc, argv);
#endif
}

// recess: the game. Without arguments it opens the desktop window; --headless runs scripted frames.
#include "app/headless/CommandLine.h"

int main(int argc, char** argv) { return RunRecess(argc, argv); }

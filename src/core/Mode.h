#pragma once
// One mode of the mission list, shown to the player as a chapter.
#include <string>
#include <vector>

#include "core/Level.h"
#include "platform/reflect/Registry.h"

struct Mode {
    std::string modeName;  // authored only; the game shows the fixed chapter names
    std::vector<Level> levels;

    static void Describe(TypeBuilder<Mode>& type);
};

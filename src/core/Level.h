#pragma once
// One level of the mission list: where it starts and what the player is asked to do.
#include <string>

#include "platform/reflect/Registry.h"

struct Level {
    // Id of the picture on the level's button; a plain id until pictures are assets.
    std::string levelRender;
    std::string levelSceneName;  // a name of the scene table
    std::string levelObjective;

    static void Describe(TypeBuilder<Level>& type);
};

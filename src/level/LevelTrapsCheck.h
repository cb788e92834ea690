#pragma once
// The content check for the level traps the loader cannot refuse: in every level file, a trigger
// taller than 5 m or with a side under 0.2 m (a size left undivided by a scale, or divided twice), a
// mark (a trigger zone) outside its location's play area (the widest floor plane of the scene the
// level's path names), and a talk with lines that no mark starts. Each is one error naming the file and node.
#include <map>
#include <optional>
#include <string>

#include "level/PlayArea.h"

class Engine;
class SceneNode;

class LevelTrapsCheck {
public:
    static constexpr float TallestTrigger = 5.0f;
    static constexpr float SmallestTrigger = 0.2f;

    // The errors found in every file under resources/Levels/.
    static int CheckAll(Engine& engine);

private:
    static std::optional<PlayArea> PlayAreaOf(Engine& engine, const std::string& scene);
    static int CheckLevel(Engine& engine, const std::string& file, SceneNode& level, const std::optional<PlayArea>& area,
                          const std::string& scene);
};

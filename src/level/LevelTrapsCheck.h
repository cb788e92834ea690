#pragma once
// The content check for the level traps the loader cannot refuse: in every level file, a trigger
// taller than 5 m or with a side under 0.2 m (a size left undivided by a scale, or divided twice), a
// mark (a trigger zone) outside its location's play area (the widest floor plane of the scene the
// level's path names), and a talk with lines that no mark starts. Each is one error naming the file and node.
#include <map>
#include <optional>
#include <string>

class Engine;
class SceneNode;

class LevelTrapsCheck {
public:
    static constexpr float TallestTrigger = 5.0f;
    static constexpr float SmallestTrigger = 0.2f;

    // The errors found in every file under resources/Levels/.
    static int CheckAll(Engine& engine);

private:
    struct Area {
        float minX = 0, maxX = 0, minZ = 0, maxZ = 0;
    };
    static std::optional<Area> PlayAreaOf(Engine& engine, const std::string& scene);
    static int CheckLevel(Engine& engine, const std::string& file, SceneNode& level, const std::optional<Area>& area,
                          const std::string& scene);
};

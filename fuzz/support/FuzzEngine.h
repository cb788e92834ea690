#pragma once
// Game engines for fuzz targets: the game's types, an in-memory store, no log output, and a data
// folder inside the scratch folder.
#include <filesystem>
#include <memory>

#include "platform/engine/Engine.h"

class FuzzEngine {
public:
    // Not started: for targets that bring their own content.
    static std::unique_ptr<Engine> Make(const std::filesystem::path& content);
    // Started on the bundled content (scene 0 loaded); null if it cannot start.
    static std::unique_ptr<Engine> StartGame();
};

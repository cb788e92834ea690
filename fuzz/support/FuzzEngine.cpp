/*
 * Builds engines that start alike: Make empties the data folder, fixes the seed at 1 and chooses
 * the in-memory store, and StartGame starts the game on such an engine.
 */
#include "support/FuzzEngine.h"

#include <system_error>

#include "app/headless/CommandLine.h"
#include "platform/store/MemoryPrefsStore.h"
#include "support/FuzzScratch.h"

std::unique_ptr<Engine> FuzzEngine::Make(const std::filesystem::path& content) {
    LaunchOptions options;
    options.content = content;
    options.data = FuzzScratch::Folder() / "data";
    options.seed = 1;
    options.seedGiven = true;
    std::error_code ec;
    // With the error_code, a failed removal does not throw.
    std::filesystem::remove_all(options.data, ec);
    EngineConfig config = GameEngineConfig(options);
    config.logSinks.clear();
    config.logFile = false;
    MemoryPrefsStore::Choose(config);
    return std::make_unique<Engine>(config);
}

std::unique_ptr<Engine> FuzzEngine::StartGame() {
    LaunchOptions options;
    std::unique_ptr<Engine> engine = Make(DefaultContentFolder(nullptr));
    // The leading :: selects the free function; without it the name would find this member.
    if (!::StartGame(*engine, options)) return nullptr;
    return engine;
}

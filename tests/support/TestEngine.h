#pragma once
// A fresh engine for one test: a temporary data folder (removed afterwards), a content folder (the
// bundled content by default, or files the test writes), a log capture, and frame helpers.
#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Engine.h"

class TestEngine {
public:
    struct Options {
        bool bundledContent = false;          // use the game's content folder
        bool gameTypes = true;                // register the game's types
        bool inMemoryStore = true;
        std::filesystem::path dataFolder{};   // empty: a fresh temporary folder
        std::function<std::chrono::system_clock::time_point()> wallClock{};  // empty: the system clock
        DependencyStatus analyticsDependency = DependencyStatus::Available;
        uint64_t seed = 1;
        std::function<AdNetworks(Engine&)> adNetworks{};  // empty: the simulated networks
        std::function<std::unique_ptr<UrlOpener>(Engine&)> urlOpener{};  // empty: the logging stand-in
    };

    TestEngine();
    explicit TestEngine(Options options);
    ~TestEngine();

    // Writes a content file (relative to the content folder) before Start.
    void WriteContent(const std::string& relative, const std::string& text);
    // Minimal scene table and settings, for tests that write their own scenes.
    void WriteSceneTable(const std::vector<std::string>& scenes);
    bool Start();
    Engine& operator*() { return *_engine; }
    Engine* operator->() { return _engine.get(); }
    Engine& Get() { return *_engine; }

    void Frames(int count);
    void Seconds(double seconds);  // 1/60 s frames until that much unscaled time has passed

    const std::vector<LogEntry>& LogEntries() const { return _entries; }
    std::vector<std::string> Errors() const;
    bool Logged(const std::string& text) const;       // some entry equals text
    bool LoggedContaining(const std::string& part) const;
    const std::filesystem::path& DataFolder() const { return _dataFolder; }
    const std::filesystem::path& ContentFolder() const { return _contentFolder; }
    // Lines of a JSONL file in the data folder (analytics sinks).
    std::vector<std::string> ReadLines(const std::string& relative) const;

    static std::filesystem::path BundledContent();
    static std::filesystem::path MakeTempFolder(const std::string& prefix);

private:
    void Create(Options options);

    Options _options;
    std::filesystem::path _dataFolder;
    std::filesystem::path _contentFolder;
    bool _ownsData = false;
    bool _ownsContent = false;
    std::vector<LogEntry> _entries;
    std::unique_ptr<Engine> _engine;
};

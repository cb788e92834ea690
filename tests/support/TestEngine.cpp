/*
 * Sets up an engine on its own folders, steps it at a fixed 1/60 s and keeps its log entries for
 * tests to query. The constructor settles the folders, fills the configuration from the options
 * and builds the engine; tests that bring their own content write it before Start. Time moves only
 * through the frame helpers, so a test decides exactly how far the game runs. The destructor
 * deletes the temporary folders it made.
 */
#include "support/TestEngine.h"

#include <fstream>
#include <random>
#include <sstream>

#include "game/GameTypes.h"
#include "platform/sim/SimulatedSdks.h"

namespace fs = std::filesystem;

fs::path TestEngine::BundledContent() { return RECESS_TEST_CONTENT; }

fs::path TestEngine::MakeTempFolder(const std::string& prefix) {
    // Static, so the generator is seeded once per process and successive calls draw different
    // names.
    static std::mt19937_64 names(std::random_device{}());
    fs::path folder = fs::temp_directory_path() / (prefix + "-" + std::to_string(names()));
    fs::create_directories(folder);
    return folder;
}

TestEngine::TestEngine() : TestEngine(Options{}) {}

TestEngine::TestEngine(Options options) : _options(std::move(options)) {
    if (_options.bundledContent) {
        _contentFolder = BundledContent();
    } else {
        _contentFolder = MakeTempFolder("recess-content");
        // Ownership is noted per folder, so cleanup never deletes the bundled content or a data
        // folder passed in by the test. Passing one lets a later engine find what an earlier one
        // saved.
        _ownsContent = true;
    }
    if (_options.dataFolder.empty()) {
        _dataFolder = MakeTempFolder("recess-data");
        _ownsData = true;
    } else {
        _dataFolder = _options.dataFolder;
    }
    EngineConfig config;
    config.contentFolder = _contentFolder;
    config.dataFolder = _dataFolder;
    config.seed = _options.seed;
    config.inMemoryStore = _options.inMemoryStore;
    config.analyticsDependency = _options.analyticsDependency;
    config.wallClock = _options.wallClock;
    if (_options.gameTypes) config.registerTypes = RegisterGameTypes;
    SimulatedSdks::Choose(config);
    // Must follow Choose, so that what the test supplies replaces the simulated choice.
    if (_options.adNetworks) config.adNetworks = _options.adNetworks;
    if (_options.urlOpener) config.urlOpener = _options.urlOpener;
    _engine = std::make_unique<Engine>(config);
    // The sink points at this object; it stays valid because the destructor resets the engine
    // before the members go.
    _engine->GetLog().AddSink([this](const LogEntry& entry) { _entries.push_back(entry); });
}

TestEngine::~TestEngine() {
    // The engine goes first, so it is no longer using the folders when they are removed. The error
    // code keeps a failed removal from throwing out of the destructor.
    _engine.reset();
    std::error_code ec;
    if (_ownsData) fs::remove_all(_dataFolder, ec);
    if (_ownsContent) fs::remove_all(_contentFolder, ec);
}

// Replaces a file that already exists. Meant for a content folder the test owns, not for the
// bundled one.
void TestEngine::WriteContent(const std::string& relative, const std::string& text) {
    fs::path path = _contentFolder / relative;
    fs::create_directories(path.parent_path());
    std::ofstream(path) << text;
}

void TestEngine::WriteSceneTable(const std::vector<std::string>& scenes) {
    std::string list;
    // Scenes A and B become "A", "B" in quotes. Names are not escaped, so they must not contain
    // quotes or backslashes.
    for (auto& scene : scenes) list += (list.empty() ? "\"" : ", \"") + scene + "\"";
    WriteContent("settings/game.json", "{ \"scenes\": [" + list + "] }");
}

bool TestEngine::Start() { return _engine->Start(); }

void TestEngine::Frames(int count) {
    for (int i = 0; i < count; ++i) _engine->Tick(1.0 / 60.0);
}

void TestEngine::Seconds(double seconds) {
    // The target is relative to the present time. The 1e-9 slack absorbs rounding from summing
    // 1/60, so one second takes 60 frames rather than an occasional 61.
    double until = _engine->GetClock().UnscaledTime() + seconds;
    while (_engine->GetClock().UnscaledTime() + 1e-9 < until) _engine->Tick(1.0 / 60.0);
}

std::vector<std::string> TestEngine::Errors() const {
    std::vector<std::string> errors;
    for (auto& entry : _entries) {
        if (entry.level == LogLevel::Error) errors.push_back(entry.text);
    }
    return errors;
}

bool TestEngine::Logged(const std::string& text) const {
    for (auto& entry : _entries) {
        if (entry.text == text) return true;
    }
    return false;
}

bool TestEngine::LoggedContaining(const std::string& part) const {
    for (auto& entry : _entries) {
        if (entry.text.find(part) != std::string::npos) return true;
    }
    return false;
}

std::vector<std::string> TestEngine::ReadLines(const std::string& relative) const {
    std::vector<std::string> lines;
    std::ifstream in(_dataFolder / relative);
    std::string line;
    // Blank lines are skipped, and a file that does not exist gives an empty list.
    while (std::getline(in, line)) {
        if (!line.empty()) lines.push_back(line);
    }
    return lines;
}

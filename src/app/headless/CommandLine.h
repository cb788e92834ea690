#pragma once
// The recess executable's command line:
//   recess                         the desktop window (when built with it)
//   recess --headless [--data DIR] [--content DIR] [--script FILE|-] [--seed N]
//   recess --check-content [--content DIR]
//   --setting FILE.KEY=VALUE (repeatable) overrides one setting of settings/FILE.json for the run
//   --clock SECONDS stands the device clock at SECONDS since 1970 for the whole run
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

struct EngineConfig;
class Engine;

struct LaunchOptions {
    bool headless = false;
    bool checkContent = false;
    std::filesystem::path data;
    std::filesystem::path content;
    std::string script;
    std::string screenshot;
    bool worldOnly = false;  // the screenshot holds the 3D world alone, no widgets or adverts
    int shotWidth = 1280, shotHeight = 720;
    std::string renderAudio;  // a WAV file: the mix of the script's run
    std::string ads;
    unsigned long long seed = 0;
    bool seedGiven = false;
    // The device clock, fixed so that saved times (the menu wheel's next free round) repeat exactly.
    long long clock = 0;
    bool clockGiven = false;
    struct Setting {
        std::string file, key, value;
    };
    std::vector<Setting> settings;
};

using DesktopEntry = std::function<int(const LaunchOptions&)>;

// Parses, then runs the headless runner, the content check or the desktop entry. Returns the exit code.
int RunRecess(int argc, char** argv, DesktopEntry desktop = nullptr);
bool ParseLaunchOptions(int argc, char** argv, LaunchOptions& options, std::string& error);
std::filesystem::path DefaultContentFolder(const char* argv0);
// The engine configuration the game runs with: its types, content, data folder and seed.
EngineConfig GameEngineConfig(const LaunchOptions& options);
// Configures what the options ask of the engine (ad settings) and starts it; false when it cannot start.
bool StartGame(Engine& engine, const LaunchOptions& options);
// Headless run over `input`; the exit code (non-zero after any error).
int RunHeadless(const LaunchOptions& options, std::istream& input);

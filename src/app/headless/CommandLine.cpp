/*
 * Turns the command line into a LaunchOptions and carries out the run it asks for. RunRecess
 * parses, settles the content folder, then picks one path: content check, audio render, headless
 * script or the desktop entry. Each path shown here builds an engine from GameEngineConfig; the
 * two that play a script start it through StartGame, attach the game's commands to a runner and
 * feed it one line at a time. Exit code 2 means the run could not begin, 1 that it met errors, 0
 * success.
 */
#include "app/headless/CommandLine.h"

#include <charconv>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <random>
#include <unistd.h>

#include "app/headless/GameCommands.h"
#include "app/headless/HeadlessRunner.h"
#include "game/GameTypes.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/WavFile.h"
#include "platform/content/ContentLibrary.h"
#include "platform/curl/CurlWebClient.h"
#include "platform/engine/Engine.h"
#include "platform/sim/AdSimulation.h"
#include "platform/sim/SimulatedSdks.h"
#include "platform/sqlite/SqlitePrefsStore.h"
#include "platform/store/MemoryPrefsStore.h"

namespace fs = std::filesystem;

namespace {
const char* const Usage =
    "usage: recess [--headless] [--data DIR] [--content DIR] [--script FILE|-] [--seed N] [--ads FILE|none]\n"
    "              [--setting FILE.KEY=VALUE]... [--clock SECONDS]\n"
    "       recess --check-content [--content DIR]\n"
    "       recess --screenshot FILE.png [--script FILE] [--data DIR] [--world-only] [--size WxH]\n"
    "       recess --render-audio FILE.wav --script FILE [--data DIR]\n"
    "       recess --help | --version\n";
}  // namespace

bool ParseLaunchOptions(int argc, char** argv, LaunchOptions& options, std::string& error) {
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        // Takes the following argument and moves i past it, so the loop does not read it as an
        // option. Whatever follows is taken, even text that starts with dashes.
        auto value = [&](std::string& out) {
            if (i + 1 >= argc) {
                error = arg + " needs a value";
                return false;
            }
            out = argv[++i];
            return true;
        };
        std::string text;
        if (arg == "--headless") {
            options.headless = true;
        } else if (arg == "--check-content") {
            options.checkContent = true;
        } else if (arg == "--data") {
            if (!value(text)) return false;
            options.data = text;
        } else if (arg == "--content") {
            if (!value(text)) return false;
            options.content = text;
        } else if (arg == "--script") {
            if (!value(options.script)) return false;
        } else if (arg == "--screenshot") {
            if (!value(options.screenshot)) return false;
        } else if (arg == "--world-only") {
            options.worldOnly = true;
        } else if (arg == "--size") {
            if (!value(text)) return false;
            int width = 0, height = 0;
            char by = 0, rest = 0;
            // The fourth conversion exists only to catch trailing text: "640x480" fills three
            // fields and passes, "640x480p" fills four and "640x" two, and both are refused.
            if (std::sscanf(text.c_str(), "%d%c%d%c", &width, &by, &height, &rest) != 3 || by != 'x' || width < 16 ||
                height < 16 || width > 4096 || height > 4096) {
                error = "--size needs WIDTHxHEIGHT, each 16 to 4096, not '" + text + "'";
                return false;
            }
            options.shotWidth = width;
            options.shotHeight = height;
        } else if (arg == "--render-audio") {
            if (!value(options.renderAudio)) return false;
        } else if (arg == "--ads") {
            if (!value(options.ads)) return false;
        } else if (arg == "--setting") {
            if (!value(text)) return false;
            size_t dot = text.find('.'), equals = text.find('=');
            // Splits at the first dot and the first equals sign, so the value may hold more of
            // either, or be empty. With "audio.volume=0.5" the dot is at 5 and the equals sign at
            // 12, giving "audio", "volume" and "0.5". The last test refuses an empty key and an
            // equals sign ahead of the dot; npos is ruled out first because npos + 2 would wrap
            // round to 1.
            if (dot == 0 || dot == std::string::npos || equals == std::string::npos || equals < dot + 2) {
                error = "--setting needs FILE.KEY=VALUE, not '" + text + "'";
                return false;
            }
            options.settings.push_back({text.substr(0, dot), text.substr(dot + 1, equals - dot - 1), text.substr(equals + 1)});
        } else if (arg == "--seed") {
            if (!value(text)) return false;
            try {
                size_t used = 0;
                options.seed = std::stoull(text, &used);
                // stoull stops quietly at the first non-digit: "12x" uses 2 of 3 characters.
                // Throwing here sends that case to the same message as text with no number or one
                // too large.
                if (used != text.size()) throw std::invalid_argument(text);
            } catch (const std::exception&) {
                error = "--seed needs a whole number, not '" + text + "'";
                return false;
            }
            options.seedGiven = true;
        } else if (arg == "--clock") {
            if (!value(text)) return false;
            auto [end, failed] = std::from_chars(text.data(), text.data() + text.size(), options.clock);
            // from_chars also stops early without an error, so the end pointer must reach the end
            // of the text; "12.5" stops at the dot and is refused.
            if (failed != std::errc() || end != text.data() + text.size() || options.clock < 0 ||
                options.clock > 4102444800) {
                error = "--clock needs a whole number of seconds since 1970, up to 4102444800 (2100), not '" + text + "'";
                return false;
            }
            options.clockGiven = true;
        } else {
            error = "unknown option '" + arg + "'";
            return false;
        }
    }
    return true;
}

// Looks first in the tree the executable sits in: /opt/r/bin/recess gives
// /opt/r/share/recess/content. The folders compiled in come after it, and the first candidate with
// a scenes directory wins. argv0 matters only when /proc/self/exe cannot be resolved, and may be
// null.
fs::path DefaultContentFolder(const char* argv0) {
    std::error_code ec;
    fs::path exe = fs::canonical("/proc/self/exe", ec);
    if (ec && argv0) exe = fs::absolute(argv0, ec);
    std::vector<fs::path> candidates;
    if (!exe.empty()) candidates.push_back(exe.parent_path().parent_path() / "share" / "recess" / "content");
#ifdef RECESS_SOURCE_CONTENT
    candidates.emplace_back(RECESS_SOURCE_CONTENT);
#endif
#ifdef RECESS_INSTALLED_CONTENT
    candidates.emplace_back(RECESS_INSTALLED_CONTENT);
#endif
    for (auto& candidate : candidates) {
        if (fs::is_directory(candidate / "scenes", ec)) return candidate;
    }
    // With no match the first candidate is returned although it has no scenes directory, so
    // callers get a path that may not be usable.
    return candidates.empty() ? fs::path("content") : candidates.front();
}

EngineConfig GameEngineConfig(const LaunchOptions& options) {
    EngineConfig config;
    config.contentFolder = options.content.empty() ? DefaultContentFolder(nullptr) : options.content;
    config.dataFolder = options.data;
    // Without --seed each run draws a fresh seed. seedGiven is tested rather than the value, so
    // that --seed 0 counts as a choice.
    config.seed = options.seedGiven ? options.seed : std::random_device{}();
    config.registerTypes = RegisterGameTypes;
    if (options.clockGiven) {
        const auto now = std::chrono::system_clock::time_point(std::chrono::seconds(options.clock));
        // The lambda returns the captured moment on every call, so the wall clock stands still
        // however long the run lasts.
        config.wallClock = [now] { return now; };
    }
    SimulatedSdks::Choose(config);
    SqlitePrefsStore::Choose(config);
    CurlWebClient::Choose(config);
    // Log entries go to stderr because the runners here write to stdout, which keeps the two
    // streams apart.
    config.logSinks.push_back([](const LogEntry& entry) { std::cerr << Log::Format(entry) << '\n'; });
    return config;
}

bool StartGame(Engine& engine, const LaunchOptions& options) {
    // Overrides go in before the engine starts, so that starting already sees them.
    for (const auto& setting : options.settings) engine.Content().OverrideSetting(setting.file, setting.key, setting.value);
    // The ad networks are set up before the first scene, whose managers ask them for adverts.
    if (!options.ads.empty() && !AdSimulation::Of(engine).ConfigureFromFile(options.ads)) {
        engine.GetLog().Error("The ad settings " + options.ads + " could not be read");
        return false;
    }
    return engine.Start();
}

// A command that fails does not stop the script; it only turns the final exit code into 1.
// Quitting is tested before the next line is read, so nothing after the quit is taken from the
// input.
int RunHeadless(const LaunchOptions& options, std::istream& input) {
    Engine engine(GameEngineConfig(options));
    if (!StartGame(engine, options)) return 2;
    HeadlessRunner runner(engine, std::cout);
    AddGameCommands(runner);
    std::string line;
    while (!runner.QuitRequested() && std::getline(input, line)) runner.Execute(line);
    return runner.ErrorCount() > 0 ? 1 : 0;
}

namespace {
// Every clip's file must open and decode to its end.
int CheckAudioClips(Engine& engine) {
    int errors = 0;
    for (AudioClip* clip : engine.Content().AssetsOfType<AudioClip>()) {
        std::string error;
        if (engine.Audio().CheckClip(*clip, error)) continue;
        // A clip without a file is named by its id alone. The loop carries on after a failure, so
        // one run reports every bad clip.
        engine.GetLog().Error("audio clip '" + clip->Id() + "'" + (clip->file.empty() ? "" : " (" + clip->file + ")") + ": " + error);
        ++errors;
    }
    return errors;
}

int RenderAudio(const LaunchOptions& options, std::istream& input) {
    Engine engine(GameEngineConfig(options));
    if (!StartGame(engine, options)) return 2;
    // Capture begins after the start and before the first script line, so the sound of the whole
    // script is in the recording.
    engine.Audio().StartCapture(engine.GetClock().UnscaledTime());
    HeadlessRunner runner(engine, std::cout);
    AddGameCommands(runner);
    std::string line;
    while (!runner.QuitRequested() && std::getline(input, line)) runner.Execute(line);
    // The file is written even when commands failed, and the exit code then still reports those
    // errors.
    if (!WavFile::Write(options.renderAudio, engine.Audio().Captured(), 2, Mixer::SampleRate)) {
        std::cerr << "recess: cannot write " << options.renderAudio << "\n";
        return 1;
    }
    return runner.ErrorCount() > 0 ? 1 : 0;
}

// Starts the engine directly instead of through StartGame, so --setting and --ads have no effect
// on a check.
int CheckContent(const LaunchOptions& options) {
    LaunchOptions quiet = options;
    // The process id gives simultaneous checks separate folders, and the folder passed with --data
    // is left alone.
    quiet.data = fs::temp_directory_path() / ("recess-check-" + std::to_string(::getpid()));
    int errors = 0;
    {
        EngineConfig config = GameEngineConfig(quiet);
        // Must follow GameEngineConfig, which has already chosen the SQLite store for this config.
        MemoryPrefsStore::Choose(config);
        Engine engine(config);
        if (!engine.Start()) {
            errors = 1;
        } else {
            // The library's count holds the load's problems and the check's.
            engine.Content().CheckAll();
            const int gameProblems = CheckGameContent(engine);
            errors = engine.Content().ErrorCount() + gameProblems + CheckAudioClips(engine);
        }
    }
    // The inner block has ended, so the engine is destroyed before its data folder is removed. The
    // error code overload keeps a failed removal from throwing or changing the result.
    std::error_code ec;
    fs::remove_all(quiet.data, ec);
    if (errors > 0) {
        std::cerr << "content check failed: " << errors << " problem(s)\n";
        return 1;
    }
    std::cout << "content check passed\n";
    return 0;
}
}  // namespace

int RunRecess(int argc, char** argv, DesktopEntry desktop) {
    // Runs ahead of the parser, so "--bogus --help" prints the usage and returns 0 instead of
    // failing on the unknown option.
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--help" || arg == "-h") {
            std::cout << Usage;
            return 0;
        }
        if (arg == "--version") {
            std::cout << "recess " << RECESS_VERSION << "\n";
            return 0;
        }
    }
    LaunchOptions options;
    std::string error;
    if (!ParseLaunchOptions(argc, argv, options, error)) {
        std::cerr << "recess: " << error << "\n" << Usage;
        return 2;
    }
    // Settled here because argv[0] is at hand; GameEngineConfig can only pass null for it.
    if (options.content.empty()) options.content = DefaultContentFolder(argc > 0 ? argv[0] : nullptr);
    // The order of these tests decides between options given together: the check wins over the
    // audio render, and that over --headless.
    if (options.checkContent) return CheckContent(options);
    if (!options.renderAudio.empty()) {
        std::ifstream script(options.script);
        // Rendering does not fall back to stdin, unlike the headless run below.
        if (options.script.empty() || !script) {
            std::cerr << "recess: --render-audio needs a readable --script FILE\n";
            return 2;
        }
        return RenderAudio(options, script);
    }
    if (options.headless) {
        if (options.script.empty() || options.script == "-") return RunHeadless(options, std::cin);
        std::ifstream script(options.script);
        if (!script) {
            std::cerr << "recess: cannot read the script " << options.script << "\n";
            return 2;
        }
        return RunHeadless(options, script);
    }
    if (!desktop) {
        std::cerr << "recess: this build has no desktop window; run it with --headless\n";
        return 2;
    }
    // --screenshot, --world-only and --size are not acted on in the other paths; they take effect
    // only through this entry.
    return desktop(options);
}

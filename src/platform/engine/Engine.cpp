/*
 * Builds the services in the order they need each other, runs start-up and the frame, and takes
 * the services down again. The constructor publishes the engine as current before anything else,
 * so factories and type registration can already reach it. Start then loads the content and opens
 * scene 0, and Tick drives each frame. The ad networks and the web client are made at first use.
 * The destructor takes the scenes down first, while the services they may call still live.
 */
#include "platform/engine/Engine.h"

#include <cassert>

#include "platform/anim/ModelLoader.h"
#include "platform/content/ContentLibrary.h"
#include "platform/engine/internal/PlatformTypes.h"
#include "platform/net/WebClient.h"
#include "platform/reflect/Registry.h"
#include "platform/routine/RoutineScheduler.h"
#include "platform/scene/SceneManager.h"
#include "platform/sdk/GameAnalytics.h"
#include "platform/sdk/NotificationService.h"
#include "platform/sdk/UrlOpener.h"
#include "platform/store/PrefsStore.h"

namespace {
Engine* s_current = nullptr;
}

Engine* Engine::Current() { return s_current; }

EngineSlots* EngineSlots::Current() { return s_current ? &s_current->Slots() : nullptr; }

// The seed is read from _config, not from the parameter, which has been moved from by then; this
// relies on _config being declared before _random.
Engine::Engine(EngineConfig config) : _config(std::move(config)), _random(_config.seed) {
    assert(!s_current && "one engine at a time");
    s_current = this;
    Log::SetLive(&_log);
    if (!_config.wallClock) _config.wallClock = [] { return std::chrono::system_clock::now(); };
    if (_config.dataFolder.empty()) _config.dataFolder = Application::DefaultDataFolder();
    std::error_code ec;
    std::filesystem::create_directories(_config.dataFolder, ec);
    for (auto& sink : _config.logSinks) _log.AddSink(sink);
    if (_config.logFile) _logFile.open(_config.dataFolder / "recess.log", std::ios::trunc);
    if (_logFile) {
        _log.AddSink([this](const LogEntry& entry) { _logFile << Log::Format(entry) << '\n' << std::flush; });
    }

    _application = std::make_unique<Application>("com.recess.game", _config.dataFolder, _log);
    _registry = std::make_unique<Registry>();
    RegisterPlatformTypes(*_registry);
    if (_config.registerTypes) _config.registerTypes(*_registry);

    _content = std::make_unique<ContentLibrary>(*this, _config.contentFolder);
    _audio.Attach(_log, _config.contentFolder);
    _content->SetModelReader(&ModelLoader::Read);
    AddPeer(*_content);
    AddPeer(_audio);
    _routines = std::make_unique<RoutineScheduler>(_clock.TimeRef(), _clock.UnscaledTimeRef());
    _scenes = std::make_unique<SceneManager>(*this, *_content);
    assert(_config.prefsStore && _config.appAnalytics && _config.gameAnalytics && _config.notifications &&
           _config.adNetworks && _config.urlOpener && _config.webClient && "the front-end chooses every SDK");
    // Each factory gets this engine and may use only what is made above its line: the analytics
    // can read Prefs(), but a store that asked for analytics would dereference null.
    _prefs = _config.prefsStore(*this);
    _appAnalytics = _config.appAnalytics(*this);
    _gameAnalytics = _config.gameAnalytics(*this);
    _notifications = _config.notifications(*this);
    _urlOpener = _config.urlOpener(*this);
    _application->SetUrlOpener(_urlOpener.get());
}

const AdNetworks& Engine::AdNetworksChosen() {
    // A null main marks the networks as not made yet. The factory must not ask for them itself, as
    // it would be called again.
    if (!_adNetworks.main) {
        _adNetworks = _config.adNetworks(*this);
        assert(_adNetworks.main && _adNetworks.second && "the ad networks chosen are both there");
    }
    return _adNetworks;
}

WebClient& Engine::Web() {
    if (!_webClient) {
        _webClient = _config.webClient(*this);
        assert(_webClient && "the web client chosen is there");
    }
    return *_webClient;
}

Engine::~Engine() {
    _scenes->DestroyAll();
    _scenes.reset();
    _services.clear();
    // Stops a request in flight before anything its result would reach goes.
    _webClient.reset();
    _routines.reset();
    _content.reset();
    _notifications.reset();
    _gameAnalytics.reset();
    _appAnalytics.reset();
    _prefs.reset();
    // Must come before s_current is cleared: a value's destructor may use a static handle, which
    // finds the slots through the current engine.
    _slots.Clear();
    Log::SetLive(nullptr);
    s_current = nullptr;
}

void* Engine::Find(const void* key) const {
    // A linear search in the order of adding, so the first entry wins if a key is held twice.
    for (const auto& [held, typed] : _servicesByKey) {
        if (held == key) return typed;
    }
    return nullptr;
}

void Engine::Own(const void* key, void* typed, std::unique_ptr<EngineService> service) {
    // The lookup keeps the typed address apart from the owning pointer, since a void* can only be
    // cast back to the type it came from.
    _servicesByKey.emplace_back(key, typed);
    _services.push_back(std::move(service));
}

// Lookup only: the lender keeps ownership and must outlive any use through Find.
void Engine::Lend(const void* key, void* typed) { _servicesByKey.emplace_back(key, typed); }

std::chrono::system_clock::time_point Engine::WallClock() const { return _config.wallClock(); }

bool Engine::Start() {
    if (!_content->LoadAll()) return false;
    const auto& settings = _content->Settings();
    std::vector<std::string> table;
    if (auto it = settings.find("scenes"); it != settings.end() && it->is_array()) {
        for (auto& name : *it) {
            // Entries that are not strings are dropped and later ones move up: ["A", 3, "B"] gives
            // A index 0 and B index 1.
            if (name.is_string()) table.push_back(name.get<std::string>());
        }
    }
    if (table.empty()) {
        _log.Error("The content has no scene table (settings \"scenes\")");
        return false;
    }
    _scenes->SetSceneTable(table);
    _application->SetIdentifier(_content->Setting("applicationIdentifier", _application->Identifier()));
    if (!_content->HasScene(table.front())) {
        _log.Error("The start-up scene '" + table.front() + "' has no file in " + _content->Root().string());
        return false;
    }
    _scenes->LoadSceneNow(0);
    return true;
}

void Engine::Tick(double frameSeconds) {
    _clock.BeginFrame(frameSeconds);
    _mainThread.Drain();
    _scenes->RunFirstFrames();
    // Runs no step, one or several in a frame, as the clock decides; in each, the scenes step
    // before the services.
    while (_clock.TakePhysicsStep()) {
        _scenes->RunPhysicsStep();
        for (auto& service : _services) service->PhysicsStep();
    }
    _clock.EndPhysicsSteps();
    _scenes->RunFrame();
    _routines->ResumeDue();
    _routines->RunDueInvokes();
    _scenes->RunLateFrame();
    _notifications->Update();
    // Goes by index because an Update may add a service through Own, which can move the vector's
    // storage. The size is read again each time, so the new service is updated in this same frame.
    for (size_t i = 0; i < _services.size(); ++i) _services[i]->Update();
    _scenes->EndFrame();
    _audio.Update(_clock.UnscaledTime());
}

void Engine::SetApplicationPaused(bool paused) {
    // Set before the scenes are told, so a component that asks IsPaused in its handler sees the
    // new state.
    _application->SetPausedFlag(paused);
    _scenes->SendApplicationPause(paused);
}

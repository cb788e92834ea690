#pragma once
// The engine owns every platform service: log, clock, random source, registry, content, scenes,
// routines, saved store, application, input, audio, web client and the SDKs. One engine lives at a
// time and is reachable as Engine::Current() while it does; tests build a fresh one and throw it away.
//
// A frame (Tick): main-thread work posted by SDKs, first-frame notifications, physics steps, every
// frame, due routines and timed calls, late frame, services, then deferred destroys and scene load.
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "platform/audio/AudioSystem.h"
#include "platform/base/Clock.h"
#include "platform/base/Input.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "platform/engine/Application.h"
#include "platform/engine/EngineSlots.h"
#include "platform/engine/MainThreadQueue.h"
#include "platform/scene/Runtime.h"
#include "platform/sdk/AdNetworks.h"
#include "platform/sdk/AppAnalytics.h"

class AppAnalytics;
class ContentLibrary;
class Engine;
class GameAnalytics;
class NotificationService;
class PrefsStore;
class Registry;
class RoutineScheduler;
class SceneManager;
class UrlOpener;
class WebClient;

struct EngineConfig {
    std::filesystem::path contentFolder;
    std::filesystem::path dataFolder;
    uint64_t seed = 0;
    DependencyStatus analyticsDependency = DependencyStatus::Available;  // what the analytics check answers
    std::function<std::chrono::system_clock::time_point()> wallClock;    // device time; system clock by default
    std::function<void(Registry&)> registerTypes;     // the game's types
    std::vector<Log::Sink> logSinks;                  // attached before any service opens, so they see its errors
    bool logFile = true;                              // also write recess.log in the data folder

    // The SDKs, chosen by the front-end: the simulations and file sinks (SimulatedSdks), the saved
    // store (SqlitePrefsStore, MemoryPrefsStore), the web client (CurlWebClient) or a test's fakes.
    // The store, analytics and notifications are made with the engine; the ad networks and the web
    // client when the game first asks for them, once the content's settings are loaded. Every one
    // must be set.
    std::function<std::unique_ptr<PrefsStore>(Engine&)> prefsStore;
    std::function<std::unique_ptr<AppAnalytics>(Engine&)> appAnalytics;
    std::function<std::unique_ptr<GameAnalytics>(Engine&)> gameAnalytics;
    std::function<std::unique_ptr<NotificationService>(Engine&)> notifications;
    std::function<AdNetworks(Engine&)> adNetworks;
    std::function<std::unique_ptr<UrlOpener>(Engine&)> urlOpener;
    std::function<std::unique_ptr<WebClient>(Engine&)> webClient;
};

class Engine final : public Runtime {
public:
    explicit Engine(EngineConfig config);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine* Current();

    // Loads settings, assets and the scene table, then scene 0. False when the content cannot start
    // the game (one error line says why).
    bool Start();
    void Tick(double frameSeconds);
    // The application going to the background (true) or coming back (false).
    void SetApplicationPaused(bool paused);

    const EngineConfig& Config() const { return _config; }
    Log& GetLog() override { return _log; }
    Clock& GetClock() override { return _clock; }
    Random& GetRandom() override { return _random; }
    Registry& GetRegistry() override { return *_registry; }
    ContentLibrary& Content() { return *_content; }
    SceneManager& Scenes() override { return *_scenes; }
    RoutineScheduler& Routines() override { return *_routines; }
    MainThreadQueue& MainThread() { return _mainThread; }
    PrefsStore& Prefs() { return *_prefs; }
    Application& App() { return *_application; }
    Input& GetInput() override { return _input; }
    AudioSystem& Audio() { return _audio; }
    AppAnalytics& AppAnalyticsService() { return *_appAnalytics; }
    GameAnalytics& GameAnalyticsService() { return *_gameAnalytics; }
    NotificationService& Notifications() { return *_notifications; }
    MainAdNetwork& MainAdNetworkService() { return *AdNetworksChosen().main; }
    SecondAdNetwork& SecondAdNetworkService() { return *AdNetworksChosen().second; }
    WebClient& Web();
    // What the game's static names (Instance, event hubs, shared flags) stand for; cleared as the engine ends.
    EngineSlots& Slots() { return _slots; }
    std::chrono::system_clock::time_point WallClock() const;

private:
    void* Find(const void* key) const override;
    void Own(const void* key, void* typed, std::unique_ptr<EngineService> service) override;
    void Lend(const void* key, void* typed) override;

    EngineSlots _slots;
    EngineConfig _config;
    Log _log;
    std::ofstream _logFile;
    Clock _clock;
    Random _random;
    MainThreadQueue _mainThread;
    Input _input;
    AudioSystem _audio;
    std::unique_ptr<Registry> _registry;
    std::unique_ptr<Application> _application;
    std::unique_ptr<PrefsStore> _prefs;
    std::unique_ptr<AppAnalytics> _appAnalytics;
    std::unique_ptr<GameAnalytics> _gameAnalytics;
    std::unique_ptr<NotificationService> _notifications;
    std::unique_ptr<UrlOpener> _urlOpener;
    std::unique_ptr<WebClient> _webClient;
    const AdNetworks& AdNetworksChosen();
    AdNetworks _adNetworks;
    std::vector<std::unique_ptr<EngineService>> _services;
    std::vector<std::pair<const void*, void*>> _servicesByKey;  // and peers
    std::unique_ptr<ContentLibrary> _content;
    std::unique_ptr<RoutineScheduler> _routines;
    std::unique_ptr<SceneManager> _scenes;
};

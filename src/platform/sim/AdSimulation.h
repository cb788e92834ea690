#pragma once
// The two simulated ad networks and what they share: their settings, the draws of load outcomes,
// the events waiting to be delivered, and the one full-screen advert that may cover the game.
//
// Events are delivered from Update on the main thread, never inside the call that caused them and
// never before the next frame. A device delivers them off the main thread, so the game's handlers
// still route through MainAdNetwork::RunOnMainThread or the engine's main-thread queue.
// A shown full-screen advert sends the application's pause notification (paused) when it appears
// and (resumed) after it closes. Times are real (unscaled) seconds.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/scene/EngineService.h"
#include "platform/sdk/MainAdTypes.h"
#include "platform/sim/AdSimSettings.h"

class Engine;
class MainAdNetwork;
class SecondAdNetwork;
class SimMainAdNetwork;
class SimSecondAdNetwork;

class AdSimulation : public EngineService {
public:
    static constexpr const char* MainNetworkName = "hopscotch";
    static constexpr const char* SecondNetworkName = "satchel";

    struct ShowingAdvert {
        std::string network;  // MainNetworkName or SecondNetworkName
        std::string format;   // "interstitial", "rewarded" or "appOpen"
        double secondsLeft = 0;  // until it closes by itself
    };
    struct VisibleBanner {
        BannerSize size;
        AdPosition position;
    };

    // The engine's simulation, made on first use from the settings key "ads" → "simulation".
    static AdSimulation& Of(Engine& engine);

    explicit AdSimulation(Engine& engine);
    ~AdSimulation() override;

    // Replaces the behaviour (see AdSimSettings); counters of outcome sequences start again.
    void Configure(const nlohmann::json& settings);
    // "none", a file holding the simulation object, or a file with {"ads": {"simulation": ...}}.
    // False, with one error line, when the file cannot be read; the behaviour is then unchanged.
    bool ConfigureFromFile(const std::string& pathOrNone);
    const AdSimSettings& Settings() const { return _settings; }

    MainAdNetwork& MainNetwork();
    SecondAdNetwork& SecondNetwork();

    // For the runner and tests.
    std::optional<ShowingAdvert> ShowingAd() const;
    bool IsBannerVisible(BannerSize size) const;
    std::vector<VisibleBanner> VisibleBanners() const;
    // Closes the showing full-screen advert at once (a rewarded one pays nothing); its close events
    // and the resume notification follow on the next frame. False when nothing is showing.
    bool CloseShowing();

    void Update() override;

    // Used by the network simulations.
    Engine& GetEngine() { return _engine; }
    void Schedule(double delaySeconds, std::function<void()> event);
    AdSimSettings::Outcome NextLoadOutcome(const std::string& network, const std::string& adUnitId);
    AdSimSettings::Outcome NextShowOutcome(const std::string& network, const std::string& adUnitId);
    double DrawLoadLatency(const AdSimSettings::Unit& unit);
    bool IsShowing() const { return _showing.has_value(); }
    // Covers the game until `duration` has passed or CloseShowing; then `onClose(watchedToEnd)`
    // runs and the game resumes. False when another advert is showing.
    bool BeginShowing(ShowingAdvert what, double duration, std::function<void(bool)> onClose);

private:
    struct Pending {
        double due;
        long frame;
        uint64_t order;
        std::function<void()> event;
    };
    struct Showing {
        ShowingAdvert what;
        double closeAt;
        std::function<void(bool)> onClose;
    };

    void FinishShowing(bool watchedToEnd);

    Engine& _engine;
    AdSimSettings _settings;
    std::map<std::string, size_t> _loadCounters;
    std::map<std::string, size_t> _showCounters;
    std::vector<Pending> _pending;
    uint64_t _nextOrder = 0;
    std::optional<Showing> _showing;
    std::unique_ptr<SimMainAdNetwork> _main;
    std::unique_ptr<SimSecondAdNetwork> _second;
};

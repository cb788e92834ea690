/*
 * Holds what the two simulated ad networks share: the settings, a queue of delayed events, the one
 * full-screen advert on display, and counters that step through scripted outcomes. Schedule puts
 * work in the queue, and Update runs it in a later frame, then closes the advert once its time is
 * up. Times come from the engine's unscaled clock. The application is paused while an advert is
 * showing.
 */
#include "platform/sim/AdSimulation.h"

#include <algorithm>
#include <fstream>

#include "platform/content/ContentLibrary.h"
#include "platform/content/JsonReader.h"
#include "platform/engine/Engine.h"
#include "platform/sim/SimMainAdNetwork.h"
#include "platform/sim/SimSecondAdNetwork.h"

// Creates the simulation on first use and registers it with the engine, so callers share one
// instance.
AdSimulation& AdSimulation::Of(Engine& engine) {
    if (auto* simulation = engine.Service<AdSimulation>()) return *simulation;
    return engine.AddService(std::make_unique<AdSimulation>(engine));
}

AdSimulation::AdSimulation(Engine& engine) : _engine(engine) {
    const auto& settings = engine.Content().Settings();
    // Stays null when the content has no "ads" object or no "simulation" in it, which Parse reads
    // as the defaults.
    nlohmann::json simulation;
    if (auto ads = settings.find("ads"); ads != settings.end() && ads->is_object()) {
        if (auto it = ads->find("simulation"); it != ads->end()) simulation = *it;
    }
    _settings = AdSimSettings::Parse(simulation, engine.GetLog());
    _main = std::make_unique<SimMainAdNetwork>(*this);
    _second = std::make_unique<SimSecondAdNetwork>(*this);
}

AdSimulation::~AdSimulation() = default;

// Clearing the counters makes scripted sequences start again at their first entry. Queued events
// and a showing advert are left alone.
void AdSimulation::Configure(const nlohmann::json& settings) {
    _settings = AdSimSettings::Parse(settings, _engine.GetLog());
    _loadCounters.clear();
    _showCounters.clear();
}

// Takes either bare simulation settings or a whole settings file with them under "ads". An
// unreadable file returns false and keeps the current settings; true does not mean that every
// value was accepted.
bool AdSimulation::ConfigureFromFile(const std::string& pathOrNone) {
    if (pathOrNone == "none") {
        Configure("none");
        return true;
    }
    std::string error;
    std::optional<nlohmann::json> parsed = JsonReader::ParseFile(pathOrNone, error);
    if (!parsed) {
        _engine.GetLog().Error("Ad simulation settings: cannot read '" + pathOrNone + "': " + error);
        return false;
    }
    nlohmann::json file = std::move(*parsed);
    if (file.is_object()) {
        if (auto ads = file.find("ads"); ads != file.end() && ads->is_object() && ads->contains("simulation")) {
            // The json assignment takes its argument by value, so the nested part is copied before
            // the document around it is replaced.
            file = (*ads)["simulation"];
        }
    }
    Configure(file);
    return true;
}

MainAdNetwork& AdSimulation::MainNetwork() { return *_main; }
SecondAdNetwork& AdSimulation::SecondNetwork() { return *_second; }

std::optional<AdSimulation::ShowingAdvert> AdSimulation::ShowingAd() const {
    if (!_showing) return std::nullopt;
    ShowingAdvert what = _showing->what;
    // The closing time may already have passed before Update ends the advert, hence the floor at
    // 0.
    what.secondsLeft = std::max(0.0, _showing->closeAt - _engine.GetClock().UnscaledTime());
    return what;
}

bool AdSimulation::IsBannerVisible(BannerSize size) const { return _main->IsBannerVisible(size); }

std::vector<AdSimulation::VisibleBanner> AdSimulation::VisibleBanners() const {
    std::vector<VisibleBanner> shown;
    _main->ForEachVisibleBanner([&](const BannerView& banner) { shown.push_back({banner.Size(), banner.Position()}); });
    return shown;
}

// Ends the advert early. The slot empties at once, but the callback, told false for not watched to
// the end, and the unpausing wait for a later Update.
bool AdSimulation::CloseShowing() {
    if (!_showing) return false;
    auto onClose = std::move(_showing->onClose);
    _showing.reset();
    Schedule(0, [this, onClose = std::move(onClose)] {
        if (onClose) onClose(false);
        _engine.SetApplicationPaused(false);
    });
    return true;
}

// Records the current frame so that even a delay of 0 waits: an event queued in frame 10 runs in
// frame 11 at the earliest. Negative delays count as 0.
void AdSimulation::Schedule(double delaySeconds, std::function<void()> event) {
    _pending.push_back({_engine.GetClock().UnscaledTime() + std::max(0.0, delaySeconds),
                        _engine.GetClock().FrameCount(), _nextOrder++, std::move(event)});
}

void AdSimulation::Update() {
    // The small margin keeps rounding from holding back an event by a frame.
    const double now = _engine.GetClock().UnscaledTime() + 1e-9;
    const long frame = _engine.GetClock().FrameCount();
    // Events scheduled by the handlers below wait for a later frame.
    std::vector<Pending> due;
    // Due events leave the queue before any runs, since a handler may call Schedule and so change
    // _pending.
    for (auto it = _pending.begin(); it != _pending.end();) {
        if (it->due <= now && it->frame < frame) {
            due.push_back(std::move(*it));
            it = _pending.erase(it);
        } else {
            ++it;
        }
    }
    // std::sort does not keep equal elements in order, so events with the same due time are
    // separated by their order of scheduling.
    std::sort(due.begin(), due.end(), [](const Pending& a, const Pending& b) {
        return a.due != b.due ? a.due < b.due : a.order < b.order;
    });
    for (auto& pending : due) pending.event();
    if (_showing && _showing->closeAt <= now) FinishShowing(true);
}

// Needs a showing advert. The slot is emptied before the callback runs, so the callback already
// sees none showing.
void AdSimulation::FinishShowing(bool watchedToEnd) {
    auto onClose = std::move(_showing->onClose);
    _showing.reset();
    if (onClose) onClose(watchedToEnd);
    _engine.SetApplicationPaused(false);
}

// While an advert is up this returns false, changes nothing and drops onClose uncalled. Started at
// 12.0 with a duration of 5, an advert closes at the first Update from 17.0 on.
bool AdSimulation::BeginShowing(ShowingAdvert what, double duration, std::function<void(bool)> onClose) {
    if (_showing) return false;
    _showing = Showing{std::move(what), _engine.GetClock().UnscaledTime() + duration, std::move(onClose)};
    _engine.SetApplicationPaused(true);
    return true;
}

// No-fill mode wins and does not advance the sequence; then come the scripted entries, then fill.
// With ["failed:3", "loaded"] the first load fails with code 3, the second succeeds, and the third
// depends on fill.
AdSimSettings::Outcome AdSimulation::NextLoadOutcome(const std::string& network, const std::string& adUnitId) {
    AdSimSettings::Unit unit = _settings.UnitSettings(network, adUnitId);
    if (_settings.NoFill()) return {false, unit.failCode};
    size_t& index = _loadCounters[network + '\n' + adUnitId];
    if (index < unit.sequence.size()) return unit.sequence[index++];
    if (unit.fill >= 1.0) return {true, 0};
    if (unit.fill <= 0.0) return {false, unit.failCode};
    // Drawn only here, so a configuration that always fills leaves the game's draws untouched.
    bool filled = _engine.GetRandom().Value() < unit.fill;
    return filled ? AdSimSettings::Outcome{true, 0} : AdSimSettings::Outcome{false, unit.failCode};
}

// No-fill mode is not consulted here, as it concerns loads only.
AdSimSettings::Outcome AdSimulation::NextShowOutcome(const std::string& network, const std::string& adUnitId) {
    AdSimSettings::Unit unit = _settings.UnitSettings(network, adUnitId);
    size_t& index = _showCounters[network + '\n' + adUnitId];
    if (index < unit.showSequence.size()) return unit.showSequence[index++];
    return {true, 0};
}

double AdSimulation::DrawLoadLatency(const AdSimSettings::Unit& unit) {
    if (unit.loadLatencyMax <= unit.loadLatencyMin) return unit.loadLatencyMin;
    return _engine.GetRandom().Range(static_cast<float>(unit.loadLatencyMin), static_cast<float>(unit.loadLatencyMax));
}

/*
 * Runs both advert formats through one set of load and show routines and reports results by
 * raising the format's events. Each unit keeps a ready and a loading flag per format. A successful
 * load sets ready, a show clears it, and the opening step draws the show outcome and asks the
 * shared simulation for the screen. Work is queued on the simulation with lambdas that hold this
 * object or its events, so the object must outlive what it queued.
 */
#include "platform/sim/SimSecondAdNetwork.h"

#include "platform/engine/Engine.h"
#include "platform/sim/AdSimulation.h"

namespace {
// Takes an int because the Format enum is private to the class; 0 is Interstitial, the enum's
// first value.
const char* FormatName(int format) { return format == 0 ? "INTER" : "REWARDED"; }
}  // namespace

void SimSecondAdNetwork::InitializeSdk() {
    if (_initialized || _initializing) return;
    if (_sdkKey.empty()) {
        _simulation.GetEngine().GetLog().Error("Second ad network: initialisation needs an SDK key");
        return;
    }
    const auto& network = _simulation.Settings().NetworkSettings(AdSimulation::SecondNetworkName);
    // Returns before _initializing is set, so a later call can try again if the setting has
    // changed.
    if (!network.initSucceeds) return;
    _initializing = true;
    _simulation.Schedule(network.initDelay, [this] {
        _initializing = false;
        _initialized = true;
        OnSdkInitialized.Raise();
    });
}

SecondAdInfo SimSecondAdNetwork::Info(Format format, const std::string& adUnitId, const std::string& placement) const {
    // The reported network name comes from the unit's settings, not from the name used to look
    // them up.
    auto unit = _simulation.Settings().UnitSettings(AdSimulation::SecondNetworkName, adUnitId);
    return {unit.networkName, adUnitId, FormatName(format), unit.revenue, placement};
}

void SimSecondAdNetwork::Load(Format format, const std::string& adUnitId) {
    auto& failed = format == Interstitial ? OnInterstitialLoadFailed : OnRewardedAdLoadFailed;
    if (!_initialized) {
        // The failure goes through the schedule, as later results do, rather than being raised
        // inside the caller's Load.
        _simulation.Schedule(0, [&failed, adUnitId] { failed.Raise(adUnitId, ErrorNotInitialized); });
        return;
    }
    UnitState& state = _units[format][adUnitId];
    if (state.loading) return;
    state.loading = true;
    auto unit = _simulation.Settings().UnitSettings(AdSimulation::SecondNetworkName, adUnitId);
    // The outcome is drawn when the load starts, so units loading side by side get outcomes in
    // request order, whatever their latencies.
    auto outcome = _simulation.NextLoadOutcome(AdSimulation::SecondNetworkName, adUnitId);
    _simulation.Schedule(_simulation.DrawLoadLatency(unit), [this, format, adUnitId, outcome] {
        UnitState& state = _units[format][adUnitId];
        // Cleared before the events are raised, so a handler can start the next load at once. A
        // failed load leaves ready as it was.
        state.loading = false;
        if (outcome.success) {
            state.ready = true;
            auto& loaded = format == Interstitial ? OnInterstitialLoaded : OnRewardedAdLoaded;
            loaded.Raise(adUnitId, Info(format, adUnitId, ""));
        } else {
            auto& failed = format == Interstitial ? OnInterstitialLoadFailed : OnRewardedAdLoadFailed;
            failed.Raise(adUnitId, outcome.code);
        }
    });
}

bool SimSecondAdNetwork::IsReady(Format format, const std::string& adUnitId) const {
    auto it = _units[format].find(adUnitId);
    return it != _units[format].end() && it->second.ready;
}

void SimSecondAdNetwork::Show(Format format, const std::string& adUnitId, const std::string& placement) {
    auto& displayFailed = format == Interstitial ? OnInterstitialDisplayFailed : OnRewardedAdDisplayFailed;
    if (!IsReady(format, adUnitId)) {
        _simulation.Schedule(0, [&displayFailed, adUnitId] { displayFailed.Raise(adUnitId, ErrorAdNotReady); });
        return;
    }
    // Cleared here rather than in Open, so a second Show queued before the first opens gets
    // ErrorAdNotReady. A failed Open does not set it back: the unit needs a new load.
    _units[format][adUnitId].ready = false;
    _simulation.Schedule(0, [this, format, adUnitId, placement] { Open(format, adUnitId, placement); });
}

void SimSecondAdNetwork::Open(Format format, const std::string& adUnitId, const std::string& placement) {
    const bool rewarded = format == Rewarded;
    auto& displayFailed = rewarded ? OnRewardedAdDisplayFailed : OnInterstitialDisplayFailed;
    auto outcome = _simulation.NextShowOutcome(AdSimulation::SecondNetworkName, adUnitId);
    if (!outcome.success) {
        displayFailed.Raise(adUnitId, outcome.code);
        return;
    }
    auto unit = _simulation.Settings().UnitSettings(AdSimulation::SecondNetworkName, adUnitId);
    SecondAdInfo info = Info(format, adUnitId, placement);
    SecondAdReward reward{unit.rewardType, unit.rewardAmount};
    bool began = _simulation.BeginShowing(
        {AdSimulation::SecondNetworkName, rewarded ? "rewarded" : "interstitial"}, unit.showDuration,
        [this, rewarded, adUnitId, info, reward](bool watchedToEnd) {
            // The reward is raised before the hidden event, and only when a rewarded advert was
            // watched to the end.
            if (rewarded && watchedToEnd) OnRewardedAdReceivedReward.Raise(adUnitId, reward, info);
            (rewarded ? OnRewardedAdHidden : OnInterstitialHidden).Raise(adUnitId, info);
        });
    // Something else already covers the game, so no displayed, paid or clicked event follows.
    if (!began) {
        displayFailed.Raise(adUnitId, ErrorAlreadyShowing);
        return;
    }
    (rewarded ? OnRewardedAdDisplayed : OnInterstitialDisplayed).Raise(adUnitId, info);
    (rewarded ? OnRewardedAdRevenuePaid : OnInterstitialRevenuePaid).Raise(adUnitId, info);
    if (unit.clicks) (rewarded ? OnRewardedAdClicked : OnInterstitialClicked).Raise(adUnitId, info);
}

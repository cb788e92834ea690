/*
 * Plays the main ad network on top of the shared simulation. A load draws its outcome and latency
 * at once and schedules the answer. A full-screen advert is created only when its load succeeds;
 * showing it schedules Open, which draws a show outcome, claims the single full-screen slot and
 * raises the events. Banners are created before they load, belong to the caller, and are tracked
 * through weak pointers so that the network can report the visible ones.
 */
#include "platform/sim/SimMainAdNetwork.h"

#include <cmath>

#include "platform/engine/Engine.h"
#include "platform/sim/AdSimulation.h"

namespace {

AdError LoadError(int code) { return {code, "No ad to show (simulated, code " + std::to_string(code) + ")"}; }

// Revenue is given in millionths of the currency unit: 0.0125 becomes 12500. Rounding keeps a
// product such as 12499.999 from being cut to 12499.
AdValue PaidValue(const AdSimSettings::Unit& unit) {
    return {static_cast<int64_t>(std::llround(unit.revenue * 1e6)), unit.currency};
}

// Visible means loaded, not hidden and not destroyed. Hide also works before the load has
// finished: the advert then arrives unseen and appears at Show.
class SimBannerView : public BannerView, public std::enable_shared_from_this<SimBannerView> {
public:
    SimBannerView(AdSimulation& simulation, std::string adUnitId, BannerSize size, AdPosition position)
        : _simulation(simulation), _adUnitId(std::move(adUnitId)), _size(size), _position(position) {}

    const std::string& AdUnitId() const override { return _adUnitId; }
    BannerSize Size() const override { return _size; }
    AdPosition Position() const override { return _position; }

    void Load(const AdRequest&) override {
        if (_destroyed) return;
        // Settings and outcome are taken at the call, so a later Configure does not alter a load
        // under way, and a sequence of outcomes follows the order of the Load calls rather than of
        // their latencies.
        auto unit = _simulation.Settings().UnitSettings(AdSimulation::MainNetworkName, _adUnitId);
        auto outcome = _simulation.NextLoadOutcome(AdSimulation::MainNetworkName, _adUnitId);
        // Weak, so a pending load does not keep a dropped banner alive; its answer is then
        // discarded.
        std::weak_ptr<SimBannerView> weak = weak_from_this();
        _simulation.Schedule(_simulation.DrawLoadLatency(unit), [weak, unit, outcome] {
            auto self = weak.lock();
            if (!self || self->_destroyed) return;
            if (!outcome.success) {
                // A view that had loaded keeps its advert.
                self->OnAdFailedToLoad.Raise(LoadError(outcome.code));
                return;
            }
            // Set before the event, so a handler that asks IsLoaded gets true.
            self->_loaded = true;
            self->OnAdLoaded.Raise();
            self->OnAdPaid.Raise(PaidValue(unit));
        });
    }
    void Show() override { _hidden = false; }
    void Hide() override { _hidden = true; }
    void Destroy() override { _destroyed = true; }
    bool IsLoaded() const override { return _loaded && !_destroyed; }
    bool IsVisible() const override { return IsLoaded() && !_hidden; }

private:
    AdSimulation& _simulation;
    std::string _adUnitId;
    BannerSize _size;
    AdPosition _position;
    bool _loaded = false;
    bool _hidden = false;
    bool _destroyed = false;
};

// The show logic common to the three full-screen formats. An instance starts out loaded, because
// it is made only by a successful load, and it serves one show: success, failure or a lost slot
// all use it up.
template <class Interface>
class SimFullScreenAd : public Interface, public std::enable_shared_from_this<SimFullScreenAd<Interface>> {
public:
    SimFullScreenAd(AdSimulation& simulation, std::string adUnitId, std::string format)
        : _simulation(simulation), _adUnitId(std::move(adUnitId)), _format(std::move(format)),
          _unit(simulation.Settings().UnitSettings(AdSimulation::MainNetworkName, _adUnitId)) {}

    const std::string& AdUnitId() const override { return _adUnitId; }
    bool CanShowAd() const override { return _loaded && !_destroyed; }
    void Destroy() override { _destroyed = true; }

protected:
    void StartShow(std::function<void(const AdReward&)> onEarned) {
        // A strong pointer, unlike the banner's: the advert lives until its events are delivered
        // even if the game drops it. This requires the object to be owned by a shared_ptr,
        // otherwise shared_from_this throws.
        auto self = this->shared_from_this();
        if (!CanShowAd() || _showing) {
            _simulation.Schedule(0, [self] {
                if (!self->_destroyed) self->OnAdFullScreenContentFailed.Raise({FullScreenAd::ErrorAdNotReady, "The ad is not ready."});
            });
            return;
        }
        // An advert is shown once; a rewarded one, like the real one, still reads loaded until it closes.
        if (_loadedUntilClosed) {
            _showing = true;
        } else {
            _loaded = false;
        }
        _simulation.Schedule(0, [self, onEarned = std::move(onEarned)] { self->Open(onEarned); });
    }

    AdReward Earned() const { return {_unit.rewardType, static_cast<double>(_unit.rewardAmount)}; }
    // When true, the advert reads as loaded while it shows, and _showing is what turns away a
    // second Show.
    bool _loadedUntilClosed = false;

private:
    void Open(std::function<void(const AdReward&)> onEarned) {
        // Destroyed between Show and this event: nothing is raised and no show outcome is drawn
        // from the sequence.
        if (_destroyed) return;
        auto outcome = _simulation.NextShowOutcome(AdSimulation::MainNetworkName, _adUnitId);
        if (!outcome.success) {
            // The state changes before the event, so a handler already sees CanShowAd as false and
            // can load a replacement.
            Spent();
            this->OnAdFullScreenContentFailed.Raise({outcome.code, "The ad failed to show (simulated)."});
            return;
        }
        auto self = this->shared_from_this();
        bool began = _simulation.BeginShowing({AdSimulation::MainNetworkName, _format}, _unit.showDuration,
                                              [self, onEarned](bool watchedToEnd) {
                                                  // An advert destroyed while on screen still covers
                                                  // the game until it closes, but then gives no reward
                                                  // and raises no close event.
                                                  if (self->_destroyed) return;
                                                  self->Spent();
                                                  // The reward comes before the closed event, so a
                                                  // close handler can already act on it. Closing early
                                                  // passes false and skips it.
                                                  if (watchedToEnd && onEarned) onEarned(self->Earned());
                                                  self->OnAdFullScreenContentClosed.Raise();
                                              });
        // The slot is shared with the second network, so this can happen when no advert of this
        // network is showing.
        if (!began) {
            Spent();
            this->OnAdFullScreenContentFailed.Raise({FullScreenAd::ErrorAnotherAdShowing, "Another ad is showing."});
            return;
        }
        this->OnAdFullScreenContentOpened.Raise();
        this->OnAdImpressionRecorded.Raise();
        this->OnAdPaid.Raise(PaidValue(_unit));
        if (_unit.clicks) this->OnAdClicked.Raise();
    }

    void Spent() {
        _loaded = false;
        _showing = false;
    }

    AdSimulation& _simulation;
    std::string _adUnitId;
    std::string _format;
    // A copy taken at creation, so a later Configure does not change this advert. It must stay
    // declared after _adUnitId, which its initializer reads.
    AdSimSettings::Unit _unit;
    bool _loaded = true;
    bool _showing = false;
    bool _destroyed = false;
};

class SimInterstitialAd : public SimFullScreenAd<InterstitialAd> {
public:
    using SimFullScreenAd::SimFullScreenAd;
    void Show() override { StartShow(nullptr); }
};

class SimAppOpenAd : public SimFullScreenAd<AppOpenAd> {
public:
    using SimFullScreenAd::SimFullScreenAd;
    void Show() override { StartShow(nullptr); }
};

class SimRewardedAd : public SimFullScreenAd<RewardedAd> {
public:
    SimRewardedAd(AdSimulation& simulation, std::string adUnitId, std::string format)
        : SimFullScreenAd(simulation, std::move(adUnitId), std::move(format)) {
        _loadedUntilClosed = true;
    }
    void Show(std::function<void(const AdReward&)> onEarned) override { StartShow(std::move(onEarned)); }
    AdReward Reward() const override { return Earned(); }
};

}  // namespace

// When the settings make initialisation fail, done is not called at all, so a caller cannot count
// on an answer.
void SimMainAdNetwork::Initialize(std::function<void(const AdInitializationStatus&)> done) {
    const auto& network = _simulation.Settings().NetworkSettings(AdSimulation::MainNetworkName);
    if (!network.initSucceeds) return;  // like a device that never reaches the network
    // Capturing this is sound because the simulation owns both this network and the queue of
    // events.
    _simulation.Schedule(network.initDelay, [this, done = std::move(done)] {
        _initialized = true;
        if (done) done({true, "simulated"});
    });
}

std::shared_ptr<BannerView> SimMainAdNetwork::CreateBannerView(const std::string& adUnitId, BannerSize size,
                                                               AdPosition position) {
    auto view = std::make_shared<SimBannerView>(_simulation, adUnitId, size, position);
    // Swept whenever a banner is added, so dropped ones do not pile up.
    std::erase_if(_banners, [](const std::weak_ptr<BannerView>& banner) { return banner.expired(); });
    _banners.push_back(view);
    return view;
}

// Ad is the interface the caller receives and Made the class built for it. The callback gets
// either an advert and no error, or null and an error.
template <class Ad, class Made>
void SimMainAdNetwork::LoadFullScreen(const std::string& adUnitId, const char* format, LoadCallback<Ad> done) {
    auto unit = _simulation.Settings().UnitSettings(AdSimulation::MainNetworkName, adUnitId);
    auto outcome = _simulation.NextLoadOutcome(AdSimulation::MainNetworkName, adUnitId);
    // A separate reference lets the event capture the simulation without capturing this.
    AdSimulation& simulation = _simulation;
    _simulation.Schedule(_simulation.DrawLoadLatency(unit),
                         [&simulation, adUnitId, format = std::string(format), outcome, done = std::move(done)] {
                             if (!done) return;
                             if (outcome.success) done(std::make_shared<Made>(simulation, adUnitId, format), std::nullopt);
                             else done(nullptr, LoadError(outcome.code));
                         });
}

void SimMainAdNetwork::LoadInterstitial(const std::string& adUnitId, const AdRequest&, LoadCallback<InterstitialAd> done) {
    LoadFullScreen<InterstitialAd, SimInterstitialAd>(adUnitId, "interstitial", std::move(done));
}

void SimMainAdNetwork::LoadRewarded(const std::string& adUnitId, const AdRequest&, LoadCallback<RewardedAd> done) {
    LoadFullScreen<RewardedAd, SimRewardedAd>(adUnitId, "rewarded", std::move(done));
}

void SimMainAdNetwork::LoadAppOpen(const std::string& adUnitId, ScreenOrientation, const AdRequest&,
                                   LoadCallback<AppOpenAd> done) {
    LoadFullScreen<AppOpenAd, SimAppOpenAd>(adUnitId, "appOpen", std::move(done));
}

void SimMainAdNetwork::RunOnMainThread(std::function<void()> work) {
    _simulation.GetEngine().MainThread().Post(std::move(work));
}

// The visitor must not create banners, as CreateBannerView changes the list being walked. The
// locked pointer keeps each banner alive during its visit.
void SimMainAdNetwork::ForEachVisibleBanner(const std::function<void(const BannerView&)>& visit) const {
    for (auto& weak : _banners) {
        auto banner = weak.lock();
        if (banner && banner->IsVisible()) visit(*banner);
    }
}

bool SimMainAdNetwork::IsBannerVisible(BannerSize size) const {
    for (auto& weak : _banners) {
        auto banner = weak.lock();
        if (banner && banner->Size() == size && banner->IsVisible()) return true;
    }
    return false;
}

#pragma once
// The simulated main ad network (see AdSimulation for timing and the settings it follows).
// Initialisation completes after the network's initDelay (never when initSucceeds is false); loads
// finish after the unit's latency with the next outcome of the unit; banners report one paid
// impression per successful load; a shown advert covers the game for the unit's showDuration.
#include <functional>
#include <memory>
#include <vector>

#include "platform/sdk/MainAdNetwork.h"

class AdSimulation;

class SimMainAdNetwork : public MainAdNetwork {
public:
    explicit SimMainAdNetwork(AdSimulation& simulation) : _simulation(simulation) {}

    void Initialize(std::function<void(const AdInitializationStatus&)> done) override;
    bool IsInitialized() const override { return _initialized; }
    void SetRequestConfiguration(const RequestConfiguration& configuration) override { _configuration = configuration; }
    const RequestConfiguration& GetRequestConfiguration() const override { return _configuration; }

    std::shared_ptr<BannerView> CreateBannerView(const std::string& adUnitId, BannerSize size,
                                                 AdPosition position) override;
    void LoadInterstitial(const std::string& adUnitId, const AdRequest& request,
                          LoadCallback<InterstitialAd> done) override;
    void LoadRewarded(const std::string& adUnitId, const AdRequest& request, LoadCallback<RewardedAd> done) override;
    void LoadAppOpen(const std::string& adUnitId, ScreenOrientation orientation, const AdRequest& request,
                     LoadCallback<AppOpenAd> done) override;

    void RunOnMainThread(std::function<void()> work) override;

    // Some live view of that size is visible.
    bool IsBannerVisible(BannerSize size) const;
    void ForEachVisibleBanner(const std::function<void(const BannerView&)>& visit) const;

private:
    template <class Ad, class Made>
    void LoadFullScreen(const std::string& adUnitId, const char* format, LoadCallback<Ad> done);

    AdSimulation& _simulation;
    RequestConfiguration _configuration;
    bool _initialized = false;
    std::vector<std::weak_ptr<BannerView>> _banners;
};

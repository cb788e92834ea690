#pragma once
// The main ad network as the game sees it: initialisation, the request configuration, banner views,
// and loads of interstitial, rewarded and app-open adverts.
//
// Nothing calls back inside the call that caused it: completions and events come later and, on a
// device, off the main thread. Work that touches game state is handed to RunOnMainThread, which runs
// it on the main thread during the next frame.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/sdk/AppOpenAd.h"
#include "platform/sdk/BannerView.h"
#include "platform/sdk/InterstitialAd.h"
#include "platform/sdk/MainAdTypes.h"
#include "platform/sdk/RewardedAd.h"

class MainAdNetwork {
public:
    // Exactly one of the two is set.
    template <class Ad>
    using LoadCallback = std::function<void(std::shared_ptr<Ad> ad, std::optional<AdError> error)>;

    virtual ~MainAdNetwork() = default;

    virtual void Initialize(std::function<void(const AdInitializationStatus&)> done) = 0;
    virtual bool IsInitialized() const = 0;
    virtual void SetRequestConfiguration(const RequestConfiguration& configuration) = 0;
    virtual const RequestConfiguration& GetRequestConfiguration() const = 0;

    virtual std::shared_ptr<BannerView> CreateBannerView(const std::string& adUnitId, BannerSize size,
                                                         AdPosition position) = 0;
    virtual void LoadInterstitial(const std::string& adUnitId, const AdRequest& request,
                                  LoadCallback<InterstitialAd> done) = 0;
    virtual void LoadRewarded(const std::string& adUnitId, const AdRequest& request,
                              LoadCallback<RewardedAd> done) = 0;
    virtual void LoadAppOpen(const std::string& adUnitId, ScreenOrientation orientation, const AdRequest& request,
                             LoadCallback<AppOpenAd> done) = 0;

    virtual void RunOnMainThread(std::function<void()> work) = 0;
};

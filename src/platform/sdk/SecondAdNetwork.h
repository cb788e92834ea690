#pragma once
// The second ad network as the game sees it: an SDK key, initialisation, and interstitial and
// rewarded adverts addressed by ad unit identifier, with events per format.
//
// Nothing calls back inside the call that caused it; on a device events come off the main thread,
// so a handler that touches game state hands its work to the main-thread queue first.
#include <string>

#include "platform/base/Signal.h"

// What the network reports about one advert.
struct SecondAdInfo {
    std::string networkName;  // the network that served it
    std::string adUnitId;
    std::string formatName;
    double revenue = 0;       // currency units
    std::string placement;
};

struct SecondAdReward {
    std::string label;
    int amount = 0;
};

class SecondAdNetwork {
public:
    static constexpr int ErrorNotInitialized = -1;
    static constexpr int ErrorAdNotReady = -2;
    static constexpr int ErrorAlreadyShowing = -3;

    virtual ~SecondAdNetwork() = default;

    virtual void SetSdkKey(const std::string& sdkKey) = 0;
    virtual void InitializeSdk() = 0;
    virtual bool IsInitialized() const = 0;

    virtual void LoadInterstitial(const std::string& adUnitId) = 0;
    virtual bool IsInterstitialReady(const std::string& adUnitId) const = 0;
    virtual void ShowInterstitial(const std::string& adUnitId, const std::string& placement = "") = 0;

    virtual void LoadRewardedAd(const std::string& adUnitId) = 0;
    virtual bool IsRewardedAdReady(const std::string& adUnitId) const = 0;
    virtual void ShowRewardedAd(const std::string& adUnitId, const std::string& placement = "") = 0;

    Signal<> OnSdkInitialized;

    Signal<const std::string&, const SecondAdInfo&> OnInterstitialLoaded;
    Signal<const std::string&, int> OnInterstitialLoadFailed;
    Signal<const std::string&, const SecondAdInfo&> OnInterstitialDisplayed;
    Signal<const std::string&, int> OnInterstitialDisplayFailed;
    Signal<const std::string&, const SecondAdInfo&> OnInterstitialHidden;
    Signal<const std::string&, const SecondAdInfo&> OnInterstitialClicked;
    Signal<const std::string&, const SecondAdInfo&> OnInterstitialRevenuePaid;

    Signal<const std::string&, const SecondAdInfo&> OnRewardedAdLoaded;
    Signal<const std::string&, int> OnRewardedAdLoadFailed;
    Signal<const std::string&, const SecondAdInfo&> OnRewardedAdDisplayed;
    Signal<const std::string&, int> OnRewardedAdDisplayFailed;
    Signal<const std::string&, const SecondAdInfo&> OnRewardedAdHidden;
    Signal<const std::string&, const SecondAdInfo&> OnRewardedAdClicked;
    // Only when the advert was watched to its end, before OnRewardedAdHidden.
    Signal<const std::string&, const SecondAdReward&, const SecondAdInfo&> OnRewardedAdReceivedReward;
    Signal<const std::string&, const SecondAdInfo&> OnRewardedAdRevenuePaid;

    // The game makes no banners on this network; these never fire but may be subscribed to.
    Signal<const std::string&, const SecondAdInfo&> OnBannerRevenuePaid;
    Signal<const std::string&, const SecondAdInfo&> OnMRecRevenuePaid;
};

#pragma once
// Drives the main ad network: the standard and rectangle banners asked for by name, four
// interstitial tiers loaded as a waterfall (Custom, High, Medium, All), and the rewarded advert.
// Every network callback is brought onto the main thread before it touches game state.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/InstanceSlot.h"
#include "platform/reflect/Registry.h"
#include "platform/scene/Component.h"
#include "platform/sdk/BannerView.h"
#include "platform/sdk/InterstitialAd.h"
#include "platform/sdk/MainAdTypes.h"
#include "platform/sdk/RewardedAd.h"

class MainAdNetwork;

class AdmobManager : public Component {
public:
    static constexpr InstanceSlot<AdmobManager> Instance{};

    // Ad unit ids and test devices; the "ads" settings fill the ones left empty.
    std::string bannerID;
    std::string rectBannerID;
    std::string interstitialID_All;
    std::string interstitialID_Medium;
    std::string interstitialID_High;
    std::string interstitialID_Custom;
    std::string rewardedAdID;
    std::vector<std::string> testDeviceIDs;
    AdPosition bannerPosition = AdPosition::Bottom;
    AdPosition rectBannerPosition = AdPosition::TopLeft;

    void ShowBanner(const std::string& bannerName);
    void HideBanner();
    void HideRectBanner();
    bool IsBannerReady() const { return _banner != nullptr; }
    void ShowInterstitial();
    bool IsInterstitialReady() const;
    void ShowRewardedAd();
    bool IsRewardedAdReady() const { return _rewardedAd && _rewardedAd->CanShowAd(); }
    bool IsInitialized() const { return _isAdmobInitialized; }

    void OnCreated() override;
    void OnDestroyed() override;

    static void Describe(TypeBuilder<AdmobManager>& type);

private:
    enum Tier { Custom, High, Medium, All, TierCount };

    MainAdNetwork& Network() const;
    void Initialized();
    void ShowStandardBanner();
    void ShowRectangleBanner();
    void CreateInterstitial(int tier);
    void LoadInterstitial(int tier);
    void InterstitialLoadFailed(int tier);
    void CreateRewarded();
    void LoadRewarded();
    void SubscribeRewarded(RewardedAd& advert);
    void SubscribeInterstitial(int tier, InterstitialAd& advert);
    void SendPaidImpression(const std::string& adUnitName, const std::string& adFormat, const AdValue& value);
    const std::string& TierAdUnitId(int tier) const;

    std::shared_ptr<RewardedAd> _rewardedAd;
    std::shared_ptr<BannerView> _banner;
    std::shared_ptr<BannerView> _rectBanner;
    std::shared_ptr<InterstitialAd> _interstitialAll;
    std::shared_ptr<InterstitialAd> _interstitialMedium;
    std::shared_ptr<InterstitialAd> _interstitialHigh;
    std::shared_ptr<InterstitialAd> _interstitialCustom;
    bool _isAdmobInitialized = false;
    bool _isRectBannerReady = false;
    // A tier's create step has run: later loads reuse it.
    std::array<bool, TierCount> _tierCreated{};

    std::shared_ptr<InterstitialAd>& TierAd(int tier);
    const std::shared_ptr<InterstitialAd>& TierAd(int tier) const;
};

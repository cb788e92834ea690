#pragma once
// Drives the second ad network: keeps one interstitial and one rewarded advert loaded, retrying a
// failed load after 2^attempt seconds of game time, and shows them when AdsCaller asks.
#include <string>

#include "platform/engine/InstanceSlot.h"
#include "platform/reflect/Registry.h"
#include "platform/scene/Component.h"

class SecondAdNetwork;
struct SecondAdInfo;

class AdsManager : public Component {
public:
    static constexpr InstanceSlot<AdsManager, SecondInstance::Ignored> Instance{};
    // Retry delays stop growing here (2^30 s is decades) so the count can never overflow them.
    static constexpr int MaxRetryExponent = 30;

    // Account values; the "ads" settings fill the ones left empty.
    std::string NetworkSdkKey;
    std::string InterstitialAdUnitId;
    std::string RewardedAdUnitId;
    std::string BannerAdUnitId;
    std::string MRecAdUnitId;
    bool isBannerShowing = false;
    bool isMRecShowing = false;
    int interstitialRetryAttempt = 0;
    int rewardedRetryAttempt = 0;

    bool IsInterstitialReady() const;
    void ShowInterstitial();
    bool IsRewardedAdReady() const;
    void ShowRewardedAd();
    void LoadInterstitial();
    void LoadRewardedAd();

    // Seconds before the next load after `attempt` consecutive failures.
    static float RetryDelay(int attempt);

    void OnCreated() override;
    void OnFirstFrame() override;
    void OnDestroyed() override;

    static void Describe(TypeBuilder<AdsManager>& type);

private:
    SecondAdNetwork& Network() const;
    void Initialized();
    void InitializeInterstitialAds();
    void InitializeRewardedAds();
    void OnAdRevenuePaid(const SecondAdInfo& info);

    std::string _platformName;
};

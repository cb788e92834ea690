/*
 * Keeps one interstitial and one rewarded advert loaded from the second ad network and shows them
 * on request. OnFirstFrame starts the SDK, and Initialized then attaches the handlers and asks for
 * the first adverts. From there the events drive the cycle: a hidden advert or a failed display
 * loads again at once, while a failed load waits for a delay that grows with each failure in a
 * row. The handlers post their work to the main thread, where the manager is looked up again and
 * the work is dropped if it is gone.
 */
#include "services/AdsManager.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "platform/content/FieldCodec.h"
#include "platform/engine/Engine.h"
#include "platform/base/Log.h"
#include "platform/scene/SceneManager.h"
#include "platform/sdk/AppAnalytics.h"
#include "platform/sdk/GameAnalytics.h"
#include "platform/sdk/SecondAdNetwork.h"
#include "services/AdSettings.h"
#include "services/AppOpenAdManager.h"
#include "services/Callbacks.h"

namespace {
// Stops at the largest int, because overflowing a signed integer is undefined. RetryDelay caps the
// attempt anyway, so a stuck counter does not change the delay.
void CountFailure(int& attempt) {
    if (attempt < std::numeric_limits<int>::max()) ++attempt;
}
}  // namespace

// Gives 2 to the power of attempt, in seconds: attempt 1 waits 2 and attempt 2 waits 4, until
// MaxRetryExponent caps the growth. Negative attempts count as 0 and give 1 second.
float AdsManager::RetryDelay(int attempt) {
    return static_cast<float>(std::ldexp(1.0, std::clamp(attempt, 0, MaxRetryExponent)));
}

SecondAdNetwork& AdsManager::Network() const { return GetEngine().SecondAdNetworkService(); }

// Only fills in the ids and the platform name; the network is left alone until OnFirstFrame, which
// needs the key read here.
void AdsManager::OnCreated() {
    Instance.Activate(this);
    GetEngine().Scenes().MakePersistent(&Node());
    Engine& engine = GetEngine();
    AdSettings::FillIfEmpty(engine, NetworkSdkKey, {"satchel", "sdkKey"});
    AdSettings::FillIfEmpty(engine, InterstitialAdUnitId, {"satchel", "interstitialId"});
    AdSettings::FillIfEmpty(engine, RewardedAdUnitId, {"satchel", "rewardedId"});
    AdSettings::FillIfEmpty(engine, BannerAdUnitId, {"satchel", "bannerId"});
    AdSettings::FillIfEmpty(engine, MRecAdUnitId, {"satchel", "mrecId"});
    _platformName = AdSettings::Text(engine, {"satchel", "platformName"});
}

void AdsManager::OnDestroyed() {
    Instance.Release(this);
}

// The handler is added and the key set before InitializeSdk, so the SDK starts with its key and
// its initialized event finds a listener.
void AdsManager::OnFirstFrame() {
    Ref<AdsManager> self(this);
    Engine& engine = GetEngine();
    SecondAdNetwork& network = Network();
    network.OnSdkInitialized.Add([self, &engine] {
        engine.MainThread().Post([self] {
            if (AdsManager* manager = self.Get()) manager->Initialized();
        });
    });
    network.SetSdkKey(NetworkSdkKey);
    network.InitializeSdk();
}

// Must run once per manager, since a second run would add every handler again and each event would
// then be handled twice. The revenue handlers go in before the two calls that start loading.
void AdsManager::Initialized() {
    Debug::Log("MAX SDK Initialized");
    Ref<AdsManager> self(this);
    Engine& engine = GetEngine();
    SecondAdNetwork& network = Network();
    // One lambda serves all four formats, because info itself carries the unit id and format name.
    // It is copied into the job, as the handler's reference need not outlive the call.
    auto paid = [self, &engine](const std::string&, const SecondAdInfo& info) {
        engine.MainThread().Post([self, info] {
            if (AdsManager* manager = self.Get()) manager->OnAdRevenuePaid(info);
        });
    };
    network.OnInterstitialRevenuePaid.Add(paid);
    network.OnRewardedAdRevenuePaid.Add(paid);
    network.OnBannerRevenuePaid.Add(paid);
    network.OnMRecRevenuePaid.Add(paid);
    InitializeInterstitialAds();
    InitializeRewardedAds();
}

// Interstitial

void AdsManager::InitializeInterstitialAds() {
    Ref<AdsManager> self(this);
    Engine& engine = GetEngine();
    SecondAdNetwork& network = Network();
    network.OnInterstitialLoaded.Add([self, &engine](const std::string&, const SecondAdInfo&) {
        engine.MainThread().Post([self] {
            AdsManager* manager = self.Get();
            if (!manager) return;
            Debug::Log("Interstitial loaded");
            // A success ends the run of failures, so the next failed load starts again from the
            // shortest delay.
            manager->interstitialRetryAttempt = 0;
        });
    });
    network.OnInterstitialLoadFailed.Add([self, &engine](const std::string& adUnitId, int code) {
        engine.MainThread().Post([self, adUnitId, code] {
            AdsManager* manager = self.Get();
            if (!manager) return;
            Debug::Log(adUnitId + "InterstitialAdUnitId");
            Debug::Log("Interstitial failed to load with error code: " + std::to_string(code));
            // Counting comes before computing the delay, so the first failure waits 2 seconds and
            // not 1.
            CountFailure(manager->interstitialRetryAttempt);
            manager->Invoke("LoadInterstitial", RetryDelay(manager->interstitialRetryAttempt));
        });
    });
    // A failed display asks for a new advert right away and leaves the retry counter alone, as
    // that counter tracks failed loads only.
    network.OnInterstitialDisplayFailed.Add([self, &engine](const std::string&, int code) {
        engine.MainThread().Post([self, code] {
            AdsManager* manager = self.Get();
            if (!manager) return;
            Debug::Log("Interstitial failed to display with error code: " + std::to_string(code));
            manager->LoadInterstitial();
        });
    });
    // Shown means the network says so, not that it was asked.
    network.OnInterstitialDisplayed.Add([self, &engine](const std::string&, const SecondAdInfo&) {
        engine.MainThread().Post([self] {
            if (AdsManager* manager = self.Get()) {
                manager->GetEngine().GameAnalyticsService().NewAdEvent(AdAction::Show, AdType::Interstitial, "MAX",
                                                                       "Interstitial_MAX");
            }
        });
    });
    network.OnInterstitialHidden.Add([self, &engine](const std::string&, const SecondAdInfo&) {
        engine.MainThread().Post([self] {
            AdsManager* manager = self.Get();
            if (!manager) return;
            Debug::Log("Interstitial dismissed");
            manager->LoadInterstitial();
        });
    });
    // The first load comes after the handlers are attached, so its result cannot be missed. The
    // rewarded setup below keeps the same order.
    LoadInterstitial();
}

void AdsManager::LoadInterstitial() { Network().LoadInterstitial(InterstitialAdUnitId); }

bool AdsManager::IsInterstitialReady() const { return Network().IsInterstitialReady(InterstitialAdUnitId); }

// Checks readiness itself, so a direct call with nothing loaded does nothing and leaves the advert
// flag unset. That check matters because the flag is raised before the network is asked to show.
void AdsManager::ShowInterstitial() {
    if (!IsInterstitialReady()) return;
    AppOpenAdManager::isInterstialAdPresent = true;
    Network().ShowInterstitial(InterstitialAdUnitId);
}

// Rewarded advert

void AdsManager::InitializeRewardedAds() {
    Ref<AdsManager> self(this);
    Engine& engine = GetEngine();
    SecondAdNetwork& network = Network();
    // Each handler does its work on the main thread.
    auto onMain = [self, &engine](void (*work)(AdsManager&)) {
        engine.MainThread().Post([self, work] {
            if (AdsManager* manager = self.Get()) work(*manager);
        });
    };
    network.OnRewardedAdLoaded.Add([onMain](const std::string&, const SecondAdInfo&) {
        onMain([](AdsManager& m) {
            Debug::Log("Rewarded ad loaded");
            m.rewardedRetryAttempt = 0;
        });
    });
    // Uses its own counter, so failing rewarded loads do not lengthen the wait for interstitials.
    network.OnRewardedAdLoadFailed.Add([self, &engine](const std::string&, int code) {
        engine.MainThread().Post([self, code] {
            AdsManager* manager = self.Get();
            if (!manager) return;
            Debug::Log("Rewarded ad failed to load with error code: " + std::to_string(code));
            CountFailure(manager->rewardedRetryAttempt);
            manager->Invoke("LoadRewardedAd", RetryDelay(manager->rewardedRetryAttempt));
        });
    });
    network.OnRewardedAdDisplayFailed.Add([self, &engine](const std::string&, int code) {
        engine.MainThread().Post([self, code] {
            AdsManager* manager = self.Get();
            if (!manager) return;
            Debug::Log("Rewarded ad failed to display with error code: " + std::to_string(code));
            manager->LoadRewardedAd();
        });
    });
    network.OnRewardedAdDisplayed.Add([onMain](const std::string&, const SecondAdInfo&) {
        onMain([](AdsManager& m) {
            // ShowRewardedAd has already raised this flag; here it is set again once the network
            // confirms the display.
            AppOpenAdManager::isInterstialAdPresent = true;
            Debug::Log("Rewarded ad displayed");
            m.GetEngine().GameAnalyticsService().NewAdEvent(AdAction::Show, AdType::RewardedVideo, "MAX", "Rewarded_MAX");
        });
    });
    network.OnRewardedAdClicked.Add([onMain](const std::string&, const SecondAdInfo&) {
        onMain([](AdsManager&) { Debug::Log("Rewarded ad clicked"); });
    });
    network.OnRewardedAdHidden.Add([onMain](const std::string&, const SecondAdInfo&) {
        onMain([](AdsManager& m) {
            Debug::Log("Rewarded ad dismissed");
            m.LoadRewardedAd();
        });
    });
    // The reward hangs on this event alone, and the hidden event only loads the next advert. The
    // amount and type are ignored: RewardedAdWatched is called without arguments.
    network.OnRewardedAdReceivedReward.Add([onMain](const std::string&, const SecondAdReward&, const SecondAdInfo&) {
        onMain([](AdsManager&) {
            Debug::Log("Rewarded ad received reward");
            Callbacks::RewardedAdWatched();
        });
    });
    LoadRewardedAd();
}

void AdsManager::LoadRewardedAd() { Network().LoadRewardedAd(RewardedAdUnitId); }

bool AdsManager::IsRewardedAdReady() const { return Network().IsRewardedAdReady(RewardedAdUnitId); }

// Same contract as ShowInterstitial: without a ready advert the call has no effect, and the caller
// is not told.
void AdsManager::ShowRewardedAd() {
    if (!IsRewardedAdReady()) return;
    AppOpenAdManager::isInterstialAdPresent = true;
    Network().ShowRewardedAd(RewardedAdUnitId);
}

// Only the platform name and currency are set on this side; the source, unit, format and revenue
// come from the event, so one method serves all four formats.
void AdsManager::OnAdRevenuePaid(const SecondAdInfo& info) {
    GetEngine().AppAnalyticsService().LogEvent(
        "ad_impression", std::vector<AnalyticsParameter>{{"ad_platform", _platformName},
                                                         {"ad_source", info.networkName},
                                                         {"ad_unit_name", info.adUnitId},
                                                         {"ad_format", info.formatName},
                                                         {"value", info.revenue},
                                                         {"currency", std::string("USD")}});
}

// "LoadInterstitial" and "LoadRewardedAd" are also the strings the failure handlers pass to
// Invoke, so a rename must cover both places or the delayed retries lose their target.
void AdsManager::Describe(TypeBuilder<AdsManager>& type) {
    type.Field("NetworkSdkKey", &AdsManager::NetworkSdkKey)
        .Field("InterstitialAdUnitId", &AdsManager::InterstitialAdUnitId)
        .Field("RewardedAdUnitId", &AdsManager::RewardedAdUnitId)
        .Field("BannerAdUnitId", &AdsManager::BannerAdUnitId)
        .Field("MRecAdUnitId", &AdsManager::MRecAdUnitId)
        .Op("ShowInterstitial", &AdsManager::ShowInterstitial)
        .Op("ShowRewardedAd", &AdsManager::ShowRewardedAd)
        .Op("LoadInterstitial", &AdsManager::LoadInterstitial)
        .Op("LoadRewardedAd", &AdsManager::LoadRewardedAd);
}

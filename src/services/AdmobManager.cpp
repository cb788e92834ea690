/*
 * Loads, shows and reports the adverts of one network: two kinds of banner, a chain of
 * interstitial tiers and a rewarded advert. OnCreated fills the ids and starts the network, and
 * Initialized then raises the flag that the interstitial and rewarded paths check before they load
 * or show. A finished load is stored in its slot and given event handlers, a show call takes it
 * from there, and its close event asks for the next one. Network events hop to the main thread and
 * look the manager up again there, so they do nothing once it is gone.
 */
#include "services/AdmobManager.h"

#include <sstream>

#include "economy/CurrencyCounter.h"
#include "platform/content/FieldCodec.h"
#include "platform/engine/Engine.h"
#include "platform/base/Log.h"
#include "platform/scene/SceneManager.h"
#include "platform/sdk/AppAnalytics.h"
#include "platform/sdk/GameAnalytics.h"
#include "platform/sdk/MainAdNetwork.h"
#include "services/AdSettings.h"
#include "services/AppOpenAdManager.h"
#include "services/Callbacks.h"
#include "services/FirebaseManager.h"

namespace {
// The members point at string literals, which live for the whole program, so a callback can
// capture just the tier number and look its texts up later.
struct TierText {
    const char* create;
    const char* load;
    const char* loaded;
    const char* opening;
    const char* failed;
    const char* closed;
    const char* paidUnitName;
    const char* placement;
    const char* eventName;
    const char* showLine;
};

// Indexed directly by the Tier enum, so the rows must stay in the order Custom (0), High (1),
// Medium (2), All (3). A new tier needs its row at the matching position, or Tiers[tier] reads the
// wrong row or runs past the end.
const TierText Tiers[] = {
    {"Admob RequestInterstitial", "Admob LoadInterstitial_Custom", "Admob _interstitialCustom AdLoaded event received:",
     "Admob _interstitialCustom Ad Opening event received:", "Admob _interstitialCustom Ad Failed event received:",
     "Admob _interstitialCustom Ad Closed event received:", "interstitial_Custom", "Interstitial_Custom",
     "Show_Interstitial_Admob_Interstitial_Custom", "Admob Show Custom ECPM_Interstitial_2"},
    {"Admob CreateInterstitial_High", "Admob LoadManualInterstitial", "Admob _interstitialHigh AdLoaded event received:",
     "Admob _interstitialHigh Ad Opening event received:", "Admob _interstitialHigh Ad Failed event received:",
     "Admob _interstitialHigh Ad Closed event received:", "interstitial_High", "Interstitial_High",
     "Show_Interstitial_Admob_Interstitial_High", "Admob Show High ECPM_Interstitial_2"},
    {"Admob CreateInterstitial_Medium", "Admob LoadInterstitial_Medium",
     "Admob _interstitialMedium AdLoaded event received:", "Admob _interstitialMedium Ad Opening event received:",
     "Admob _interstitialMedium Ad Failed event received:", "Admob _interstitialMedium Ad Closed event received:",
     "interstitial_Medium", "Interstitial_Medium", "Show_Interstitial_Admob_Interstitial_Medium",
     "Admob Show Med ECPM_Interstitial_1"},
    {"Admob RequestInterstitial", "Admob LoadInterstitial_All", "Admob _interstitialAll AdLoaded event received:",
     "Admob _interstitialAll Ad Opening event received:", "Admob _interstitialAll Ad Failed event received:",
     "Admob _interstitialAll Ad Closed event received:", "interstitial_Low", "Interstitial_Simple",
     "Show_Interstitial_Admob_Interstitial_Simple", "Admob Show Interstitial Simple"},
};

void Report(const std::string& eventName) {
    if (FirebaseManager::Instance) FirebaseManager::Instance->ReportEvent(eventName);
}

std::string AmountText(double amount) {
    std::ostringstream text;
    text << amount;
    return text.str();
}
}  // namespace

MainAdNetwork& AdmobManager::Network() const { return GetEngine().MainAdNetworkService(); }

// Returns the slot itself, so the load callback can assign a new advert through it. The default
// branch takes All and any number outside the enum.
std::shared_ptr<InterstitialAd>& AdmobManager::TierAd(int tier) {
    switch (tier) {
        case Custom: return _interstitialCustom;
        case High: return _interstitialHigh;
        case Medium: return _interstitialMedium;
        default: return _interstitialAll;
    }
}

const std::shared_ptr<InterstitialAd>& AdmobManager::TierAd(int tier) const {
    return const_cast<AdmobManager*>(this)->TierAd(tier);
}

// Must pair ids with the same tiers as TierAd, since LoadInterstitial requests with this id and
// stores the result in that slot.
const std::string& AdmobManager::TierAdUnitId(int tier) const {
    switch (tier) {
        case Custom: return interstitialID_Custom;
        case High: return interstitialID_High;
        case Medium: return interstitialID_Medium;
        default: return interstitialID_All;
    }
}

// The ids are filled before the network starts, because Initialized begins loading with them. The
// All tier is the one that reads the "Simple" setting.
void AdmobManager::OnCreated() {
    GetEngine().Scenes().MakePersistent(&Node());
    Instance.Activate(this);
    Engine& engine = GetEngine();
    AdSettings::FillIfEmpty(engine, bannerID, {"hopscotch", "bannerId"});
    AdSettings::FillIfEmpty(engine, rectBannerID, {"hopscotch", "rectBannerId"});
    AdSettings::FillIfEmpty(engine, interstitialID_Custom, {"hopscotch", "interstitialIds", "Custom"});
    AdSettings::FillIfEmpty(engine, interstitialID_High, {"hopscotch", "interstitialIds", "High"});
    AdSettings::FillIfEmpty(engine, interstitialID_Medium, {"hopscotch", "interstitialIds", "Medium"});
    AdSettings::FillIfEmpty(engine, interstitialID_All, {"hopscotch", "interstitialIds", "Simple"});
    AdSettings::FillIfEmpty(engine, rewardedAdID, {"hopscotch", "rewardedId"});
    if (testDeviceIDs.empty()) testDeviceIDs = AdSettings::List(engine, {"hopscotch", "testDeviceIds"});

    Ref<AdmobManager> self(this);
    MainAdNetwork& network = Network();
    // The lambda holds a Ref instead of this and resolves it inside the main-thread job, so a
    // manager that has gone by then is skipped.
    network.Initialize([self, &network](const AdInitializationStatus&) {
        network.RunOnMainThread([self] {
            if (AdmobManager* manager = self.Get()) manager->Initialized();
        });
    });
}

void AdmobManager::OnDestroyed() {
    Instance.Release(this);
}

// The order matters: the test devices are set before the first request goes out, and the flag is
// raised before the two create calls, because LoadInterstitial and LoadRewarded return at once
// while it is false. Only the Custom tier is started here; a lower tier is tried when the one
// above it fails.
void AdmobManager::Initialized() {
    Debug::Log("Admob Initialize Successfully");
    Network().SetRequestConfiguration(RequestConfiguration{testDeviceIDs});
    Debug::Log("Admob SetTestDevices");
    _isAdmobInitialized = true;
    CreateInterstitial(Custom);
    CreateRewarded();
}

// Banners

void AdmobManager::ShowBanner(const std::string& bannerName) {
    // Only the exact text "banner" picks the standard banner; any other name, the empty one
    // included, picks the rectangle. Either way the other view is told to hide.
    if (bannerName == "banner") {
        HideRectBanner();
        ShowStandardBanner();
    } else {
        ShowRectangleBanner();
        HideBanner();
    }
}

// Keeps the view, so ShowStandardBanner can bring it back without a new request.
void AdmobManager::HideBanner() {
    Debug::Log("Admob HideBanner");
    if (_banner) _banner->Hide();
}

void AdmobManager::HideRectBanner() {
    Debug::Log("Admob HideRectBanner");
    if (_rectBanner) _rectBanner->Hide();
}

// The first call builds the view, attaches the handlers and loads; later calls only show it.
// _banner is set before the load finishes, so a second call made meanwhile takes the short path
// and IsBannerReady already returns true.
void AdmobManager::ShowStandardBanner() {
    Debug::Log(std::string("Admob ShowBanner:") + Debug::BoolText(_banner != nullptr));
    if (_banner) {
        _banner->Show();
        if (CurrencyCounter::Instance) CurrencyCounter::Instance->SetPosition();
        return;
    }
    if (CurrencyCounter::Instance) CurrencyCounter::Instance->SetPosition();
    Debug::Log("Admob RequestBanner");
    MainAdNetwork& network = Network();
    _banner = network.CreateBannerView(bannerID, BannerSize::Banner, bannerPosition);
    Ref<AdmobManager> self(this);
    // Runs a handler body on the main thread with a live manager. Network() returns a reference,
    // so the capture binds to the network object and not to this method's local name, and handlers
    // can run after the method has returned.
    auto onMain = [self, &network](std::function<void(AdmobManager&)> work) {
        network.RunOnMainThread([self, work] {
            if (AdmobManager* manager = self.Get()) work(*manager);
        });
    };
    _banner->OnAdLoaded.Add([onMain] { onMain([](AdmobManager&) { Debug::Log("Admob HandleAdLoadedBanner event received"); }); });
    _banner->OnAdFailedToLoad.Add([onMain](const AdError&) {
        onMain([](AdmobManager&) { Debug::Log("Admob HandleAdFailedToLoadBanner event received"); });
    });
    _banner->OnAdOpened.Add([onMain] { onMain([](AdmobManager&) { Debug::Log("Admob HandleAdOpenedBanner event received"); }); });
    _banner->OnAdClosed.Add([onMain] { onMain([](AdmobManager&) { Debug::Log("Admob HandleAdClosedBanner event received"); }); });
    // The value is copied into the job, because the handler's reference argument need not outlive
    // the handler call.
    _banner->OnAdPaid.Add([onMain](const AdValue& value) {
        onMain([value](AdmobManager& m) { m.SendPaidImpression(m.bannerID, "banner", value); });
    });
    Debug::Log("Admob LoadBanner");
    // Loading comes last, so the handlers are in place for whatever event it raises.
    _banner->Load(AdRequest{});
}

// Unlike the standard banner, this view is reused only after the network has reported it loaded. A
// call made while it is still loading, or after a failure, replaces it with a new view and a new
// request.
void AdmobManager::ShowRectangleBanner() {
    Debug::Log(std::string("Admob ShowRectBanner:") + Debug::BoolText(_isRectBannerReady));
    if (_isRectBannerReady) {
        if (_rectBanner) _rectBanner->Show();
        return;
    }
    Debug::Log("Admob RequestRectBanner");
    MainAdNetwork& network = Network();
    // A replaced view that never loaded is dropped, so it cannot appear later.
    if (_rectBanner) _rectBanner->Destroy();
    _rectBanner = network.CreateBannerView(rectBannerID, BannerSize::MediumRectangle, rectBannerPosition);
    Ref<AdmobManager> self(this);
    auto onMain = [self, &network](std::function<void(AdmobManager&)> work) {
        network.RunOnMainThread([self, work] {
            if (AdmobManager* manager = self.Get()) work(*manager);
        });
    };
    _rectBanner->OnAdLoaded.Add([onMain] {
        onMain([](AdmobManager& m) {
            Debug::Log("Admob HandleAdLoadedRectBanner event received");
            m._isRectBannerReady = true;
        });
    });
    // Clearing the flag makes the next ShowRectangleBanner build a new view, even when the failure
    // follows an earlier successful load.
    _rectBanner->OnAdFailedToLoad.Add([onMain](const AdError&) {
        onMain([](AdmobManager& m) {
            Debug::Log("Admob HandleAdFailedToLoadRectBanner event received");
            m._isRectBannerReady = false;
        });
    });
    _rectBanner->OnAdOpened.Add(
        [onMain] { onMain([](AdmobManager&) { Debug::Log("Admob HandleAdOpenedRectBanner event received"); }); });
    _rectBanner->OnAdClosed.Add(
        [onMain] { onMain([](AdmobManager&) { Debug::Log("Admob HandleAdClosedRectBanner event received"); }); });
    _rectBanner->OnAdPaid.Add([onMain](const AdValue& value) {
        onMain([value](AdmobManager& m) { m.SendPaidImpression(m.rectBannerID, "rectBanner", value); });
    });
    Debug::Log("Admob LoadRectBanner");
    _rectBanner->Load(AdRequest{});
}

// Interstitial waterfall

bool AdmobManager::IsInterstitialReady() const {
    for (int tier = Custom; tier < TierCount; ++tier) {
        const auto& ad = TierAd(tier);
        if (ad && ad->CanShowAd()) return true;
    }
    return false;
}

// Marks the tier before loading it. LoadInterstitial calls back here while the mark is unset, so
// setting it afterwards would make the two call each other without end.
void AdmobManager::CreateInterstitial(int tier) {
    Debug::Log(Tiers[tier].create);
    _tierCreated[tier] = true;
    LoadInterstitial(tier);
}

// The first load of a tier goes through CreateInterstitial and re-enters here with the mark set,
// so the calls nest only once. If the tier already holds an advert that can be shown, nothing is
// requested, and a waterfall that reached it ends there.
void AdmobManager::LoadInterstitial(int tier) {
    if (!_isAdmobInitialized) return;
    if (!_tierCreated[tier]) {
        CreateInterstitial(tier);
        return;
    }
    const auto& current = TierAd(tier);
    if (current && current->CanShowAd()) return;
    Debug::Log(Tiers[tier].load);
    Ref<AdmobManager> self(this);
    MainAdNetwork& network = Network();
    network.LoadInterstitial(TierAdUnitId(tier), AdRequest{},
                             [self, &network, tier](std::shared_ptr<InterstitialAd> ad, std::optional<AdError> error) {
                                 network.RunOnMainThread([self, tier, ad, error] {
                                     AdmobManager* manager = self.Get();
                                     if (!manager) return;
                                     // A missing advert without an error also counts as a failure,
                                     // which keeps *ad below from dereferencing null.
                                     if (error || !ad) {
                                         Debug::Log(Tiers[tier].failed);
                                         manager->InterstitialLoadFailed(tier);
                                         return;
                                     }
                                     // Storing and subscribing happen in one main-thread job, so a
                                     // show call on that thread cannot pick the advert before its
                                     // handlers are attached.
                                     manager->TierAd(tier) = ad;
                                     manager->SubscribeInterstitial(tier, *ad);
                                     Debug::Log(Tiers[tier].loaded);
                                 });
                             });
}

// Moves one step down the waterfall: after Custom (0) comes High (1), then Medium (2), then All
// (3). When All fails, 3 + 1 equals TierCount and the chain stops. A new chain starts at Custom
// from a close event or from a ShowInterstitial that found nothing.
void AdmobManager::InterstitialLoadFailed(int tier) {
    if (tier + 1 < TierCount) LoadInterstitial(tier + 1);
}

// Call it once per advert, since each call adds another set of handlers. They capture the tier and
// a Ref but not the advert's shared_ptr: an advert that owned itself through its own events would
// never be freed.
void AdmobManager::SubscribeInterstitial(int tier, InterstitialAd& advert) {
    Ref<AdmobManager> self(this);
    MainAdNetwork& network = Network();
    advert.OnAdFullScreenContentOpened.Add([self, &network, tier] {
        network.RunOnMainThread([self, tier] {
            AdmobManager* manager = self.Get();
            if (!manager) return;
            Debug::Log(Tiers[tier].opening);
            manager->GetEngine().GameAnalyticsService().NewAdEvent(AdAction::Show, AdType::Interstitial, "admob",
                                                                   Tiers[tier].placement);
            Report(Tiers[tier].eventName);
        });
    });
    advert.OnAdFullScreenContentClosed.Add([self, &network, tier] {
        network.RunOnMainThread([self, tier] {
            AdmobManager* manager = self.Get();
            if (!manager) return;
            Debug::Log(Tiers[tier].closed);
            // Starts at the top whichever tier was shown, so Custom gets the first chance again.
            // Adverts waiting in other tiers stay in their slots and can be shown meanwhile.
            manager->LoadInterstitial(Custom);
        });
    });
    advert.OnAdPaid.Add([self, &network, tier](const AdValue& value) {
        network.RunOnMainThread([self, tier, value] {
            if (AdmobManager* manager = self.Get()) manager->SendPaidImpression(Tiers[tier].paidUnitName, "interstitial", value);
        });
    });
}

// Shows one advert per call, from the first ready tier in the order Custom to All. With High and
// All ready but not Custom, High is shown and All is kept. With none ready nothing is shown, and a
// new waterfall starts for a later call.
void AdmobManager::ShowInterstitial() {
    if (!_isAdmobInitialized) return;
    Debug::Log(std::string("Admob Show Interstitial:") + Debug::BoolText(IsInterstitialReady()));
    for (int tier = Custom; tier < TierCount; ++tier) {
        // Copying the shared_ptr keeps the advert alive through Show(), even if its slot is
        // reassigned during the call.
        auto ad = TierAd(tier);
        if (!ad || !ad->CanShowAd()) continue;
        // The "Show" events go out when the network reports the advert open.
        Debug::Log(Tiers[tier].showLine);
        AppOpenAdManager::isInterstialAdPresent = true;
        ad->Show();
        return;
    }
    LoadInterstitial(Custom);
}

// Rewarded advert

void AdmobManager::CreateRewarded() {
    Debug::Log("Admob RequestRewarded");
    LoadRewarded();
}

// Does nothing while an advert is ready, so a repeated call does not replace it. A failed load
// leaves _rewardedAd as it was; the next attempt comes with a ShowRewardedAd call or a close
// event.
void AdmobManager::LoadRewarded() {
    if (!_isAdmobInitialized || IsRewardedAdReady()) return;
    Debug::Log("Admob LoadRewarded");
    Ref<AdmobManager> self(this);
    MainAdNetwork& network = Network();
    network.LoadRewarded(rewardedAdID, AdRequest{},
                         [self, &network](std::shared_ptr<RewardedAd> ad, std::optional<AdError> error) {
                             network.RunOnMainThread([self, ad, error] {
                                 AdmobManager* manager = self.Get();
                                 if (!manager) return;
                                 if (error || !ad) {
                                     Debug::Log("Admob HandleRewardedAdFailedToLoad event received with message: " +
                                                (error ? error->message : std::string()));
                                     return;
                                 }
                                 manager->_rewardedAd = ad;
                                 manager->SubscribeRewarded(*ad);
                                 Debug::Log("Admob HandleRewardedAdLoaded event received");
                             });
                         });
}

// Follows the same scheme as SubscribeInterstitial: once per advert, with no pointer to the advert
// kept in the handlers.
void AdmobManager::SubscribeRewarded(RewardedAd& advert) {
    Ref<AdmobManager> self(this);
    MainAdNetwork& network = Network();
    advert.OnAdFullScreenContentOpened.Add([self, &network] {
        network.RunOnMainThread([self] {
            AdmobManager* manager = self.Get();
            if (!manager) return;
            Debug::Log("Admob HandleRewardedAdOpening event received");
            manager->GetEngine().GameAnalyticsService().NewAdEvent(AdAction::Show, AdType::RewardedVideo, "admob",
                                                                   "Rewarded_Simple");
            Report("Show_RewardedVideo_Admob_Rewarded_Simple");
        });
    });
    advert.OnAdFullScreenContentFailed.Add([self, &network](const AdError& error) {
        network.RunOnMainThread([self, error] {
            if (self.Get()) Debug::Log("Admob HandleRewardedAdFailedToShow event received with message: " + error.message);
        });
    });
    advert.OnAdFullScreenContentClosed.Add([self, &network] {
        network.RunOnMainThread([self] {
            AdmobManager* manager = self.Get();
            if (!manager) return;
            Debug::Log("Admob HandleRewardedAdClosed event received");
            // LoadRewarded checks readiness itself, so a request goes out only if the closed
            // advert no longer reports that it can be shown.
            manager->LoadRewarded();
        });
    });
    advert.OnAdPaid.Add([self, &network](const AdValue& value) {
        network.RunOnMainThread([self, value] {
            if (AdmobManager* manager = self.Get()) manager->SendPaidImpression(manager->rewardedAdID, "rewardedVideo", value);
        });
    });
}

// Ends in LoadRewarded whether or not an advert was shown, so a call that finds nothing still
// starts a load for the next one.
void AdmobManager::ShowRewardedAd() {
    if (!_isAdmobInitialized) return;
    const bool loaded = IsRewardedAdReady();
    Debug::Log(std::string("Admob ShowRewardedAd:") + Debug::BoolText(loaded));
    if (loaded) {
        AppOpenAdManager::isInterstialAdPresent = true;
        Ref<AdmobManager> self(this);
        MainAdNetwork& network = Network();
        // The reward comes from this callback and not from the close event, so closing the advert
        // alone grants nothing. The Ref is checked first: without a manager, RewardedAdWatched is
        // not called.
        _rewardedAd->Show([self, &network](const AdReward& reward) {
            network.RunOnMainThread([self, reward] {
                if (!self.Get()) return;
                Callbacks::RewardedAdWatched();
                Debug::Log("Admob HandleRewardedAdRewarded event received for " + AmountText(reward.amount) + " " +
                           reward.type);
            });
        });
    }
    LoadRewarded();
}

// ad_unit_name is whatever the caller passes: the configured unit id for banners and the rewarded
// advert, but the paidUnitName label from Tiers for interstitials.
void AdmobManager::SendPaidImpression(const std::string& adUnitName, const std::string& adFormat, const AdValue& value) {
    // Straight to the service: impressions do not wait for the reporter's start-up.
    GetEngine().AppAnalyticsService().LogEvent(
        "ad_impression", std::vector<AnalyticsParameter>{{"ad_platform", std::string("admob")},
                                                         {"ad_source", std::string("admob")},
                                                         {"ad_unit_name", adUnitName},
                                                         {"ad_format", adFormat},
                                                         {"value", static_cast<double>(value.valueMicros)},
                                                         {"currency", std::string("USD")}});
}

// The registered names are plain strings that the compiler does not check against the members, so
// a rename has to be made in both places.
void AdmobManager::Describe(TypeBuilder<AdmobManager>& type) {
    type.Field("bannerID", &AdmobManager::bannerID)
        .Field("rectBannerID", &AdmobManager::rectBannerID)
        .Field("interstitialID_All", &AdmobManager::interstitialID_All)
        .Field("interstitialID_Medium", &AdmobManager::interstitialID_Medium)
        .Field("interstitialID_High", &AdmobManager::interstitialID_High)
        .Field("interstitialID_Custom", &AdmobManager::interstitialID_Custom)
        .Field("rewardedAdID", &AdmobManager::rewardedAdID)
        .Field("testDeviceIDs", &AdmobManager::testDeviceIDs)
        .Field("bannerPosition", &AdmobManager::bannerPosition)
        .Field("rectBannerPosition", &AdmobManager::rectBannerPosition)
        .Op("ShowBanner", &AdmobManager::ShowBanner)
        .Op("HideBanner", &AdmobManager::HideBanner)
        .Op("HideRectBanner", &AdmobManager::HideRectBanner)
        .Op("ShowInterstitial", &AdmobManager::ShowInterstitial)
        .Op("ShowRewardedAd", &AdmobManager::ShowRewardedAd);
}

/*
 * Routes each advert request to one of two networks and reports the request as failed when neither
 * has an advert ready. Interstitials follow the caller's priority string, while rewarded adverts
 * ask AdsManager first. A short timed guard drops repeated rewarded requests.
 */
#include "services/AdsCaller.h"

#include "core/GamePrefsHandler.h"
#include "platform/engine/Engine.h"
#include "platform/scene/SceneManager.h"
#include "platform/sdk/GameAnalytics.h"
#include "services/AdmobManager.h"
#include "services/AdsManager.h"
#include "services/FirebaseManager.h"
#include "ui/SharedUI.h"

namespace {
// True also proves that Instance is set, so callers may use it straight away.
bool MainReady() { return AdmobManager::Instance && AdmobManager::Instance->IsInterstitialReady(); }
bool SecondReady() { return AdsManager::Instance && AdsManager::Instance->IsInterstitialReady(); }

// The suffix brings its own leading underscore, so none is added before it.
void ReportFailure(Engine& engine, AdType type, const std::string& sdkName, const std::string& placement,
                   const std::string& suffix) {
    engine.GameAnalyticsService().NewAdEvent(AdAction::FailedShow, type, sdkName, placement);
    if (FirebaseManager::Instance) {
        FirebaseManager::Instance->ReportEvent(std::string(AdActionName(AdAction::FailedShow)) + "_" + AdTypeName(type) + suffix);
    }
}
}  // namespace

void AdsCaller::OnCreated() {
    GetEngine().Scenes().MakePersistent(&Node());
    Instance.Activate(this);
}

void AdsCaller::OnDestroyed() {
    Instance.Release(this);
}

// Level 2 still gives "admobMax"; level 3 is the first to give "maxAdmob".
std::string AdsCaller::ProgressPriority() { return GamePrefsHandler::Mode0UnlockLevel() > 2 ? "maxAdmob" : "admobMax"; }

// Each return ends the call at the first ready network, so at most one advert is shown.
void AdsCaller::ShowInterstitialAd(const std::string& adsPriority) {
    if (adsPriority == "admobMax") {
        if (MainReady()) return AdmobManager::Instance->ShowInterstitial();
        if (SecondReady()) return AdsManager::Instance->ShowInterstitial();
        return ReportFailure(GetEngine(), AdType::Interstitial, "admob + max", "Interstitial_Failed",
                             "_Admob_Max_Interstitial_Failed");
    }
    if (SecondReady()) return AdsManager::Instance->ShowInterstitial();
    if (MainReady()) return AdmobManager::Instance->ShowInterstitial();
    ReportFailure(GetEngine(), AdType::Interstitial, "max + admob", "Interstitial_Failed", "_Max_Admob_Interstitial_Failed");
}

void AdsCaller::ShowRewardedAd() {
    // The guard is set before any network is asked, so a request that finds no advert also blocks
    // further ones for half a second.
    if (_isRewardedAdCall) return;
    _isRewardedAdCall = true;
    Invoke("SetRewardedBool", RewardedGuardSeconds);
    if (AdsManager::Instance && AdsManager::Instance->IsRewardedAdReady()) return AdsManager::Instance->ShowRewardedAd();
    if (AdmobManager::Instance && AdmobManager::Instance->IsRewardedAdReady()) return AdmobManager::Instance->ShowRewardedAd();
    if (SharedUI::Instance) SharedUI::Instance->SubMenu("noVideo");
    ReportFailure(GetEngine(), AdType::RewardedVideo, "max + admob", "Rewarded_Failed", "_Max_Admob_Rewarded_Failed");
}

void AdsCaller::SetRewardedBool() { _isRewardedAdCall = false; }

// Ignores the guard, so it can be true while ShowRewardedAd still drops calls.
bool AdsCaller::IsRewardedAdAvailable() {
    return (AdsManager::Instance && AdsManager::Instance->IsRewardedAdReady()) ||
           (AdmobManager::Instance && AdmobManager::Instance->IsRewardedAdReady());
}

// "SetRewardedBool" must match the string given to Invoke, which ends the guard.
void AdsCaller::Describe(TypeBuilder<AdsCaller>& type) {
    type.Op("ShowInterstitialAd", &AdsCaller::ShowInterstitialAd)
        .Op("ShowRewardedAd", &AdsCaller::ShowRewardedAd)
        .Op("SetRewardedBool", &AdsCaller::SetRewardedBool);
}

/*
 * Keeps one advert in ad and moves it through loading, showing and replacement. LoadAd fills ad,
 * ShowAppOpenAd attaches the handlers through Subscribe and shows it, and the network's events
 * come back as Presented, Dismissed or FailedToPresent, which keep isShowingAd current and, when
 * the advert is over, ask for the next one. Network callbacks hop to the main thread and hold a
 * Ref, so they act only if the manager still exists when they run. OnCreated has to supply the
 * unit id before OnFirstFrame makes the first request.
 */
#include "services/AppOpenAdManager.h"

#include <sstream>

#include "platform/content/FieldCodec.h"
#include "platform/engine/Engine.h"
#include "platform/base/Log.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneNode.h"
#include "platform/sdk/GameAnalytics.h"
#include "platform/sdk/MainAdNetwork.h"
#include "services/AdSettings.h"

namespace {
MainAdNetwork& Network(Engine& engine) { return engine.MainAdNetworkService(); }
}  // namespace

// Gives null when no engine is current, so callers have to check the result.
AppOpenAdManager* AppOpenAdManager::Instance() {
    if (instance) return instance;
    Engine* engine = Engine::Current();
    if (!engine) return nullptr;
    SceneNode* node = engine->Scenes().CreateNode("AppOpenAdManager");
    engine->Scenes().MakePersistent(node);
    instance.Activate(node->AddComponent<AppOpenAdManager>());
    return instance;
}

void AppOpenAdManager::OnCreated() {
    instance.Activate(this);
    if (AD_UNIT_ID.empty()) AD_UNIT_ID = AdSettings::Text(GetEngine(), {"hopscotch", "appOpenId"});
}

void AppOpenAdManager::OnDestroyed() {
    // A manager that is not the working one leaves here, so its end cannot clear flags the working
    // one still relies on.
    if (instance != this) return;
    instance.Release(this);
    // The flags belong to the run, which ends with the working manager.
    isInterstialAdPresent = false;
    isShowingAd = false;
}

void AppOpenAdManager::OnFirstFrame() {
    LoadAd();
    // The load answers later, so the first show waits six seconds; if no advert has arrived by
    // then, ShowAppOpenAd only logs.
    Invoke("ShowAppOpenAd", 6.0f);
}

bool AppOpenAdManager::IsAdAvailable() const {
    if (!ad) return false;
    auto age = GetEngine().WallClock() - loadTime;
    // The age is in fractional hours: an advert loaded at 10:00 counts as available at 13:59 and
    // no longer at 14:00.
    return std::chrono::duration<double, std::ratio<3600>>(age).count() < 4.0;
}

void AppOpenAdManager::LoadAd() {
    Ref<AppOpenAdManager> self(this);
    MainAdNetwork& network = Network(GetEngine());
    network.LoadAppOpen(AD_UNIT_ID, ScreenOrientation::LandscapeLeft, AdRequest{},
                        [self, &network](std::shared_ptr<AppOpenAd> loaded, std::optional<AdError> error) {
                            network.RunOnMainThread([self, loaded, error] {
                                AppOpenAdManager* manager = self.Get();
                                if (!manager) return;
                                // The advert can be missing without an error, so both are tested;
                                // either way ad and loadTime keep their old values.
                                if (error || !loaded) {
                                    Debug::Log("Failed to load the ad. (reason: " + (error ? error->message : std::string()) + ")");
                                    return;
                                }
                                manager->ad = loaded;
                                manager->loadTime = manager->GetEngine().WallClock();
                                Debug::Log("End Request  ");
                            });
                        });
}

void AppOpenAdManager::ShowAppOpenAd() {
    if (isShowingAd) {
        Debug::Log("AppOpenAd ISShowingAd");
        return;
    }
    if (!ad) {
        Debug::Log("AppOpenAd  ad == null");
        return;
    }
    // The handlers go on before Show, so that the opening event finds them in place.
    Subscribe(ad);
    Debug::Log(std::string("appOpen toggle:") + Debug::BoolText(toggle));
    // isShowingAd rises only once the network reports the opening, so toggle covers the gap: after
    // a show at 0.0 s, a call at 0.5 s stops here, and AppOpenToggle lifts the block at 1.0 s.
    if (!toggle) return;
    ad->Show();
    toggle = false;
    Invoke("AppOpenToggle", 1.0f);
}

void AppOpenAdManager::AppOpenToggle() { toggle = true; }

// Once per advert object: a second show attempt of the same advert must not double its handlers.
void AppOpenAdManager::Subscribe(const std::shared_ptr<AppOpenAd>& shown) {
    // The weak pointer does not keep the advert alive; once the advert is gone, lock() gives null,
    // which never equals the advert passed in.
    if (_subscribedAd.lock() == shown) return;
    _subscribedAd = shown;
    AppOpenAd& advert = *shown;
    Ref<AppOpenAdManager> self(this);
    MainAdNetwork& network = Network(GetEngine());
    // work is a plain function pointer, so the lambdas given to onMain cannot capture anything and
    // get the manager as their argument.
    auto onMain = [self, &network](void (*work)(AppOpenAdManager&)) {
        network.RunOnMainThread([self, work] {
            if (AppOpenAdManager* manager = self.Get()) work(*manager);
        });
    };
    advert.OnAdFullScreenContentClosed.Add([onMain] { onMain([](AppOpenAdManager& m) { m.Dismissed(); }); });
    advert.OnAdFullScreenContentFailed.Add(
        [onMain](const AdError&) { onMain([](AppOpenAdManager& m) { m.FailedToPresent(); }); });
    advert.OnAdFullScreenContentOpened.Add([onMain] { onMain([](AppOpenAdManager& m) { m.Presented(); }); });
    advert.OnAdImpressionRecorded.Add([onMain] {
        onMain([](AppOpenAdManager& m) {
            Debug::Log("AppOpenAd recorded an impression.");
            m.LoadAd();
        });
    });
    // This handler needs the paid value, which onMain cannot carry, so it makes the main-thread
    // hop itself with a copy of the value.
    advert.OnAdPaid.Add([self, &network](const AdValue& value) {
        network.RunOnMainThread([self, value] {
            if (!self.Get()) return;
            std::ostringstream line;
            line << "AppOpenAd received a paid event." << " (currency: " << value.currencyCode
                 << ", value: " << value.valueMicros;
            Debug::Log(line.str());
        });
    });
}

void AppOpenAdManager::Dismissed() {
    // While this flag stays up, ShowAppOpenAd turns away every call.
    isShowingAd = false;
    Debug::Log("AppOpenAd dismissed.");
    if (ad) ad->Destroy();
    ad.reset();
    _subscribedAd.reset();
    LoadAd();
}

void AppOpenAdManager::FailedToPresent() {
    isShowingAd = false;
    Debug::Log("AppOpenAd OnAdFailedToPresentFullScreenContent.");
    if (ad) ad->Destroy();
    ad.reset();
    _subscribedAd.reset();
    LoadAd();
}

void AppOpenAdManager::Presented() {
    isShowingAd = true;
    Debug::Log("AppOpenAd presented.");
    GetEngine().GameAnalyticsService().NewAdEvent(AdAction::Show, AdType::Playable, "Admob", "AppOpen");
}

void AppOpenAdManager::OnApplicationPause(bool paused) {
    Debug::Log(std::string("paused:") + Debug::BoolText(paused));
    if (paused) return;
    // The flag is used up by one return: the first only lowers it, the next shows an advert again.
    if (!isInterstialAdPresent) {
        Debug::Log("AppOpenAd show on pause:");
        ShowAppOpenAd();
    } else {
        isInterstialAdPresent = false;
    }
}

void AppOpenAdManager::Describe(TypeBuilder<AppOpenAdManager>& type) {
    type.Field("AD_UNIT_ID", &AppOpenAdManager::AD_UNIT_ID)
        .Op("LoadAd", &AppOpenAdManager::LoadAd)
        .Op("ShowAppOpenAd", &AppOpenAdManager::ShowAppOpenAd)
        .Op("AppOpenToggle", &AppOpenAdManager::AppOpenToggle);
}

#pragma once
// Shows the main network's app-open advert once shortly after start and on every return to the
// foreground, except the one return that follows a full-screen advert of the other managers (they
// raise isInterstialAdPresent before showing theirs).
#include <chrono>
#include <memory>
#include <string>

#include "platform/engine/EngineSlot.h"
#include "platform/engine/InstanceSlot.h"
#include "platform/reflect/Registry.h"
#include "platform/scene/Component.h"
#include "platform/sdk/AppOpenAd.h"

class AppOpenAdManager : public Component {
public:
    static constexpr EngineSlot<bool> isInterstialAdPresent{};
    static constexpr EngineSlot<bool> isShowingAd{};

    std::string AD_UNIT_ID;  // from the "ads" settings when left empty
    std::shared_ptr<AppOpenAd> ad;
    std::chrono::system_clock::time_point loadTime{};
    bool toggle = true;

    // The working manager; makes one on a new persistent node when there is none.
    static AppOpenAdManager* Instance();

    bool IsAdAvailable() const;
    void LoadAd();
    void ShowAppOpenAd();
    void AppOpenToggle();

    void OnCreated() override;
    void OnFirstFrame() override;
    void OnApplicationPause(bool paused) override;
    void OnDestroyed() override;

    static void Describe(TypeBuilder<AppOpenAdManager>& type);

private:
    static constexpr InstanceSlot<AppOpenAdManager, SecondInstance::Ignored> instance{};

    void Subscribe(const std::shared_ptr<AppOpenAd>& advert);
    void Dismissed();
    void FailedToPresent();
    void Presented();

    std::weak_ptr<AppOpenAd> _subscribedAd;
};

#pragma once
// The one place game code asks for interstitial and rewarded adverts: picks the network by a
// priority string, falls back to the other one, and reports a show that found nothing.
#include <string>

#include "platform/engine/InstanceSlot.h"
#include "platform/reflect/Registry.h"
#include "platform/scene/Component.h"

class AdsCaller : public Component {
public:
    static constexpr InstanceSlot<AdsCaller, SecondInstance::Ignored> Instance{};
    static constexpr float RewardedGuardSeconds = 0.5f;

    // "admobMax": main network first; any other string: second network first.
    void ShowInterstitialAd(const std::string& adsPriority);
    // For the reward kind already written to Callbacks::AdType.
    void ShowRewardedAd();
    void SetRewardedBool();
    static bool IsRewardedAdAvailable();
    // The priority the level-end screens use: the second network once the first chapter is past
    // its second level.
    static std::string ProgressPriority();

    void OnCreated() override;
    void OnDestroyed() override;

    static void Describe(TypeBuilder<AdsCaller>& type);

private:
    bool _isRewardedAdCall = false;
};

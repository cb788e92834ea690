#pragma once
// The one hub through which every rewarded advert pays out. A screen offering a reward writes its
// kind into AdType and asks for a rewarded advert; the network that showed it calls
// RewardedAdWatched(), which raises the event of that kind. The members are static names for what
// the engine keeps; the component only keeps its node alive across scene loads.
#include <optional>
#include <string>

#include "platform/engine/EngineSignal.h"
#include "platform/engine/EngineSlot.h"
#include "platform/reflect/Registry.h"
#include "platform/scene/Component.h"

class Callbacks : public Component {
public:
    // Reward kinds
    static constexpr const char* ShopVideo = "ShopVideo";
    static constexpr const char* Gift = "Gift";
    static constexpr const char* UnlockMode = "UnlockMode";
    static constexpr const char* TryLevelReward = "TryLevel";
    static constexpr const char* SpinWheel = "SpinWheel";
    static constexpr const char* UnlockLevel = "UnlockLevel";
    static constexpr const char* Coins1000 = "1000Coins";
    static constexpr const char* Coins3000 = "3000Coins";
    static constexpr const char* Coins5000 = "5000Coins";
    static constexpr const char* Coins8000 = "8000Coins";
    static constexpr const char* Coins12000 = "12000Coins";
    static constexpr const char* Coins15000 = "15000Coins";
    static constexpr const char* SkipLevel = "SkipLevel";
    static constexpr const char* SpinWheelClaim = "SpinWheel_Claim";
    static constexpr const char* SpinWheelSpin = "SpinWheel_Spin";
    static constexpr const char* InGameGlasses = "InGame_Glasses";
    static constexpr const char* InGameHairs = "InGame_Hairs";
    static constexpr const char* InGameClothes = "InGame_Clothes";

    // The kind of the rewarded advert last asked for; unset until a screen writes it.
    static constexpr EngineSlot<std::optional<std::string>> AdType{};

    static constexpr EngineSignal<int> OnRewardLevel{};  // the current mode's unlock count
    static constexpr EngineSignal<> OnRewardMode{};
    static constexpr EngineSignal<> OnRewardItem{};
    static constexpr EngineSignal<> OnRewardWheel{};
    static constexpr EngineSignal<> OnSpinWheelSpin{};  // one more round of the menu wheel
    static constexpr EngineSignal<> OnSkipLevel{};
    static constexpr EngineSignal<> OnTryLevel{};
    static constexpr EngineSignal<> OnGift{};
    static constexpr EngineSignal<> OnRewardCoins_1000{};
    static constexpr EngineSignal<> OnRewardCoins_3000{};
    static constexpr EngineSignal<> OnRewardCoins_5000{};
    static constexpr EngineSignal<> OnRewardCoins_8000{};
    static constexpr EngineSignal<> OnRewardCoins_12000{};
    static constexpr EngineSignal<> OnRewardCoins_15000{};

    static void RewardedAdWatched();

    void OnFirstFrame() override;

    static void Describe(TypeBuilder<Callbacks>& type);

private:
    static void SendAdEvent(const std::string& adPlacementName);
};

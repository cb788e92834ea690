/*
 * Turns the kind held in AdType into one payout and one analytics event. RewardedAdWatched tries
 * the signal table, then the level unlock, then the hub table, and stops at the first match; a
 * kind found in none of them does nothing. AdType is read but not cleared, so it keeps its value
 * until it is written again.
 */
#include "services/Callbacks.h"

#include "core/EventManager.h"
#include "core/GamePrefsHandler.h"
#include "platform/engine/Engine.h"
#include "platform/scene/SceneManager.h"
#include "platform/sdk/GameAnalytics.h"

namespace {
// A kind paid by raising a signal without arguments; placement is the name sent to analytics.
struct SignalRow {
    const char* type;
    const EngineSignal<>* signal;
    const char* placement;
};
// A kind paid by calling a method on the EventManager object, hence a member pointer instead of a
// signal.
struct HubRow {
    const char* type;
    void (EventManager::*invoke)();
    const char* placement;
};

const SignalRow SignalRows[] = {
    {Callbacks::ShopVideo, &Callbacks::OnRewardItem, "Unlock Item"},
    {Callbacks::Gift, &Callbacks::OnGift, "Gift"},
    {Callbacks::UnlockMode, &Callbacks::OnRewardMode, "Mode Unlock"},
    {Callbacks::TryLevelReward, &Callbacks::OnTryLevel, "Try Level"},
    {Callbacks::SpinWheel, &Callbacks::OnRewardWheel, "Reward Spin Wheel"},
    {Callbacks::Coins1000, &Callbacks::OnRewardCoins_1000, "1000 Coins"},
    {Callbacks::Coins3000, &Callbacks::OnRewardCoins_3000, "3000 Coins"},
    {Callbacks::Coins5000, &Callbacks::OnRewardCoins_5000, "5000 Coins"},
    {Callbacks::Coins8000, &Callbacks::OnRewardCoins_8000, "8000 Coins"},
    {Callbacks::Coins12000, &Callbacks::OnRewardCoins_12000, "12000 Coins"},
    {Callbacks::Coins15000, &Callbacks::OnRewardCoins_15000, "15000 Coins"},
    {Callbacks::SkipLevel, &Callbacks::OnSkipLevel, "Reward Skip Level"},
    {Callbacks::SpinWheelSpin, &Callbacks::OnSpinWheelSpin, "Spin Wheel Spin"},
};

const HubRow HubRows[] = {
    {Callbacks::SpinWheelClaim, &EventManager::InvokeSpinGameClaimEvent, "SpinWheel_Claim"},
    {Callbacks::InGameGlasses, &EventManager::InvokeInGameGlassesRewardEvent, "InGame_Glasses"},
    {Callbacks::InGameHairs, &EventManager::InvokeInGameHairsRewardEvent, "InGame_Hairs"},
    {Callbacks::InGameClothes, &EventManager::InvokeInGameClothesRewardEvent, "InGame_Clothes"},
};
}  // namespace

void Callbacks::RewardedAdWatched() {
    std::optional<std::string> adType = AdType.Get();
    // With no kind written yet there is nothing to pay or report.
    if (!adType) return;
    const std::string& type = *adType;
    for (const SignalRow& row : SignalRows) {
        // type is a std::string, so this compares the text and not the pointers.
        if (type == row.type) {
            row.signal->Raise();
            SendAdEvent(row.placement);
            return;
        }
    }
    if (type == UnlockLevel) {
        // This kind has no table row because its signal carries a number: in mode 1 listeners get
        // Mode1UnlockLevel(). A mode outside 0 to 2 raises nothing, yet the event below is still
        // sent.
        switch (GamePrefsHandler::CurrentMode()) {
            case 0: OnRewardLevel.Raise(GamePrefsHandler::Mode0UnlockLevel()); break;
            case 1: OnRewardLevel.Raise(GamePrefsHandler::Mode1UnlockLevel()); break;
            case 2: OnRewardLevel.Raise(GamePrefsHandler::Mode2UnlockLevel()); break;
            default: break;
        }
        SendAdEvent("Level Unlock");
        return;
    }
    for (const HubRow& row : HubRows) {
        if (type == row.type) {
            // The hub's lists outlive its object, so a missing hub object must not swallow the reward.
            if (EventManager::Instance) {
                (EventManager::Instance->*row.invoke)();
            } else {
                Debug::LogWarning(std::string("Callbacks: no EventManager for reward ") + row.type);
            }
            // Sent whether or not the hub object was there.
            SendAdEvent(row.placement);
            return;
        }
    }
}

void Callbacks::SendAdEvent(const std::string& adPlacementName) {
    Engine* engine = Engine::Current();
    if (!engine) return;
    // The leading :: reaches the global AdType, which the member of the same name hides inside
    // this class.
    engine->GameAnalyticsService().NewAdEvent(AdAction::RewardReceived, ::AdType::RewardedVideo, "Admob",
                                              adPlacementName);
}

void Callbacks::OnFirstFrame() { GetEngine().Scenes().MakePersistent(&Node()); }

void Callbacks::Describe(TypeBuilder<Callbacks>& type) {
    (void)type;
}

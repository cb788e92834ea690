#pragma once
// The spin wheel of the level-complete screen and of the menu's "SpinGame" pop-up: puts the prizes
// the player does not own yet on the wheel's slots, lets a round start, and pays what was won. In
// the gameplay scene the first wheel of a run pays at once (collect); later ones hold their
// rewards back until a watched "SpinWheel_Claim" advert (claim). It also pays the level's
// completion coins, at most once per wheel.
#include <string>
#include <vector>

#include "economy/SpinWheelRewardType.h"
#include "platform/event/WiredEvent.h"
#include "platform/kit/PrizeWheel.h"
#include "platform/reflect/Registry.h"
#include "platform/routine/Routine.h"
#include "platform/scene/Component.h"
#include "platform/scene/SceneNode.h"
#include "platform/ui/Sprite.h"

#include "economy/WheelRewardCollector.h"
#include "economy/WheelSlot.h"

class SpinWheelManager : public Component {
public:
    struct PrizeData {
        std::string name;
        SpinWheelRewardType rewardType = SpinWheelRewardType::NONE;
        Ref<Sprite> icon;
        bool prizeGiven = false;  // the item is owned: kept off the wheel
        int amount = 0;
        int index = 0;
        float probability = 0.0f;

        static void Describe(TypeBuilder<PrizeData>& type);
    };

    std::vector<PrizeData> prizeData;  // in priority order
    std::vector<Ref<WheelSlot>> wheelSlots;
    Ref<WheelRewardCollector> rewardCollector;
    Ref<SceneNode> ClaimBtn;
    Ref<SceneNode> CollectBtn;
    Ref<SceneNode> CrossClaim;
    Ref<SceneNode> CrossCollect;
    Ref<PrizeWheel> wheelController;
    WiredEvent OnClaimReward;
    bool isToNotSaveDataOnSpinStop = false;

    void UpdateData();
    void GameCompleteReward();
    void AddReward(bool isRewardOnAd);
    void AddClothesReward();
    void AddHairsReward();
    void AddGlassesReward();
    void ClaimReward();
    void UpdateDataSaveBool(bool value);
    // Closes the wheel: the sub-menu in the menu scene, the wheel's own node on the level screen.
    void CloseSpinWheel();
    bool IsGameCompleteRewardGiven() const { return _isGameCompleteRewardGiven; }
    WheelRewardCollector* Collector() const { return rewardCollector.Get(); }

    void OnEnabled() override;
    void OnDisabled() override;
    void OnFrame() override;

    static void Describe(TypeBuilder<SpinWheelManager>& type);

private:
    void MarkOwnedPrizes();
    void FillSlots();
    void ShowCollect(bool collect);
    Routine StartRoundLater();
    Routine ShowClaimLater();

    bool _isGameCompleteRewardGiven = false;
};

#pragma once
// The spin wheel of the level-complete screen and of the menu's "SpinGame" pop-up: puts the prizes
// the player does not own yet on the wheel's slots, lets a round start, and pays what was won. In
// the gameplay scene the first wheel of a run pays at once (collect); later ones hold their
// rewards back until a watched "SpinWheel_Claim" advert (claim). It also pays the level's
// completion coins, at most once per wheel.
//
// In the menu the wheel gives one free round, then waits `menuSpinCooldownSeconds` of real time
// (saved as "nextFreeSpinTime") before the next; meanwhile the spin button counts down and the
// video button offers one more round for a watched "SpinWheel_Spin" advert. After a round the prize
// is shown until it is paid.
#include <string>
#include <vector>

#include "economy/SpinWheelRewardType.h"
#include "platform/event/WiredEvent.h"
#include "platform/kit/PrizeWheel.h"
#include "platform/reflect/Registry.h"
#include "platform/routine/Routine.h"
#include "platform/scene/Component.h"
#include "platform/scene/SceneNode.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/render/Sprite.h"
#include "platform/ui/TextLabel.h"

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
    Ref<Button> spinButton;
    Ref<TextLabel> spinButtonLabel;
    Ref<SceneNode> spinVideoButton;
    Ref<SceneNode> prizePanel;  // shows the last round's prize until it is paid
    Ref<TextLabel> prizeLabel;
    Ref<Image> prizeIcon;
    Ref<SceneNode> prizeCoin;  // shown for a coins prize

    void UpdateData();
    void GameCompleteReward();
    void AddReward(bool isRewardOnAd);
    void AddClothesReward();
    void AddHairsReward();
    void AddGlassesReward();
    void ClaimReward();
    void UpdateDataSaveBool(bool value);
    // The spin button: the menu's free round, when one is due.
    void SpinFreeRound();
    // The video button: one more round once a "SpinWheel_Spin" advert has been watched.
    void SpinForAdvert();
    void AdvertRoundWatched();
    // Seconds until the menu wheel's next free round (0: one is free).
    long long FreeSpinIn() const;
    bool IsMenuWheel() const;
    // What the last round won, as shown; empty when nothing is shown.
    std::string ShownPrize() const;
    // Pays the level's completion coins unless this wheel already has (no click sound).
    void PayCompletionCoins();
    static std::string Countdown(long long seconds);  // hh:mm:ss
    // Closes the wheel: the sub-menu in the menu scene, the wheel's own node on the level screen.
    void CloseSpinWheel();
    bool IsGameCompleteRewardGiven() const { return _isGameCompleteRewardGiven; }

    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void OnFrame() override;
    void OnApplicationPause(bool paused) override { _appPaused = paused; }

    static void Describe(TypeBuilder<SpinWheelManager>& type);

private:
    void MarkOwnedPrizes();
    void FillSlots();
    void ShowCollect(bool collect);
    Routine StartRoundLater();
    Routine ShowClaimLater();
    void RefreshMenuButtons();
    void ShowPrize(const WheelSlot* won);
    void ResetPrize();
    void PrizePaid();
    long long Now() const;

    bool _isGameCompleteRewardGiven = false;
    bool _appPaused = false;  // a full-screen advert covers the game
    long long _cooldownSeconds = 14400;
    bool _prizeShown = false;
    mutable std::string _reportedSpinTime;  // an unreadable saved time, logged once
    bool _prizePaid = false;  // Collect or a claim paid this round
};

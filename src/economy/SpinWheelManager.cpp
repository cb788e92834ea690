/*
 * Drives a wheel from opening to payment. Enabling it fills the slots, schedules the round and
 * picks the collect or the claim buttons; WheelRewardCollector then gathers what is won.
 * Collecting pays the gathered coins through AddReward, while items were already saved as they
 * were won. Claiming goes through an advert and the claim event to ClaimReward, which pays coins
 * and held items together. The flag isToNotSaveDataOnSpinStop chooses between the two paths and is
 * kept equal here and in the collector.
 */
#include "economy/SpinWheelManager.h"

#include "core/EventManager.h"
#include "core/GameManager.h"
#include "core/GamePrefsHandler.h"
#include "core/SoundController.h"
#include "economy/CurrencyCounter.h"
#include "economy/WheelRewardCollector.h"
#include "economy/WheelSlot.h"
#include "level/GamePlayManager.h"
#include "platform/ui/Button.h"
#include "services/AdsCaller.h"
#include "services/Callbacks.h"
#include "ui/GamePlayUIManager.h"
#include "ui/SharedUI.h"

namespace {
// The gameplay scene is recognised by GamePlayUIManager having an instance. Starting a round,
// choosing the buttons and closing the wheel all depend on this.
bool InGameplay() { return GamePlayUIManager::Instance != nullptr; }

void Show(const Ref<SceneNode>& node, bool shown) {
    if (SceneNode* n = node.Get()) n->SetActive(shown);
}
}  // namespace

void SpinWheelManager::OnEnabled() {
    EventManager::OnSaveDataOnSpinStopEvent.Subscribe(this, &SpinWheelManager::UpdateDataSaveBool);
    EventManager::OnSpinGameClaimEvent.Subscribe(this, &SpinWheelManager::ClaimReward);
    WheelRewardCollector* collector = rewardCollector.Get();
    // Copied before a round can start, since the collector reads its own flag when a prize is won.
    if (collector) collector->isToNotSaveDataOnSpinStop = isToNotSaveDataOnSpinStop;
    UpdateData();
    StartRoutine(StartRoundLater());
    if (InGameplay()) {
        GameManager* game = GameManager::Instance;
        // SpinPlayedAlready lives in GameManager, so it outlasts this wheel. On a later wheel all
        // four buttons are hidden first and the claim pair appears after 1.5 seconds; the save
        // flag keeps the value it had.
        if (game && game->SpinPlayedAlready) {
            Show(CollectBtn, false);
            Show(CrossCollect, false);
            Show(ClaimBtn, false);
            Show(CrossClaim, false);
            StartRoutine(ShowClaimLater());
        } else {
            // The first wheel pays at once, whatever value the flag was given before. Without a
            // GameManager each opening in gameplay counts as the first.
            isToNotSaveDataOnSpinStop = false;
            if (collector) collector->isToNotSaveDataOnSpinStop = false;
            ShowCollect(true);
            if (game) game->SpinPlayedAlready = true;
        }
    }
    if (collector) collector->IsGamePlay = InGameplay();
}

void SpinWheelManager::OnDisabled() {
    EventManager::OnSaveDataOnSpinStopEvent.Unsubscribe(this, &SpinWheelManager::UpdateDataSaveBool);
    EventManager::OnSpinGameClaimEvent.Unsubscribe(this, &SpinWheelManager::ClaimReward);
}

void SpinWheelManager::OnFrame() {
    // Nothing is paid while the wheel turns.
    bool spinning = wheelController.Get() && wheelController->IsSpinning();
    for (const Ref<SceneNode>* node : {&CollectBtn, &ClaimBtn}) {
        if (SceneNode* n = node->Get()) {
            // A button is written to only when its state is wrong: interactable while spinning, or
            // not interactable while still. With no wheel set, spinning is false and both buttons
            // are kept usable.
            if (Button* button = n->GetComponent<Button>(); button && button->Interactable() == spinning)
                button->SetInteractable(!spinning);
        }
    }
}

Routine SpinWheelManager::StartRoundLater() {
    co_await Seconds(0.7);
    // The celebration's interstitial may be up; spin where the player can see it.
    Until uncovered([this] { return !_appPaused; });
    co_await uncovered;
    // The scene is checked after the waits. In the menu scene no round is started from here.
    if (InGameplay() && wheelController.Get()) wheelController->StartRound();
}

Routine SpinWheelManager::ShowClaimLater() {
    co_await Seconds(1.5);
    Show(ClaimBtn, true);
    Show(CrossClaim, true);
}

// Shows one pair of buttons and hides the other, so collect and claim are not offered together.
void SpinWheelManager::ShowCollect(bool collect) {
    Show(CollectBtn, collect);
    Show(CrossCollect, collect);
    Show(ClaimBtn, !collect);
    Show(CrossClaim, !collect);
}

// Marking has to come first, because FillSlots leaves out the prizes flagged as given.
void SpinWheelManager::UpdateData() {
    MarkOwnedPrizes();
    FillSlots();
}

void SpinWheelManager::MarkOwnedPrizes() {
    for (PrizeData& prize : prizeData) {
        bool owned = (prize.rewardType == SpinWheelRewardType::Glasses && GamePrefsHandler::IsPlayerGlassesUnlocked(prize.index)) ||
                     (prize.rewardType == SpinWheelRewardType::Hairs && GamePrefsHandler::IsPlayerHairUnlocked(prize.index)) ||
                     (prize.rewardType == SpinWheelRewardType::Clothes && GamePrefsHandler::IsPlayerUnlocked(prize.index));
        // The flag is only ever set here, not cleared, so a prize authored as given stays off the
        // wheel. Coins match none of the tests and are not marked.
        if (owned) prize.prizeGiven = true;
    }
}

// Packs the remaining prizes into the slots without gaps. With four prizes, the second owned, and
// two slots, the first prize goes to slot 0, the third to slot 1, and the fourth is left out. If
// prizes run out first, the remaining slots keep what they held.
void SpinWheelManager::FillSlots() {
    size_t slot = 0;
    for (const PrizeData& prize : prizeData) {
        if (slot >= wheelSlots.size()) break;
        if (prize.prizeGiven) continue;
        if (WheelSlot* target = wheelSlots[slot].Get())
            target->SetData(prize.icon.Get(), prize.probability, prize.amount, prize.name, prize.rewardType, prize.index);
        // Advances even when the slot reference is empty, so that prize is passed over and the
        // next one goes to the next slot.
        ++slot;
    }
}

void SpinWheelManager::GameCompleteReward() {
    SoundController::Click();
    if (_isGameCompleteRewardGiven) return;
    GamePlayManager* gameplay = GamePlayManager::Instance;
    if (!gameplay) return;
    // Set only once a GamePlayManager is found, so a call without one does not use up the single
    // payment.
    _isGameCompleteRewardGiven = true;
    CurrencyCounter::Reward(gameplay->coinsReward);
}

// The argument picks the path: false pays the collector's coins now, true only asks for the advert
// and leaves the payment to ClaimReward.
void SpinWheelManager::AddReward(bool isRewardOnAd) {
    SoundController::Click();
    WheelRewardCollector* collector = rewardCollector.Get();
    if (!isRewardOnAd) {
        if (!collector) return;
        // Paid once: a second press, or a collect after a claim, pays nothing more.
        int coins = collector->CoinsReward;
        collector->CoinsReward = 0;
        CurrencyCounter::Reward(coins);
        return;
    }
    // With the flag off nothing is being held back, so no advert is shown. ClaimReward turns the
    // flag off, which also ends further requests after a claim.
    if (!isToNotSaveDataOnSpinStop) return;
    // The advert's purpose is recorded before it is requested, so that it is in place when the
    // result arrives.
    Callbacks::AdType = Callbacks::SpinWheelClaim;
    if (AdsCaller::Instance) AdsCaller::Instance->ShowRewardedAd();
}

// Pays everything held back. The flag is cleared on both sides first, so later wins are saved at
// once, and the level's completion coins are included if they were not paid yet.
void SpinWheelManager::ClaimReward() {
    ShowCollect(true);
    isToNotSaveDataOnSpinStop = false;
    WheelRewardCollector* collector = rewardCollector.Get();
    if (collector) collector->isToNotSaveDataOnSpinStop = false;
    GameCompleteReward();
    if (collector) {
        int coins = collector->CoinsReward;
        collector->CoinsReward = 0;
        CurrencyCounter::Reward(coins);
        if (collector->ClothesReward > 0) {
            // Each held item is unlocked and then put on, so the last one stays selected: indices
            // 2 and 5 unlock both and leave 5 as the current one.
            for (int i : collector->ClothRewardIndex) {
                GamePrefsHandler::UnlockPlayer(i);
                GamePrefsHandler::SetCurrentPlayerNo(i);
            }
        }
        if (collector->HairsReward > 0) {
            for (int i : collector->HairsRewardIndex) {
                GamePrefsHandler::UnlockPlayerHair(i);
                GamePrefsHandler::SetPlayerHairNo(i);
            }
        }
        if (collector->GlassesReward > 0) {
            for (int i : collector->GlassesRewardIndex) {
                GamePrefsHandler::UnlockPlayerGlasses(i);
                GamePrefsHandler::SetPlayerGlassesNo(i);
            }
        }
        // The reward counts keep their values here, so emptying the lists is what stops a second
        // claim from unlocking and selecting the same items again.
        collector->ClothRewardIndex.clear();
        collector->HairsRewardIndex.clear();
        collector->GlassesRewardIndex.clear();
    }
    OnClaimReward.Invoke();
}

// Saves a single item won while nothing is held back. The collector writes ItemIndex just before
// it raises the matching save event, and this method and the two below read it from there.
void SpinWheelManager::AddClothesReward() {
    if (WheelRewardCollector* collector = rewardCollector.Get()) {
        GamePrefsHandler::UnlockPlayer(collector->ItemIndex);
        GamePrefsHandler::SetCurrentPlayerNo(collector->ItemIndex);
    }
}

void SpinWheelManager::AddHairsReward() {
    if (WheelRewardCollector* collector = rewardCollector.Get()) {
        GamePrefsHandler::UnlockPlayerHair(collector->ItemIndex);
        GamePrefsHandler::SetPlayerHairNo(collector->ItemIndex);
    }
}

void SpinWheelManager::AddGlassesReward() {
    if (WheelRewardCollector* collector = rewardCollector.Get()) {
        GamePrefsHandler::UnlockPlayerGlasses(collector->ItemIndex);
        GamePrefsHandler::SetPlayerGlassesNo(collector->ItemIndex);
    }
}

void SpinWheelManager::UpdateDataSaveBool(bool value) {
    isToNotSaveDataOnSpinStop = value;
    // The collector copied the flag when the wheel opened; keep the two in step.
    if (WheelRewardCollector* collector = rewardCollector.Get()) collector->isToNotSaveDataOnSpinStop = value;
}

void SpinWheelManager::CloseSpinWheel() {
    SoundController::Click();
    SharedUI* navigator = SharedUI::Instance;
    if (navigator && navigator->IsSubMenuActive(GamePrefsHandler::SpinGame) && !InGameplay()) {
        navigator->CloseSubMenu();
    } else {
        Node().SetActive(false);
    }
}

void SpinWheelManager::PrizeData::Describe(TypeBuilder<PrizeData>& type) {
    type.Field("name", &PrizeData::name)
        .Field("rewardType", &PrizeData::rewardType)
        .Field("icon", &PrizeData::icon)
        .Field("prizeGiven", &PrizeData::prizeGiven)
        .Field("index", &PrizeData::index)
        .Field("probability", &PrizeData::probability);
    // A negative prize would take coins away; refused where it is authored.
    type.Info().fields.push_back({"amount", [](void* target, const nlohmann::json& value, LoadContext& context) {
                                      int& amount = static_cast<PrizeData*>(target)->amount;
                                      // Read into a local first, so a refused value such as -5
                                      // leaves the prize's amount as it was. Zero is accepted.
                                      int read = 0;
                                      ReadValue(value, read, context);
                                      if (read < 0) return context.Error("a prize amount cannot be negative");
                                      amount = read;
                                  }});
}

void SpinWheelManager::Describe(TypeBuilder<SpinWheelManager>& type) {
    type.Field("prizeData", &SpinWheelManager::prizeData)
        .Field("wheelSlots", &SpinWheelManager::wheelSlots)
        .Field("rewardCollector", &SpinWheelManager::rewardCollector)
        .Field("ClaimBtn", &SpinWheelManager::ClaimBtn)
        .Field("CollectBtn", &SpinWheelManager::CollectBtn)
        .Field("CrossClaim", &SpinWheelManager::CrossClaim)
        .Field("CrossCollect", &SpinWheelManager::CrossCollect)
        .Field("wheelController", &SpinWheelManager::wheelController)
        .Field("OnClaimReward", &SpinWheelManager::OnClaimReward)
        .Field("isToNotSaveDataOnSpinStop", &SpinWheelManager::isToNotSaveDataOnSpinStop)
        .Op("UpdateData", &SpinWheelManager::UpdateData)
        .Op("GameCompleteReward", &SpinWheelManager::GameCompleteReward)
        .Op("AddReward", &SpinWheelManager::AddReward)
        .Op("AddClothesReward", &SpinWheelManager::AddClothesReward)
        .Op("AddHairsReward", &SpinWheelManager::AddHairsReward)
        .Op("AddGlassesReward", &SpinWheelManager::AddGlassesReward)
        .Op("ClaimReward", &SpinWheelManager::ClaimReward)
        .Op("UpdateDataSaveBool", &SpinWheelManager::UpdateDataSaveBool)
        .Op("CloseSpinWheel", &SpinWheelManager::CloseSpinWheel);
}

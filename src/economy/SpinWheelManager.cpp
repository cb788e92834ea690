/*
 * Runs a prize wheel in two settings, the menu and gameplay, told apart by whether a
 * GamePlayUIManager exists. OnEnabled subscribes to the events, loads prizes the player does not
 * own into the slots and sets up the buttons; OnFrame then watches the wheel and shows the prize
 * once a round has ended. Menu rounds start from the free spin or a watched advert, gameplay
 * rounds from StartRoundLater. AddReward and ClaimReward pay out by emptying the collector's
 * coins, and _prizeShown and _prizePaid keep a finished round from being presented twice.
 */
#include "economy/SpinWheelManager.h"

#include <charconv>
#include <chrono>

#include "core/EventManager.h"
#include "core/GameManager.h"
#include "core/GamePrefsHandler.h"
#include "core/SoundController.h"
#include "economy/CurrencyCounter.h"
#include "economy/WheelRewardCollector.h"
#include "economy/WheelSlot.h"
#include "level/GamePlayManager.h"
#include "platform/content/ContentLibrary.h"
#include "platform/content/FieldCodec.h"
#include "platform/engine/Engine.h"
#include "platform/base/Log.h"
#include "player/ShopsInventory.h"
#include "platform/ui/Button.h"
#include "services/AdsCaller.h"
#include "services/Callbacks.h"
#include "ui/GamePlayUIManager.h"
#include "ui/SharedUI.h"

namespace {
bool InGameplay() { return GamePlayUIManager::Instance != nullptr; }

void Show(const Ref<SceneNode>& node, bool shown) {
    if (SceneNode* n = node.Get()) n->SetActive(shown);
}

// Writes only on a change, because OnFrame calls this every frame. A null node or one without a
// Button is ignored.
void SetInteractable(SceneNode* node, bool interactable) {
    if (Button* button = node ? node->GetComponent<Button>() : nullptr; button && button->Interactable() != interactable)
        button->SetInteractable(interactable);
}

std::string TwoDigits(long long value) { return (value <= 9 ? "0" : "") + std::to_string(value); }

// The wardrobe icon of an item prize, for slots authored without one.
Sprite* ItemIcon(SpinWheelRewardType type, int index) {
    ShopsInventory* inventory = GameManager::Instance ? GameManager::Instance->shopsInventory.Get() : nullptr;
    int category = type == SpinWheelRewardType::Clothes ? ShopsInventory::Dresses
                   : type == SpinWheelRewardType::Hairs ? ShopsInventory::Hairs
                   : type == SpinWheelRewardType::Glasses ? ShopsInventory::Glasses
                                                          : -1;
    // Coins and NONE map to category -1 and so find no shop. An index outside the shop's sprites
    // also gives no icon instead of reading past the list.
    const Shop* shop = inventory && category >= 0 ? inventory->ShopAt(category) : nullptr;
    if (!shop || index < 0 || index >= static_cast<int>(shop->sprite.size())) return nullptr;
    return shop->sprite[static_cast<size_t>(index)].Get();
}
}  // namespace

// Negative input counts as 0. Hours are not wrapped: 3725 gives 01:02:05 and 360000 gives
// 100:00:00.
std::string SpinWheelManager::Countdown(long long seconds) {
    seconds = std::max(seconds, 0LL);
    return TwoDigits(seconds / 3600) + ":" + TwoDigits(seconds / 60 % 60) + ":" + TwoDigits(seconds % 60);
}

void SpinWheelManager::OnCreated() {
    const nlohmann::json& settings = GetEngine().Content().Settings();
    auto it = settings.find("menuSpinCooldownSeconds");
    // A missing setting is normal and silently keeps the cooldown already set; only a bad value is
    // logged.
    if (it == settings.end()) return;
    // The type test must come first, since reading a double from a JSON value that is not a number
    // throws. The cast drops fractions, so 90.7 becomes 90.
    if (it->is_number() && it->get<double>() >= 0 && it->get<double>() <= 1e9) {
        _cooldownSeconds = static_cast<long long>(it->get<double>());
    } else {
        Debug::LogError("settings/game.json: menuSpinCooldownSeconds must be a number of seconds from 0 to 1000000000; " +
                        std::to_string(_cooldownSeconds) + " is used");
    }
}

bool SpinWheelManager::IsMenuWheel() const { return !InGameplay(); }

long long SpinWheelManager::Now() const {
    return std::chrono::duration_cast<std::chrono::seconds>(GetEngine().WallClock().time_since_epoch()).count();
}

// Seconds until the next free round, from 0 (due now) up to one cooldown. The saved time is text,
// and text that cannot be read counts as due, so a damaged save does not lock the player out of
// the free spin.
long long SpinWheelManager::FreeSpinIn() const {
    const std::string saved = GamePrefsHandler::NextFreeSpinTime();
    long long due = 0;
    auto [end, error] = std::from_chars(saved.data(), saved.data() + saved.size(), due);
    // The whole text must be a number: for 12a the parse itself succeeds but stops before the end,
    // so it is refused too.
    if (error != std::errc() || end != saved.data() + saved.size()) {
        // The menu asks for this every frame, so the same bad text is reported once and not on
        // each call.
        if (saved == _reportedSpinTime) return 0;
        _reportedSpinTime = saved;
        Debug::LogWarning("Saved nextFreeSpinTime '" + saved + "' is not a number of seconds; a free round is due");
        return 0;
    }
    // A clock set backwards would push the next round further away than one cooldown.
    return std::clamp(due - Now(), 0LL, _cooldownSeconds);
}

// In gameplay this only passes the request to the wheel, with no cooldown. In the menu the round
// must be due and the wheel at rest.
void SpinWheelManager::SpinFreeRound() {
    PrizeWheel* wheel = wheelController.Get();
    if (!wheel) return;
    if (InGameplay()) {
        wheel->StartRound();
        return;
    }
    if (FreeSpinIn() > 0 || wheel->IsSpinning()) return;
    // One free round per cooldown, however often the wheel is reopened.
    wheel->AllowAnotherRound();
    // The cooldown is saved only after the wheel has accepted the round, so a refused start does
    // not use up the free spin.
    if (!wheel->StartRound()) return;
    ResetPrize();
    // Stored as the moment the next round falls due, not as a remaining time, so waiting continues
    // while the game is closed. At 1000 with a cooldown of 3600, 4600 is saved.
    GamePrefsHandler::SetNextFreeSpinTime(std::to_string(Now() + _cooldownSeconds));
    RefreshMenuButtons();
}

// Only asks for the advert, with its kind set beforehand. The round starts in AdvertRoundWatched,
// when OnSpinWheelSpin is raised.
void SpinWheelManager::SpinForAdvert() {
    SoundController::Click();
    Callbacks::AdType = Callbacks::SpinWheelSpin;
    if (AdsCaller::Instance) AdsCaller::Instance->ShowRewardedAd();
}

// Does not look at the cooldown or change the saved time, so an advert round neither needs a due
// free spin nor delays the next one.
void SpinWheelManager::AdvertRoundWatched() {
    PrizeWheel* wheel = wheelController.Get();
    if (!wheel || wheel->IsSpinning()) return;
    wheel->AllowAnotherRound();
    if (wheel->StartRound()) ResetPrize();
    RefreshMenuButtons();
}

// Brings the menu buttons in line with the cooldown and the wheel. Either the free spin is due, or
// the advert button is shown and the label counts down; while the wheel turns neither button can
// be pressed. It runs every frame in the menu, so each property is compared before it is written.
void SpinWheelManager::RefreshMenuButtons() {
    PrizeWheel* wheel = wheelController.Get();
    const bool spinning = wheel && wheel->IsSpinning();
    const long long wait = FreeSpinIn();
    if (Button* button = spinButton.Get(); button && button->Interactable() != (wait == 0 && !spinning))
        button->SetInteractable(wait == 0 && !spinning);
    if (TextLabel* label = spinButtonLabel.Get()) {
        std::string text = wait > 0 ? Countdown(wait) : "Spin";
        if (label->Text() != text) label->SetText(text);
    }
    if (SceneNode* video = spinVideoButton.Get()) {
        if (video->ActiveSelf() != (wait > 0)) video->SetActive(wait > 0);
        SetInteractable(video, !spinning);
    }
}

// Shows the won slot's prize, or hides the panel when given null. Setting _prizeShown stops
// OnFrame from filling the panel again on each later frame.
void SpinWheelManager::ShowPrize(const WheelSlot* won) {
    _prizeShown = won != nullptr;
    if (!won) {
        Show(prizePanel, false);
        return;
    }
    std::string text;
    switch (won->rewardType) {
        case SpinWheelRewardType::Coins: text = "+" + std::to_string(won->amount) + " coins"; break;
        case SpinWheelRewardType::Clothes: text = "New dress!"; break;
        case SpinWheelRewardType::Hairs: text = "New hair!"; break;
        case SpinWheelRewardType::Glasses: text = "New glasses!"; break;
        case SpinWheelRewardType::NONE: break;
    }
    if (TextLabel* label = prizeLabel.Get()) label->SetText(text);
    if (Image* image = prizeIcon.Get()) {
        // Coins use the separate prizeCoin node, so they get no icon here. Items prefer the slot's
        // own icon and fall back to the wardrobe's; with neither, the image is hidden.
        Sprite* icon = won->rewardType == SpinWheelRewardType::Coins ? nullptr
                       : won->icon.Get()                             ? won->icon.Get()
                                                                     : ItemIcon(won->rewardType, won->index);
        image->SetSprite(icon);
        image->Node().SetActive(icon != nullptr);
    }
    Show(prizeCoin, won->rewardType == SpinWheelRewardType::Coins);
    Show(prizePanel, true);
}

// Prepares for a new round: with both flags cleared, OnFrame may show the next winner.
void SpinWheelManager::ResetPrize() {
    _prizePaid = false;
    ShowPrize(nullptr);
}

// Also hides the panel, but leaves _prizePaid set. The wheel can still report the finished round
// and its winner, and without the flag OnFrame would show the prize again.
void SpinWheelManager::PrizePaid() {
    _prizePaid = true;
    ShowPrize(nullptr);
}

// Gives the prize text only while the panel is really visible, parents included; otherwise an
// empty string.
std::string SpinWheelManager::ShownPrize() const {
    if (!_prizeShown || !prizePanel || !prizePanel->ActiveInHierarchy()) return "";
    return prizeLabel ? prizeLabel->Text() : "";
}

void SpinWheelManager::OnEnabled() {
    EventManager::OnSaveDataOnSpinStopEvent.Subscribe(this, &SpinWheelManager::UpdateDataSaveBool);
    EventManager::OnSpinGameClaimEvent.Subscribe(this, &SpinWheelManager::ClaimReward);
    Callbacks::OnSpinWheelSpin.Subscribe(this, &SpinWheelManager::AdvertRoundWatched);
    ResetPrize();
    WheelRewardCollector* collector = rewardCollector.Get();
    // The collector keeps its own copy of this flag, so it is handed over before any round starts.
    // The first-wheel branch below then clears both copies.
    if (collector) collector->isToNotSaveDataOnSpinStop = isToNotSaveDataOnSpinStop;
    UpdateData();
    // Started in the menu as well, but there the routine ends without spinning.
    StartRoutine(StartRoundLater());
    if (InGameplay()) {
        GameManager* game = GameManager::Instance;
        // The first gameplay wheel offers Collect at once and marks itself as played. Later ones
        // start with all four buttons hidden, and ShowClaimLater brings up the claim pair.
        if (game && game->SpinPlayedAlready) {
            Show(CollectBtn, false);
            Show(CrossCollect, false);
            Show(ClaimBtn, false);
            Show(CrossClaim, false);
            StartRoutine(ShowClaimLater());
        } else {
            isToNotSaveDataOnSpinStop = false;
            if (collector) collector->isToNotSaveDataOnSpinStop = false;
            ShowCollect(true);
            if (game) game->SpinPlayedAlready = true;
        }
    }
    if (collector) collector->IsGamePlay = InGameplay();
    if (!InGameplay()) {
        RefreshMenuButtons();
    } else {
        Show(spinVideoButton, false);
    }
}

void SpinWheelManager::OnDisabled() {
    EventManager::OnSaveDataOnSpinStopEvent.Unsubscribe(this, &SpinWheelManager::UpdateDataSaveBool);
    EventManager::OnSpinGameClaimEvent.Unsubscribe(this, &SpinWheelManager::ClaimReward);
    Callbacks::OnSpinWheelSpin.Unsubscribe(this, &SpinWheelManager::AdvertRoundWatched);
}

void SpinWheelManager::OnFrame() {
    // Nothing is paid while the wheel turns, and nothing is collected before a round has run.
    PrizeWheel* wheel = wheelController.Get();
    const bool spinning = wheel && wheel->IsSpinning();
    const bool played = wheel && wheel->RoundPlayed();
    // Collect needs a finished round, while Claim only needs the wheel to be at rest.
    SetInteractable(CollectBtn.Get(), played && !spinning);
    SetInteractable(ClaimBtn.Get(), !spinning);
    if (played && !spinning && !_prizeShown && !_prizePaid) {
        // Without a winner that is a WheelSlot nothing is shown and _prizeShown stays false, so
        // the next frame tries again.
        if (auto* won = dynamic_cast<WheelSlot*>(wheel->Winner())) ShowPrize(won);
    }
    if (!InGameplay()) RefreshMenuButtons();
}

Routine SpinWheelManager::StartRoundLater() {
    co_await Seconds(0.7);
    // The celebration's interstitial may be up; spin where the player can see it.
    Until uncovered([this] { return !_appPaused; });
    co_await uncovered;
    // Checked after the waits, because the wheel may have gone in the meantime.
    if (InGameplay() && wheelController.Get()) wheelController->StartRound();
}

Routine SpinWheelManager::ShowClaimLater() {
    co_await Seconds(1.5);
    Show(ClaimBtn, true);
    Show(CrossClaim, true);
}

// The two button pairs exclude each other: showing Collect and its cross hides Claim and its
// cross, and the other way round.
void SpinWheelManager::ShowCollect(bool collect) {
    Show(CollectBtn, collect);
    Show(CrossCollect, collect);
    Show(ClaimBtn, !collect);
    Show(CrossClaim, !collect);
}

// Owned prizes must be marked first, since FillSlots leaves out those with prizeGiven set.
void SpinWheelManager::UpdateData() {
    MarkOwnedPrizes();
    FillSlots();
}

// Only ever sets prizeGiven, so a prize already marked stays marked. Coin prizes match none of the
// tests and can be won again and again.
void SpinWheelManager::MarkOwnedPrizes() {
    for (PrizeData& prize : prizeData) {
        bool owned = (prize.rewardType == SpinWheelRewardType::Glasses && GamePrefsHandler::IsPlayerGlassesUnlocked(prize.index)) ||
                     (prize.rewardType == SpinWheelRewardType::Hairs && GamePrefsHandler::IsPlayerHairUnlocked(prize.index)) ||
                     (prize.rewardType == SpinWheelRewardType::Clothes && GamePrefsHandler::IsPlayerUnlocked(prize.index));
        if (owned) prize.prizeGiven = true;
    }
}

// Slots are filled in prize order without gaps. With prizes A, B and C, B owned and two slots, A
// goes to slot 0 and C to slot 1. Prizes beyond the last slot are left out, and slots beyond the
// last prize keep what they had.
void SpinWheelManager::FillSlots() {
    size_t slot = 0;
    for (const PrizeData& prize : prizeData) {
        if (slot >= wheelSlots.size()) break;
        if (prize.prizeGiven) continue;
        if (WheelSlot* target = wheelSlots[slot].Get())
            target->SetData(prize.icon.Get(), prize.probability, prize.amount, prize.name, prize.rewardType, prize.index);
        // Advances even when the slot reference is empty, so that prize is passed over and not
        // moved to the next slot.
        ++slot;
    }
}

void SpinWheelManager::GameCompleteReward() {
    SoundController::Click();
    PayCompletionCoins();
}

// Pays the level's coins at most once, however many paths lead here. The flag is set only after
// the GamePlayManager is found, so a call without one does not use up the payment.
void SpinWheelManager::PayCompletionCoins() {
    if (_isGameCompleteRewardGiven) return;
    GamePlayManager* gameplay = GamePlayManager::Instance;
    if (!gameplay) return;
    _isGameCompleteRewardGiven = true;
    CurrencyCounter::Reward(gameplay->coinsReward);
}

// With false, pays the collector's coins right away. With true, nothing is paid here: an advert is
// requested, and the payment follows in ClaimReward when the claim event is raised.
void SpinWheelManager::AddReward(bool isRewardOnAd) {
    SoundController::Click();
    WheelRewardCollector* collector = rewardCollector.Get();
    if (!isRewardOnAd) {
        if (!collector) return;
        // Paid once: a second press, or a collect after a claim, pays nothing more.
        int coins = collector->CoinsReward;
        collector->CoinsReward = 0;
        CurrencyCounter::Reward(coins);
        PrizePaid();
        return;
    }
    // The advert is offered only while the flag is set. ClaimReward clears it, so after a claim
    // another press shows no advert.
    if (!isToNotSaveDataOnSpinStop) return;
    Callbacks::AdType = Callbacks::SpinWheelClaim;
    if (AdsCaller::Instance) AdsCaller::Instance->ShowRewardedAd();
}

// Pays everything the round has gathered: the level's completion coins if still unpaid, the
// collector's coins, then the items. The Claim buttons give way to Collect first.
void SpinWheelManager::ClaimReward() {
    ShowCollect(true);
    isToNotSaveDataOnSpinStop = false;
    WheelRewardCollector* collector = rewardCollector.Get();
    if (collector) collector->isToNotSaveDataOnSpinStop = false;
    GameCompleteReward();
    if (collector) {
        int coins = collector->CoinsReward;
        // Emptied before paying, so a Collect press after the claim finds 0 coins.
        collector->CoinsReward = 0;
        CurrencyCounter::Reward(coins);
        if (collector->ClothesReward > 0) {
            // Each item is unlocked and then put on, so the last one stays worn: indexes 3 and 7
            // unlock both and leave 7 selected. Hair and glasses below work the same way.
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
        // The item counts are left alone; it is the empty lists that keep a second claim from
        // handing out these items again.
        collector->ClothRewardIndex.clear();
        collector->HairsRewardIndex.clear();
        collector->GlassesRewardIndex.clear();
    }
    PrizePaid();
    // Invoked last, when coins and items are already handed out and the prize panel is hidden.
    OnClaimReward.Invoke();
}

// Unlocks and puts on the single item in ItemIndex, apart from the lists that ClaimReward works
// through. The hair and glasses versions follow the same pattern.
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
    // As a menu sub-menu the wheel is closed through SharedUI, which tracks it as active. In
    // gameplay, or when not opened that way, it just switches its own node off.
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
    type.Info().fields.push_back({"amount", [](void* target, const AuthoredValue& value, LoadContext& context) {
                                      int& amount = static_cast<PrizeData*>(target)->amount;
                                      // Read into a local first, so a refused value such as -5
                                      // leaves the prize's amount untouched. Zero is accepted.
                                      int read = 0;
                                      FieldCodec<int>::Read(value, read, context);
                                      if (read < 0) return context.Error("a prize amount cannot be negative");
                                      amount = read;
                                  }});
}

void SpinWheelManager::Describe(TypeBuilder<SpinWheelManager>& type) {
    // The strings are the registered names, separate from the C++ identifiers, so renaming a
    // member does not rename its entry.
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
        .Field("spinButton", &SpinWheelManager::spinButton)
        .Field("spinButtonLabel", &SpinWheelManager::spinButtonLabel)
        .Field("spinVideoButton", &SpinWheelManager::spinVideoButton)
        .Field("prizePanel", &SpinWheelManager::prizePanel)
        .Field("prizeLabel", &SpinWheelManager::prizeLabel)
        .Field("prizeIcon", &SpinWheelManager::prizeIcon)
        .Field("prizeCoin", &SpinWheelManager::prizeCoin)
        .Op("SpinFreeRound", &SpinWheelManager::SpinFreeRound)
        .Op("SpinForAdvert", &SpinWheelManager::SpinForAdvert)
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

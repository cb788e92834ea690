/*
 * Drives the pop-up from the moment it is enabled: the collection is read from the gameplay UI,
 * the reward events are subscribed, the icon and text are set, and the countdown starts. When time
 * is up, the countdown raises the event of the current collection, which comes back to the
 * handlers here and starts the closing routine. The handlers share the _closing flag, so one
 * showing closes once. Disabling the pop-up drops the subscriptions and brings the gift button
 * back.
 */
#include "economy/BuyInGameListener.h"

#include <cmath>

#include "core/EventManager.h"
#include "core/GameManager.h"
#include "core/GamePrefsHandler.h"
#include "platform/content/FieldCodec.h"
#include "platform/engine/Engine.h"
#include "platform/scene/SceneNode.h"
#include "player/ShopsInventory.h"
#include "services/AdsCaller.h"
#include "ui/GamePlayUIManager.h"
#include "ui/SharedUI.h"

void BuyInGameListener::OnEnabled() {
    // The flag is cleared on enabling; left set from an earlier showing, it would make the reward
    // handlers return at once and the pop-up would not close.
    _closing = false;
    _currentCollection = GamePlayUIManager::Instance ? GamePlayUIManager::Instance->_CollectionType : CollectionType::None;
    EventManager::OnInGameClothesRewardEvent.Subscribe(this, &BuyInGameListener::GetClothesRewardReward);
    EventManager::OnInGameHairsRewardEvent.Subscribe(this, &BuyInGameListener::GetHairsRewardReward);
    EventManager::OnInGameGlassesRewardEvent.Subscribe(this, &BuyInGameListener::GetGlassesRewardReward);
    if (!ShowIconAndText()) {
        Node().SetActive(false);
        return;
    }
    StartRoutine(Countdown());
    // The gift button is hidden while the pop-up is up; OnDisabled shows it again.
    if (SceneNode* gift = _giftBtn.Get()) gift->SetActive(false);
}

void BuyInGameListener::OnDisabled() {
    if (SceneNode* gift = _giftBtn.Get()) gift->SetActive(true);
    EventManager::OnInGameClothesRewardEvent.Unsubscribe(this, &BuyInGameListener::GetClothesRewardReward);
    EventManager::OnInGameHairsRewardEvent.Unsubscribe(this, &BuyInGameListener::GetHairsRewardReward);
    EventManager::OnInGameGlassesRewardEvent.Unsubscribe(this, &BuyInGameListener::GetGlassesRewardReward);
}

// Maps the collection to a shop category and a line of text. An unsupported collection returns
// before any widget is touched, while a missing or empty shop only leaves the icon as it was and
// still counts as success.
bool BuyInGameListener::ShowIconAndText() {
    int category = -1;
    const char* description = "";
    switch (_currentCollection) {
        case CollectionType::Hairs:
            category = ShopsInventory::Hairs;
            description = "Try these Hairs To Boost Your Personality";
            break;
        case CollectionType::Clothes:
            category = ShopsInventory::Dresses;
            description = "Try these new dress to look different";
            break;
        case CollectionType::Glasses:
            category = ShopsInventory::Glasses;
            description = "Try these Glasses to Look More Stunning";
            break;
        default: return false;
    }
    itemIndex = GamePlayUIManager::Instance ? GamePlayUIManager::Instance->ItemIndexNumber : 0;
    ShopsInventory* inventory = GameManager::Instance ? GameManager::Instance->shopsInventory.Get() : nullptr;
    if (const Shop* shop = inventory ? inventory->ShopAt(category) : nullptr; shop && shop->ItemCount() > 0) {
        // The sprite is looked up with the index the inventory returns, not with itemIndex itself.
        int shown = inventory->Item(category, itemIndex, "BuyInGameListener");
        if (Image* icon = _productIcon.Get()) icon->SetSprite(shop->sprite[shown].Get());
    }
    if (TextLabel* label = _popUpDescription.Get()) label->SetText(description);
    return true;
}

Routine BuyInGameListener::Countdown() {
    float elapsed = 0.0f;
    if (Image* fill = _fillingImage.Get()) fill->SetFillAmount(0.0f);
    // The test comes before the time is added, so even a timer of 0 gives one pass and one frame
    // of waiting.
    while (elapsed <= _timer) {
        elapsed += GetEngine().GetClock().DeltaTime();
        // A timer of 0 or less shows a full ring instead of dividing by it.
        if (Image* fill = _fillingImage.Get()) fill->SetFillAmount(_timer > 0 ? elapsed / _timer : 1.0f);
        // Rounding to the nearest second makes the number change at the half: 0.4 s still shows 3,
        // 0.6 s shows 2, and 2.6 s shows 0.
        if (TextLabel* label = _counterText.Get()) label->SetText(std::to_string(3 - static_cast<int>(std::lround(elapsed))));
        co_await NextFrame{};
    }
    // The reward event below is raised whether or not there is an AdsCaller to show the advert.
    if (AdsCaller::Instance) AdsCaller::Instance->ShowInterstitialAd("maxAdmob");
    switch (_currentCollection) {
        case CollectionType::Hairs: EventManager::OnInGameHairsRewardEvent.Raise(); break;
        case CollectionType::Clothes: EventManager::OnInGameClothesRewardEvent.Raise(); break;
        case CollectionType::Glasses: EventManager::OnInGameGlassesRewardEvent.Raise(); break;
        default: break;
    }
}

// The first pause comes before the pickup is hidden, the second before the coins bar is asked for
// and the pop-up turned off. Hairs pass 0.2 and 0.3, so they close after about half a second; a
// pause of 0 is skipped without giving up a frame.
Routine BuyInGameListener::CloseAfter(float wait, float delay) {
    if (wait > 0) co_await Seconds(wait);
    if (GamePlayUIManager::Instance) GamePlayUIManager::Instance->DisableAttackObject();
    if (delay > 0) co_await Seconds(delay);
    if (SharedUI::Instance) SharedUI::Instance->SpecialMenus(GamePrefsHandler::CoinsBar);
    Node().SetActive(false);
}

void BuyInGameListener::GetClothesRewardReward() {
    // A second event during the closing pauses must not start another closing routine.
    if (_closing) return;
    _closing = true;
    StartRoutine(CloseAfter(0.0f, 0.0f));
}

void BuyInGameListener::GetHairsRewardReward() {
    if (_closing) return;
    _closing = true;
    StartRoutine(CloseAfter(0.2f, 0.3f));
}

void BuyInGameListener::GetGlassesRewardReward() {
    if (_closing) return;
    _closing = true;
    StartRoutine(CloseAfter(0.0f, 0.3f));
}

// Turns the pop-up off directly, without raising a reward event or asking for the pickup to be
// hidden.
void BuyInGameListener::CloseAttackPopUp() { Node().SetActive(false); }

// _currentCollection and itemIndex are not registered, since they are set from the gameplay UI
// when the pop-up is shown.
void BuyInGameListener::Describe(TypeBuilder<BuyInGameListener>& type) {
    type.Field("_fillingImage", &BuyInGameListener::_fillingImage)
        .Field("_counterText", &BuyInGameListener::_counterText)
        .Field("_popUpDescription", &BuyInGameListener::_popUpDescription)
        .Field("_timer", &BuyInGameListener::_timer)
        .Field("_giftBtn", &BuyInGameListener::_giftBtn)
        .Field("_productIcon", &BuyInGameListener::_productIcon)
        .Op("CloseAttackPopUp", &BuyInGameListener::CloseAttackPopUp);
}

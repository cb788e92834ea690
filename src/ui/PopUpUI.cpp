/*
 * Runs what a pop-up has to do on appearing and disappearing, with `tag` selecting the branch. A
 * completion plays its sound, adds to the coin reward and fills in coins and stars; a failure
 * plays its sound, shows the reason and asks for the rectangle advert, which disabling the screen
 * replaces again. Other tags only fire the wired event. Singletons reached through Instance are
 * tested first, so a screen still opens without them.
 */
#include "ui/PopUpUI.h"

#include "core/GameManager.h"
#include "core/SoundController.h"
#include "level/GamePlayManager.h"
#include "level/LevelBasedParams.h"
#include "platform/content/FieldCodec.h"
#include "platform/engine/Engine.h"
#include "services/AdmobManager.h"
#include "ui/StarRating.h"

void PopUpUI::OnEnabled() {
    // The wired event fires before the tag is looked at, so its listeners run before the rewards
    // are added or the labels set.
    OnEnableEventFunction();
    if (tag == "LevelComplete") {
        if (SoundController::Instance) SoundController::Instance->PlayGameCompleteSound();
        if (GameManager* game = GameManager::Instance) game->CoinsReward += 500;
        // What this completion pays, not the run's running total.
        _shownCoins = GamePlayManager::Instance ? GamePlayManager::Instance->coinsReward : 500;
        if (TextLabel* label = _collectBarText.Get()) label->SetText("+" + std::to_string(_shownCoins));
        // Without a GameManager the screen falls back to three stars, as the coins above fall back
        // to 500.
        _shownStars = GameManager::Instance ? GameManager::Instance->LevelStars() : 3;
        if (StarRating* rating = Node().GetComponentInChildren<StarRating>(true)) rating->Show(_shownStars);
        GameManager::ResetTryRewards();
    } else if (tag == "LevelFail") {
        if (SoundController::Instance) SoundController::Instance->PlayGameOverSound();
        GameManager::ResetTryRewards();
        ShowFailReason();
        if (AdmobManager::Instance) AdmobManager::Instance->ShowBanner("rectBanner");
    }
}

void PopUpUI::ShowFailReason() {
    TextLabel* label = reasonText.Get();
    if (!label) return;
    GamePlayManager* manager = GamePlayManager::Instance;
    LevelBasedParams* level = manager ? manager->currentLevel.Get() : nullptr;
    // With no manager, no current level or no authored text the reason is empty, and the label's
    // whole node is switched off below. It is switched on again when a later failure has a text.
    std::string reason = level ? level->failText : "";
    label->SetText(reason);
    label->Node().SetActive(!reason.empty());
}

// The level-fail screen's rectangle advert goes with it, however it closes (Replay, Skip Level, Home).
void PopUpUI::OnDisabled() {
    if (tag == "LevelFail") HideRectBanner();
}

void PopUpUI::HideRectBanner() {
    // The rectangle is not hidden as such: asking for "banner" puts the ordinary banner in its
    // place.
    if (AdmobManager::Instance) AdmobManager::Instance->ShowBanner("banner");
}

void PopUpUI::Quit() { GetEngine().App().Quit(); }

void PopUpUI::PlayBtnSound() {
    if (SoundController::Instance) SoundController::Instance->PlayBtnClickSound();
}

void PopUpUI::OnEnableEventFunction() { onEnableEvent.Invoke(); }

void PopUpUI::Describe(TypeBuilder<PopUpUI>& type) {
    type.Field("tag", &PopUpUI::tag)
        .Field("onEnableEvent", &PopUpUI::onEnableEvent)
        .Field("_collectBarText", &PopUpUI::_collectBarText)
        .Field("reasonText", &PopUpUI::reasonText)
        .Op("HideRectBanner", &PopUpUI::HideRectBanner)
        .Op("Quit", &PopUpUI::Quit)
        .Op("PlayBtnSound", &PopUpUI::PlayBtnSound)
        .Op("OnEnableEventFunction", &PopUpUI::OnEnableEventFunction);
}

/*
 * Runs the menu action that matches buttonName when the button beside this component is released.
 * The subscription lasts while the component is enabled. Chapter buttons go through OpenChapter,
 * which checks the unlock; the others open menus, pause the level or open a link, and need the
 * SharedUI instance.
 */
#include "player/OnClickEvents.h"

#include "core/GamePrefsHandler.h"
#include "core/SoundController.h"
#include "level/GamePlayManager.h"
#include "platform/content/ContentLibrary.h"
#include "platform/content/FieldCodec.h"
#include "platform/engine/Application.h"
#include "platform/engine/Engine.h"
#include "platform/ui/Button.h"
#include "ui/GamePlayUIManager.h"
#include "ui/SharedUI.h"

void OnClickEvents::OnEnabled() {
    if (Button* button = GetComponent<Button>()) button->PointerReleased.Subscribe(this, &OnClickEvents::OnPointerUp);
}

// Mirrors OnEnabled, so a disabled component gets no releases and enabling it again does not
// subscribe twice.
void OnClickEvents::OnDisabled() {
    if (Button* button = GetComponent<Button>()) button->PointerReleased.Unsubscribe(this, &OnClickEvents::OnPointerUp);
}

void OnClickEvents::OpenChapter(int mode) {
    SharedUI* navigator = SharedUI::Instance;
    // Mode 0 needs no unlock. For another mode, such as 1 for "Chapter 2", a locked one leaves the
    // current mode unchanged and shows the locked menu.
    if (mode == 0 || GamePrefsHandler::IsModeUnlocked(mode)) {
        GamePrefsHandler::SetCurrentMode(mode);
        if (navigator) navigator->SwitchMenu(GamePrefsHandler::CharacterSelection);
    } else if (navigator) {
        navigator->SubMenu(GamePrefsHandler::ModeLocked);
    }
}

void OnClickEvents::OnPointerUp() {
    if (SoundController::Instance) SoundController::Instance->PlayBtnClickSound();
    SharedUI* navigator = SharedUI::Instance;
    Application& app = GetEngine().App();
    // Chapters come before the navigator test because OpenChapter copes without one: the mode is
    // still stored, but no menu changes.
    if (buttonName == "Chapter 1") {
        OpenChapter(0);
    } else if (buttonName == "Chapter 2") {
        OpenChapter(1);
    } else if (buttonName == "Chapter 3") {
        OpenChapter(2);
    } else if (!navigator) {
        // The branches below use navigator without testing it, so a new one that needs it belongs
        // after this point.
        return;
    } else if (buttonName == "ReadyToSchool") {
        navigator->SwitchMenu(GamePrefsHandler::CharacterSelection);
    } else if (buttonName == "Play") {
        navigator->SwitchMenu(GamePrefsHandler::LevelSelection);
    } else if (buttonName == "Exit") {
        navigator->SubMenu(GamePrefsHandler::Exit);
    } else if (buttonName == "Setting") {
        navigator->SubMenu(GamePrefsHandler::Setting);
    } else if (buttonName == "Pause") {
        GamePlayManager* level = GamePlayManager::Instance;
        // Pausing is ignored until the level reports that it is ready to play.
        if (level && level->IsGameReadyToPlay() && GamePlayUIManager::Instance) {
            GamePlayUIManager::Instance->PauseBtnClicked();
        }
    } else if (buttonName == "RateUs") {
        // The market scheme opens this application's own store page on Android.
        app.OpenURL("market://details?id=" + app.Identifier());
    } else if (buttonName == "MoreGames") {
        app.OpenURL(navigator->moreGamesLink);
    } else if (buttonName == "PrivacyPolicy") {
        app.OpenURL(navigator->privacyPolicyLink);
    } else if (buttonName == "ComingSoon") {
        navigator->SubMenu(GamePrefsHandler::ComingSoon);
    } else if (buttonName == "noMoreCoinsOk") {
        navigator->SubMenu(GamePrefsHandler::CoinsStore);
        navigator->CloseSpecialMenu();
    }
}

void OnClickEvents::Describe(TypeBuilder<OnClickEvents>& type) {
    type.Field("buttonName", &OnClickEvents::buttonName).Op("OnPointerUp", &OnClickEvents::OnPointerUp);
}

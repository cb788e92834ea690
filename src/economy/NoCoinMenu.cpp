/*
 * Handles the pop-up's two buttons: one hides the pop-up's node, the other asks SharedUI for the
 * coins store. Both play the click sound first when a SoundController exists.
 */
#include "economy/NoCoinMenu.h"

#include "core/GamePrefsHandler.h"
#include "core/SoundController.h"
#include "platform/scene/SceneNode.h"
#include "ui/GamePlayUIManager.h"
#include "ui/SharedUI.h"

void NoCoinMenu::CloseMenu() {
    if (SoundController::Instance) SoundController::Instance->PlayBtnClickSound();
    GamePlayUIManager* screens = GamePlayUIManager::Instance;
    // Without a GamePlayUIManager there is no level-complete screen to respect, so this is false
    // and the coins bar is brought back.
    bool overLevelComplete = screens && screens->GetActiveMenu(GamePrefsHandler::LevelComplete);
    if (!overLevelComplete && SharedUI::Instance) SharedUI::Instance->SpecialMenus(GamePrefsHandler::CoinsBar);
    Node().SetActive(false);
}

void NoCoinMenu::GetCoins() {
    if (SoundController::Instance) SoundController::Instance->PlayBtnClickSound();
    // The store replaces this pop-up; its Back or Close returns to the screen below.
    if (SharedUI::Instance) SharedUI::Instance->SubMenu(GamePrefsHandler::CoinsStore);
}

void NoCoinMenu::Describe(TypeBuilder<NoCoinMenu>& type) {
    type.Op("CloseMenu", &NoCoinMenu::CloseMenu).Op("GetCoins", &NoCoinMenu::GetCoins);
}

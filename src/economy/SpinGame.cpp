/*
 * Opens the wheel from the menu, with the game's coin reward reset to 0 first.
 */
#include "economy/SpinGame.h"

#include "core/EventManager.h"
#include "core/GameManager.h"
#include "core/GamePrefsHandler.h"
#include "core/SoundController.h"
#include "ui/SharedUI.h"

void SpinGame::EnableSpinGame() {
    if (SoundController::Instance) SoundController::Instance->PlayBtnClickSound();
    if (GameManager::Instance) GameManager::Instance->CoinsReward = 0;
    if (SharedUI::Instance) SharedUI::Instance->SubMenu(GamePrefsHandler::SpinGame);
    // Comes after the sub-menu opens, because SpinWheelManager listens for this flag only while it
    // is enabled.
    if (EventManager::Instance) EventManager::Instance->InvokeOnSaveDataOnSpinStopEvent(false);
}

void SpinGame::Describe(TypeBuilder<SpinGame>& type) { type.Op("EnableSpinGame", &SpinGame::EnableSpinGame); }

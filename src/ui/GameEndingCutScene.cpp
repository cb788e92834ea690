/*
 * Handles two buttons that play the click sound and leave through the Loading menu, Restart for
 * the saved current level and Home for scene 1.
 */
#include "ui/GameEndingCutScene.h"

#include "core/SoundController.h"
#include "ui/GamePlayUIManager.h"
#include "ui/SharedUI.h"

void GameEndingCutScene::Restart() {
    if (SoundController::Instance) SoundController::Instance->PlayBtnClickSound();
    GamePlayUIManager::LoadCurrentLevel();
}

void GameEndingCutScene::Home() {
    if (SoundController::Instance) SoundController::Instance->PlayBtnClickSound();
    if (SharedUI::Instance) {
        // The pending scene is set before Loading is requested.
        SharedUI::Instance->SetNextSceneIndex(1);
        SharedUI::Instance->SwitchMenu("Loading");
    }
}

void GameEndingCutScene::Describe(TypeBuilder<GameEndingCutScene>& type) {
    type.Op("Restart", &GameEndingCutScene::Restart).Op("Home", &GameEndingCutScene::Home);
}

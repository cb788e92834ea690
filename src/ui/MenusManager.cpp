/*
 * Holds the menu scene's screens by name and starts the saved level from there. Activation only
 * hides the menus and reports to SharedUI; the opening screen is chosen on the first frame.
 * OpenScene takes no level, so callers must save the mode and level first.
 */
#include "ui/MenusManager.h"

#include "core/GameManager.h"
#include "core/GamePrefsHandler.h"
#include "platform/content/FieldCodec.h"
#include "platform/base/Log.h"
#include "services/AdmobManager.h"
#include "ui/SharedUI.h"

void MenusManager::HideAll() {
    for (AllMenus& entry : allMenus) {
        if (SceneNode* menu = entry.menu.Get()) menu->SetActive(false);
    }
}

SceneNode* MenusManager::GetMenu(const std::string& name) {
    for (AllMenus& entry : allMenus) {
        if (entry.name == name) return entry.menu.Get();
    }
    return nullptr;
}

bool MenusManager::GetActiveMenu(const std::string& menuName) {
    for (AllMenus& entry : allMenus) {
        if (entry.name == menuName && entry.menu && entry.menu->ActiveSelf()) return true;
    }
    return false;
}

void MenusManager::OpenScene() {
    SharedUI* navigator = SharedUI::Instance;
    if (!navigator) {
        Debug::LogError("MenusManager: no navigator to open the level's scene");
        return;
    }
    MissionObjectives* missions = navigator->levelsData.Get();
    const int mode = GamePrefsHandler::CurrentMode();
    const int level = GamePrefsHandler::CurrentLevel();
    // Level 10 in a mode of 10 levels is refused. Unlike GamePlayUIManager::LoadCurrentLevel,
    // which falls back to scene 1, this logs and stays where it is.
    if (!missions || mode < 0 || mode >= static_cast<int>(missions->modes.size()) || level < 0 ||
        level >= static_cast<int>(missions->modes[mode].levels.size())) {
        Debug::LogError("MenusManager: no mission for mode " + std::to_string(mode) + " level " +
                        std::to_string(level));
        return;
    }
    navigator->SetNextSceneIndex(missions->modes[mode].levels[level].levelSceneName);
    navigator->SwitchMenu(GamePrefsHandler::Loading);
}

void MenusManager::OnEnabled() {
    Instance.Activate(this);
    HideAll();
    // Comes after HideAll, so a menu that SharedUI opens in response is not hidden again.
    if (SharedUI::Instance) SharedUI::Instance->MenuUIActivated(this);
}

void MenusManager::OnFirstFrame() {
    SharedUI* navigator = SharedUI::Instance;
    GameManager* game = GameManager::Instance;
    if (game && game->levelTry) {
        // Cleared once read, so the next visit opens the main menu. It can't be cleared earlier,
        // because the level-complete screen still needs it to choose between Next and Replay.
        game->levelTry = false;
        if (navigator) navigator->SwitchMenu(GamePrefsHandler::LevelSelection);
    } else if (navigator) {
        navigator->SwitchMenu(GamePrefsHandler::MainMenu);
    }
    if (AdmobManager::Instance) AdmobManager::Instance->ShowBanner("banner");
}

void MenusManager::OnDestroyed() {
    Instance.Release(this);
}

void MenusManager::Describe(TypeBuilder<MenusManager>& type) {
    type.Field("allMenus", &MenusManager::allMenus)
        .Op("HideAll", &MenusManager::HideAll)
        .Op("OpenScene", &MenusManager::OpenScene);
}

#include "ui/GamePlayUIManager.h"

#include "core/GamePrefsHandler.h"
#include "ui/SharedUI.h"

GamePlayUIManager* GamePlayUIManager::Instance = nullptr;

namespace {
void HideEntries(std::vector<AllMenus>& entries) {
    for (AllMenus& entry : entries) {
        if (SceneNode* menu = entry.menu.Get()) menu->SetActive(false);
    }
}
}  // namespace

void GamePlayUIManager::HideAll() { HideEntries(allMenus); }

SceneNode* GamePlayUIManager::GetMenu(const std::string& menuName) {
    for (AllMenus& entry : allMenus) {
        if (entry.name == menuName) return entry.menu.Get();
    }
    return nullptr;
}

bool GamePlayUIManager::GetActiveMenu(const std::string& menuName) {
    for (AllMenus& entry : allMenus) {
        if (entry.name == menuName && entry.menu && entry.menu->ActiveSelf()) return true;
    }
    return false;
}

bool GamePlayUIManager::CloseMenu(const std::string& menuToClose) {
    for (AllMenus& entry : allMenus) {
        if (entry.name == menuToClose) {
            if (SceneNode* menu = entry.menu.Get()) menu->SetActive(false);
            return true;
        }
    }
    return false;
}

void GamePlayUIManager::SubMenu(const std::string& menuToShow) {
    HideEntries(subMenus);
    for (AllMenus& entry : subMenus) {
        if (entry.name == menuToShow) {
            if (SceneNode* menu = entry.menu.Get()) menu->SetActive(true);
            return;
        }
    }
}

void GamePlayUIManager::CloseSubMenu() { HideEntries(subMenus); }

void GamePlayUIManager::OpenScene(int sceneIndex) {
    if (!SharedUI::Instance) return;
    SharedUI::Instance->SetNextSceneIndex(sceneIndex);
    SharedUI::Instance->SwitchMenu(GamePrefsHandler::Loading);
}

void GamePlayUIManager::OnEnabled() {
    Instance = this;
    HideAll();
    CloseSubMenu();
    if (SharedUI::Instance) SharedUI::Instance->GameplayUIActivated(this);
}

void GamePlayUIManager::OnDestroyed() {
    if (Instance == this) Instance = nullptr;
}

void GamePlayUIManager::Describe(TypeBuilder<GamePlayUIManager>& type) {
    type.Field("allMenus", &GamePlayUIManager::allMenus)
        .Field("subMenus", &GamePlayUIManager::subMenus)
        .Op("HideAll", &GamePlayUIManager::HideAll)
        .Op("CloseMenu", &GamePlayUIManager::CloseMenu)
        .Op("SubMenu", &GamePlayUIManager::SubMenu)
        .Op("CloseSubMenu", &GamePlayUIManager::CloseSubMenu)
        .Op("OpenScene", &GamePlayUIManager::OpenScene);
}

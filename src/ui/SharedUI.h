#pragma once
// The navigator, kept across scene loads: shows menus by name from whichever registry holds them
// (the menu scene's, the gameplay scene's, or its own), keeps the shared buttons, the coins bar and
// the heading in step with the menu shown, and loads the pending scene behind "Loading".
#include <string>
#include <vector>

#include "core/MissionObjectives.h"
#include "platform/engine/InstanceSlot.h"
#include "platform/reflect/Registry.h"
#include "platform/routine/Routine.h"
#include "platform/scene/Component.h"
#include "ui/AllMenus.h"

class MenusManager;
class GamePlayUIManager;

class SharedUI : public Component {
public:
    static constexpr InstanceSlot<SharedUI> Instance{};

    Ref<MissionObjectives> levelsData;
    std::vector<AllMenus> allMenus;  // entry 0 is "Loading"
    std::vector<AllMenus> subMenus;
    std::vector<AllMenus> specialMenus;
    Ref<MenusManager> menuUIManager;
    Ref<GamePlayUIManager> gamePlayUIManager;
    Ref<SceneNode> exitButton;
    Ref<SceneNode> backButton;
    Ref<SceneNode> pauseButton;
    Ref<SceneNode> settingButton;
    Ref<SceneNode> screenHeading;
    Ref<SceneNode> CoinBarBg;
    std::string privacyPolicyLink;  // from the "privacyPolicyLink" setting
    std::string moreGamesLink;      // from the "moreGamesLink" setting

    void SwitchMenu(const std::string& menuToShow);
    bool GetActiveMenu(const std::string& menuName);
    void HideAll();
    void SubMenu(const std::string& menuToShow);
    void CloseSubMenu();
    void SpecialMenus(const std::string& menuToShow);
    void CloseSpecialMenu();
    void BackButton();
    // Closes "Setting" or "Exit" and shows again the menu that was showing when it was opened.
    void ReturnToPreviousMenu();
    void SetNextSceneIndex(int sceneIndex);
    void SetNextSceneIndex(const std::string& sceneName);
    int NextSceneIndex() const { return _sceneIndexToOpen; }
    void SwitchScene();
    void MenuUIActivated(MenusManager* m);
    void GameplayUIActivated(GamePlayUIManager* m);

    // Read-only views for tools and tests.
    bool IsSubMenuActive(const std::string& menuName) const;
    bool IsSpecialMenuActive(const std::string& menuName) const;

    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void OnDestroyed() override;

    static void Describe(TypeBuilder<SharedUI>& type);

private:
    void RefreshRegistries();
    std::string ShownMenuName();
    void OnSceneBuilt(int buildIndex);
    void ApplyExitBackRule();
    void ApplyPauseSettingsRule();
    void ApplyCoinsBarRule(const std::string& menuName);
    Routine LoadPendingScene();

    int _sceneIndexToOpen = 1;
    std::string _menuToReturnTo;
};

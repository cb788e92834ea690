#pragma once
// A gameplay scene's registry of in-level menus and pop-ups, and the handlers of its screens: the
// typed-out objective, the HUD, pause (the clock stopped) and resume to exactly what showed before,
// and the buttons of the level-complete and level-fail screens.
#include <string>
#include <vector>

#include "platform/engine/InstanceSlot.h"
#include "platform/kit/RadarArrows.h"
#include "platform/reflect/Registry.h"
#include "platform/routine/Routine.h"
#include "platform/scene/Component.h"
#include "platform/ui/TextLabel.h"
#include "ui/AllMenus.h"
#include "ui/CollectionType.h"
#include "ui/ShownScreens.h"

class Controls;
class DialoguesPanel;

class GamePlayUIManager : public Component {
public:
    static constexpr InstanceSlot<GamePlayUIManager> Instance{};

    std::vector<AllMenus> allMenus;
    std::vector<AllMenus> subMenus;
    Ref<SceneNode> adCounter;
    Ref<RadarArrows> radarArrows;
    Ref<TextLabel> objectiveText;
    Ref<Controls> controls;              // from the "HUD" menu
    Ref<DialoguesPanel> dialoguesPanel;  // from the "DialoguesPanel" menu
    CollectionType _CollectionType = CollectionType::None;
    int ItemIndexNumber = 0;
    Ref<SceneNode> AttackObjectToDisable;

    void HideAll();
    SceneNode* GetMenu(const std::string& menuName);
    bool GetActiveMenu(const std::string& menuName);
    bool CloseMenu(const std::string& menuToClose);
    void SubMenu(const std::string& menuToShow);
    void CloseSubMenu();
    // Loads the scene of that build index through "Loading".
    void OpenScene(int sceneIndex);

    void ShowObjectives();
    void OkBtnClicked(SceneNode* ob);
    void EnableHumanControlsScreen(bool flag);
    void EnableRadarArrows(bool flag);
    void PauseBtnClicked();
    void PauseScreenBtnClicked(const std::string& btnName);
    void GameOverScreenBtnClicked(const std::string& btnName);
    void GameCompleteScreenBtnClicked(const std::string& btnName);
    void DisableAttackObject();
    // The level's completion coins, through the level-complete wheel, unless it has paid them.
    void PayCompletionCoins();
    const std::string& LastPanelName() const { return _lastPanelName; }
    // Pending scene from the saved current level's location, then "Loading".
    static void LoadCurrentLevel();
    // The HUD controls of the running level; null outside one.
    static Controls* HudControls();

    void OnEnabled() override;
    void OnDestroyed() override;

    static void Describe(TypeBuilder<GamePlayUIManager>& type);

private:
    Routine TypeObjective(std::string objective);
    void RestartLevel();
    void AskSkipLevel();

    std::string _lastPanelName = "HUD";
    ShownScreens _shownAtPause;
};

#pragma once
// A gameplay scene's registry of in-level menus and pop-ups. Only the registry lives here so far;
// the in-level screens are added to this class as they are built.
#include <string>
#include <vector>

#include "platform/reflect/Registry.h"
#include "platform/scene/Component.h"
#include "ui/AllMenus.h"

class GamePlayUIManager : public Component {
public:
    static GamePlayUIManager* Instance;

    std::vector<AllMenus> allMenus;
    std::vector<AllMenus> subMenus;

    void HideAll();
    SceneNode* GetMenu(const std::string& menuName);
    bool GetActiveMenu(const std::string& menuName);
    bool CloseMenu(const std::string& menuToClose);
    void SubMenu(const std::string& menuToShow);
    void CloseSubMenu();
    // Loads the scene of that build index through "Loading".
    void OpenScene(int sceneIndex);

    void OnEnabled() override;
    void OnDestroyed() override;

    static void Describe(TypeBuilder<GamePlayUIManager>& type);
};

#pragma once
// The menu scene's registry of full-screen menus. It registers with the navigator when it becomes
// active and opens the main menu (or level selection after a tried level) on its first frame.
#include <string>
#include <vector>

#include "platform/engine/InstanceSlot.h"
#include "platform/reflect/Registry.h"
#include "platform/scene/Component.h"
#include "ui/AllMenus.h"

class MenusManager : public Component {
public:
    static constexpr InstanceSlot<MenusManager> Instance{};

    std::vector<AllMenus> allMenus;

    void HideAll();
    SceneNode* GetMenu(const std::string& name);
    bool GetActiveMenu(const std::string& menuName);
    // Loads the saved current level's location scene through "Loading".
    void OpenScene();

    void OnEnabled() override;
    void OnFirstFrame() override;
    void OnDestroyed() override;

    static void Describe(TypeBuilder<MenusManager>& type);
};

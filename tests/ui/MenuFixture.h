#pragma once
// Helpers for tests that run the bundled menus: reach the main menu, and stand in for a gameplay
// scene's registry so gameplay menus can be switched to from the menu scene.
#include <string>
#include <vector>

#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneNode.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/TextLabel.h"
#include "support/TestEngine.h"
#include "ui/GamePlayUIManager.h"
#include "ui/SharedUI.h"

namespace menutest {

// Runs frames until the main menu shows; returns false when it never does.
inline bool ReachMainMenu(TestEngine& engine) {
    for (int frame = 0; frame < 600; ++frame) {
        if (SharedUI::Instance && SharedUI::Instance->GetActiveMenu("MainMenu")) return true;
        engine.Frames(1);
    }
    return false;
}

// A registry node in the running scene holding one empty node per gameplay menu name.
inline GamePlayUIManager* AddGameplayRegistry(TestEngine& engine, const std::vector<std::string>& menus,
                                              const std::vector<std::string>& subMenus = {}) {
    SceneNode* root = engine->Scenes().CreateNode("GameplayUI");
    auto* registry = root->AddComponent<GamePlayUIManager>();
    for (const std::string& name : menus) {
        SceneNode* menu = root->CreateChild(name);
        menu->SetActive(false);
        registry->allMenus.push_back(AllMenus{name, Ref<SceneNode>(menu)});
    }
    for (const std::string& name : subMenus) {
        SceneNode* menu = root->CreateChild(name);
        menu->SetActive(false);
        registry->subMenus.push_back(AllMenus{name, Ref<SceneNode>(menu)});
    }
    SharedUI::Instance->GameplayUIActivated(registry);
    return registry;
}

inline bool Shown(const Ref<SceneNode>& node) { return node && node->ActiveSelf(); }

inline std::string LabelText(SceneNode* node) {
    TextLabel* label = node ? node->GetComponent<TextLabel>() : nullptr;
    return label ? label->Text() : "<no label>";
}

}  // namespace menutest

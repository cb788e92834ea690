#pragma once
// The bundled game brought to its wardrobe menu, with helpers that press its buttons as a player.
#include <string>

#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneNode.h"
#include "platform/store/PrefsStore.h"
#include "platform/ui/Button.h"
#include "player/CharacterSelection.h"
#include "ui/MenuFixture.h"

namespace wardrobetest {

inline const char* const Menu = "/Canvas/CharacterSelection";

inline SceneNode* Node(TestEngine& engine, const std::string& relative) {
    return engine->Scenes().FindNode(std::string(Menu) + "/" + relative);
}

// Presses and releases the button as the pointer does.
inline bool Tap(SceneNode* node) {
    Button* button = node ? node->GetComponent<Button>() : nullptr;
    if (!button || !node->ActiveInHierarchy()) return false;
    button->OnPointerDown();
    button->OnPointerUp();
    return true;
}

inline bool TapPanel(TestEngine& engine, const std::string& name) { return Tap(Node(engine, "Panel/" + name)); }

// Item button k of a category's grid ("Dresses", "Hairs", "Glasses").
inline SceneNode* Item(TestEngine& engine, const std::string& grid, int k) {
    return Node(engine, "Panel/Scroll/" + grid + "/Item" + std::to_string(k));
}

inline CharacterSelection* Open(TestEngine& engine) {
    if (!menutest::ReachMainMenu(engine)) return nullptr;
    if (!Tap(engine->Scenes().FindNode("/Canvas/MainMenu/Chapter 1"))) return nullptr;
    engine.Frames(1);
    SceneNode* menu = engine->Scenes().FindNode(Menu);
    return menu && menu->ActiveInHierarchy() ? menu->GetComponent<CharacterSelection>() : nullptr;
}

inline bool Marked(SceneNode* button, const char* child) {
    SceneNode* mark = button ? button->Find(child) : nullptr;
    return mark && mark->ActiveSelf();
}

}  // namespace wardrobetest

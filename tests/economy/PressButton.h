#pragma once
// Presses an authored button the way a player does; false when it is hidden or not interactable.
#include <string>

#include "platform/scene/SceneManager.h"
#include "platform/ui/Button.h"
#include "support/TestEngine.h"

namespace economytest {
inline bool Click(TestEngine& engine, const std::string& name) {
    SceneNode* node = engine->Scenes().FindNode(name);
    Button* button = node ? node->GetComponent<Button>() : nullptr;
    if (!button || !node->ActiveInHierarchy() || !button->Interactable()) return false;
    button->Click();
    return true;
}
}  // namespace economytest

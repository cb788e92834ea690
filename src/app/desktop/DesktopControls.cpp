/*
 * Turns pointer events and named keys into presses on the game's own buttons. A pointer belongs to
 * the widgets from a press that hits one until its release, and the returned bool tells the caller
 * whether the event was used up. Keys look up a usable button at the moment of the press, from the
 * level's controls if there are any and otherwise by node name, and remember it until the key
 * comes up.
 */
#include "app/desktop/DesktopControls.h"

#include <initializer_list>

#include "platform/engine/Engine.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/UiInput.h"
#include "player/Controls.h"
#include "ui/GamePlayUIManager.h"
#include "ui/SharedUI.h"

namespace {
// The node's own button wins; a child's is tried only when that one is missing or disabled. A
// button that is enabled but not interactable gives null without trying the children.
Button* Usable(SceneNode* node) {
    if (!node || !node->ActiveInHierarchy()) return nullptr;
    Button* button = node->GetComponent<Button>();
    if (!button || !button->IsActiveAndEnabled()) button = node->GetComponentInChildren<Button>(false);
    return button && button->IsActiveAndEnabled() && button->Interactable() ? button : nullptr;
}

// The first showing button among the nodes of these names.
Button* Named(Engine& engine, std::initializer_list<const char*> names) {
    for (const char* name : names) {
        if (Button* button = Usable(engine.Scenes().FindNode(name))) return button;
    }
    return nullptr;
}

// The release goes to the button that took the press, even if another one is showing by then. A
// press that found no button leaves nothing to release.
void Press(Ref<Button>& held, Button* button, bool down) {
    if (down) {
        if (!button) return;
        held = button;
        button->OnPointerDown();
    } else if (Button* pressed = held.Get()) {
        held = nullptr;
        pressed->OnPointerUp();
    }
}
// The level's own controls, when the gameplay UI has them.
Controls* LevelControls() {
    return GamePlayUIManager::Instance ? GamePlayUIManager::Instance->controls.Get() : nullptr;
}

}  // namespace

Button* DesktopControls::ActionButton(Engine& engine) {
    // Once the level has controls their answer is final: an unusable button gives null, with no
    // search by name.
    if (Controls* controls = LevelControls()) return Usable(controls->actionBtn.Get());
    return Named(engine, {"ActionBtn", "actionBtn", "ActionButton"});
}

Button* DesktopControls::SprintButton(Engine& engine) {
    if (Controls* controls = LevelControls()) return Usable(controls->sprintBtn.Get());
    return Named(engine, {"SprintBtn", "sprintBtn", "SprintButton"});
}

Button* DesktopControls::BackOrPauseButton() {
    // On the pause screen, which hides the pause button, Escape resumes.
    if (GamePlayUIManager* screens = GamePlayUIManager::Instance; screens && screens->GetActiveMenu("Pause")) {
        if (Button* resume = Usable(screens->GetMenu("Pause")->Find("Resume"))) return resume;
    }
    if (!SharedUI::Instance) return nullptr;
    // Back is tried before pause, so it wins when both are showing.
    for (SceneNode* node : {SharedUI::Instance->backButton.Get(), SharedUI::Instance->pauseButton.Get()}) {
        if (Button* button = Usable(node)) return button;
    }
    return nullptr;
}

bool DesktopControls::Pointer(const PointerEvent& event) {
    UiInput& ui = UiInput::Of(_engine);
    switch (event.phase) {
        case PointerEvent::Phase::Down:
            // A second press from a pointer already held on a widget is refused, so each press
            // pairs with one release.
            if (_uiPointers.contains(event.id) || !ui.HitTest(event.position)) return false;
            _uiPointers.insert(event.id);
            ui.PointerDown(event.position, event.id);
            return true;
        case PointerEvent::Phase::Move:
            if (!_uiPointers.contains(event.id)) return false;
            ui.PointerMove(event.position, event.id);
            return true;
        case PointerEvent::Phase::Up:
            // Erasing gives 0 for a pointer that was never on a widget, which leaves its release
            // to the caller.
            if (!_uiPointers.erase(event.id)) return false;
            ui.PointerUp(event.position, event.id);
            return true;
    }
    return false;
}

void DesktopControls::Key(DesktopKey key, bool down) {
    switch (key) {
        case DesktopKey::Action: Press(_heldAction, down ? ActionButton(_engine) : nullptr, down); break;
        case DesktopKey::Sprint: Press(_heldSprint, down ? SprintButton(_engine) : nullptr, down); break;
        case DesktopKey::Back:
            // Escape is a whole click on the way down, so its release has nothing to do.
            if (!down) break;
            if (Button* button = BackOrPauseButton()) {
                button->OnPointerDown();
                button->OnPointerUp();
            }
            break;
    }
}

#pragma once
// What the desktop's pointer and keys do in the game: pointer presses, moves and releases go to
// the widgets (UiInput) when the press lands on one, each finger on its own; Space or E press the action button while it
// is held, Shift the sprint button, and Escape clicks the pause screen's Resume, or else whichever
// of the shared back and pause buttons is showing.
#include <set>

#include "app/desktop/PointerEvent.h"
#include "platform/base/Object.h"

class Button;
class Engine;

class DesktopControls {
public:
    explicit DesktopControls(Engine& engine) : _engine(engine) {}

    // True when a widget takes the event.
    bool Pointer(const PointerEvent& event);
    void Key(DesktopKey key, bool down);

    // The active, interactable buttons the keys stand for, or null.
    static Button* ActionButton(Engine& engine);
    static Button* SprintButton(Engine& engine);
    static Button* BackOrPauseButton();

private:
    Engine& _engine;
    std::set<long long> _uiPointers;  // the pointers pressed on a widget, each its own press
    Ref<Button> _heldAction, _heldSprint;
};

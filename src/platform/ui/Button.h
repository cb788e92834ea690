#pragma once
// A pressable area. A press followed by a release over the same button clicks it; a release
// elsewhere only ends the press. UiInput routes the pointer here; code and scripts may call the
// same operations directly.
//
// A button that is not interactable ignores presses and clicks but still catches the pointer, so
// nothing behind it is hit. `PointerPressed` and `PointerReleased` are raised for every press and
// release of an interactable button, wherever the release happens; `onClick` only for a click.
#include "platform/base/Signal.h"
#include "platform/event/WiredEvent.h"
#include "platform/scene/Component.h"

template <class T> class TypeBuilder;

class Button : public Component {
public:
    bool interactable = true;
    WiredEvent onClick;               // authored calls, then run-time listeners

    Signal<> PointerPressed;
    Signal<> PointerReleased;

    bool Interactable() const { return interactable; }
    void SetInteractable(bool value);
    // Pressed and not yet released: drawn pressed.
    bool IsPressed() const { return _pressed; }

    void OnPointerDown();
    // Released over this button: ends the press and clicks.
    void OnPointerUp();
    // Released somewhere else: ends the press without a click.
    void CancelPress();
    // Invokes onClick when interactable and active.
    void Click();

    void OnDisabled() override { _pressed = false; }

    static void Describe(TypeBuilder<Button>& type);

private:
    bool _pressed = false;
};

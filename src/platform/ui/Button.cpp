/*
 * Tracks one press through `_pressed`: OnPointerDown sets it, and OnPointerUp or CancelPress ends
 * it once, with only the former going on to Click.
 */
#include "platform/ui/Button.h"

#include "platform/content/FieldCodec.h"
#include "platform/reflect/Registry.h"

void Button::Describe(TypeBuilder<Button>& type) {
    type.Field("interactable", &Button::interactable)
        .Field("onClick", &Button::onClick)
        .Op("SetInteractable", &Button::SetInteractable)
        .Op("Click", &Button::Click)
        .Op("OnPointerDown", &Button::OnPointerDown)
        .Op("OnPointerUp", &Button::OnPointerUp);
}

void Button::SetInteractable(bool value) {
    interactable = value;
    // With the press forgotten, a later OnPointerUp returns early and no click follows.
    if (!value) _pressed = false;
}

void Button::OnPointerDown() {
    if (!interactable || !IsActiveAndEnabled()) return;
    _pressed = true;
    PointerPressed.Raise();
}

void Button::OnPointerUp() {
    if (!_pressed) return;
    // Cleared before raising, so a listener that asks IsPressed() already sees false.
    _pressed = false;
    PointerReleased.Raise();
    // Click tests the state again, so a PointerReleased listener that disables the button prevents
    // onClick.
    Click();
}

void Button::CancelPress() {
    if (!_pressed) return;
    _pressed = false;
    PointerReleased.Raise();
}

void Button::Click() {
    if (!interactable || !IsActiveAndEnabled()) return;
    onClick.Invoke();
}

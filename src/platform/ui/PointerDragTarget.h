#pragma once
// A component that follows the pointer from press to release (a joystick, a camera pad). UiInput
// sends it the press when it is the nearest handler above the hit node, then every move, then the
// release wherever it happens. Positions are in reference pixels (1920 x 1080, origin bottom-left).
#include "platform/math/Vector2.h"

class PointerDragTarget {
public:
    virtual ~PointerDragTarget() = default;
    virtual void OnPointerPress(const Vector2& referencePosition) = 0;
    virtual void OnPointerDrag(const Vector2& referencePosition) = 0;
    virtual void OnPointerRelease() = 0;
    // True for a scroll view: a press on a button inside it that moves past UiInput::DragSlop
    // becomes this target's drag, and the button's press is cancelled.
    virtual bool TakesDragsFromChildren() const { return false; }
    // A turn of the mouse wheel over it (positive: away from the user); false when not taken.
    virtual bool OnPointerScroll(float /*amount*/) { return false; }
};

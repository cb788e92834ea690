#pragma once
// Camera pad: while the pointer drags over it, each frame publishes the distance dragged since the
// previous frame (reference pixels times `sensitivity`) to the axes named by horizontalAxisName and
// verticalAxisName; a frame without movement publishes 0.
//
// Publishing rule, as for the Joystick: only while dragged, then 0 once when the drag ends (release,
// or the pad becoming inactive); between drags the axes are left to other input.
#include <string>

#include "platform/base/AxisId.h"
#include "platform/math/Vector2.h"
#include "platform/reflect/Registry.h"
#include "platform/scene/Component.h"
#include "platform/ui/PointerDragTarget.h"

class TouchPad : public Component, public PointerDragTarget {
public:
    float sensitivity = 0.1f;  // axis units per reference pixel
    std::string horizontalAxisName = "Mouse X";
    std::string verticalAxisName = "Mouse Y";

    // The engine's ids of the two axes, interned on first use.
    AxisId HorizontalAxis();
    AxisId VerticalAxis();

    // The values last published.
    float AxisX() const { return _axis.x; }
    float AxisY() const { return _axis.y; }
    bool IsDragging() const { return _dragging; }

    void OnPointerPress(const Vector2& referencePosition) override;
    void OnPointerDrag(const Vector2& referencePosition) override;
    void OnPointerRelease() override;

    void OnFrame() override;
    void OnDisabled() override;

    static void Describe(TypeBuilder<TouchPad>& type);

private:
    void EndDrag();
    void Publish();

    bool _dragging = false;
    AxisId _horizontalAxis;
    AxisId _verticalAxis;
    Vector2 _lastPoint;
    Vector2 _pending;  // dragged since the last frame
    Vector2 _axis;
};

/*
 * Collects pointer movement between frames and turns it into axis values once per frame. Drag
 * events add to _pending, which OnFrame scales, empties and publishes. Release and disabling both
 * end in EndDrag.
 */
#include "platform/kit/TouchPad.h"

#include "platform/base/Input.h"
#include "platform/content/FieldCodec.h"
#include "platform/scene/Runtime.h"

void TouchPad::OnPointerPress(const Vector2& referencePosition) {
    _dragging = true;
    _lastPoint = referencePosition;
    _pending = Vector2::Zero();
}

void TouchPad::OnPointerDrag(const Vector2& referencePosition) {
    if (!_dragging) return;
    // Several drag events may arrive in one frame, so they are summed: moves of 3 and 5 pixels at
    // sensitivity 0.1 publish 0.8.
    _pending += referencePosition - _lastPoint;
    _lastPoint = referencePosition;
}

void TouchPad::OnPointerRelease() { EndDrag(); }

void TouchPad::OnFrame() {
    if (!_dragging) return;
    _axis = _pending * sensitivity;
    _pending = Vector2::Zero();
    Publish();
}

void TouchPad::OnDisabled() { EndDrag(); }

void TouchPad::EndDrag() {
    // Keeps the closing zero to one publish when disabling follows a release. Movement still
    // pending at this point is dropped.
    if (!_dragging) return;
    _dragging = false;
    _pending = Vector2::Zero();
    _axis = Vector2::Zero();
    Publish();
}

AxisId TouchPad::HorizontalAxis() { return GetRuntime().GetInput().Axis(horizontalAxisName, _horizontalAxis); }

AxisId TouchPad::VerticalAxis() { return GetRuntime().GetInput().Axis(verticalAxisName, _verticalAxis); }

void TouchPad::Publish() {
    Input& input = GetRuntime().GetInput();
    input.SetAxis(HorizontalAxis(), _axis.x);
    input.SetAxis(VerticalAxis(), _axis.y);
}

void TouchPad::Describe(TypeBuilder<TouchPad>& type) {
    type.Field("sensitivity", &TouchPad::sensitivity)
        .Field("horizontalAxisName", &TouchPad::horizontalAxisName)
        .Field("verticalAxisName", &TouchPad::verticalAxisName);
}

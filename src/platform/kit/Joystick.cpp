/*
 * Turns pointer events into a value of at most unit length, moves the handle to match and writes
 * the value to two input axes. Press, drag and release all go through PlaceHandle and Publish, and
 * OnFrame repeats the value while the pointer is held still.
 */
#include "platform/kit/Joystick.h"

#include "platform/base/Input.h"
#include "platform/content/FieldCodec.h"
#include "platform/scene/Runtime.h"
#include "platform/ui/RectTransform.h"

void Joystick::OnPointerPress(const Vector2& referencePosition) {
    KeepHandleRest();
    _dragging = true;
    _pressPoint = referencePosition;
    _value = Vector2::Zero();
    PlaceHandle();
    Publish();
}

void Joystick::OnPointerDrag(const Vector2& referencePosition) {
    if (!_dragging) return;
    // With handleRange 100, an offset of (50, 0) gives (0.5, 0). An offset of (300, 400) gives (3,
    // 4), which is normalised to (0.6, 0.8) and puts the handle (60, 80) from its rest.
    Vector2 offset = referencePosition - _pressPoint;
    _value = handleRange > 0.0f ? offset / handleRange : Vector2::Zero();
    if (_value.SqrMagnitude() > 1.0f) _value = _value.Normalized();
    PlaceHandle();
    Publish();
}

void Joystick::OnPointerRelease() { EndDrag(); }

void Joystick::OnFirstFrame() { KeepHandleRest(); }

void Joystick::OnFrame() {
    if (_dragging) Publish();
}

void Joystick::OnDisabled() { EndDrag(); }

// The guard makes the closing zero go out once, even when a release is followed by disabling.
void Joystick::EndDrag() {
    if (!_dragging) return;
    _dragging = false;
    _value = Vector2::Zero();
    PlaceHandle();
    Publish();
}

AxisId Joystick::HorizontalAxis() { return GetRuntime().GetInput().Axis(horizontalAxisName, _horizontalAxis); }

AxisId Joystick::VerticalAxis() { return GetRuntime().GetInput().Axis(verticalAxisName, _verticalAxis); }

void Joystick::Publish() {
    Input& input = GetRuntime().GetInput();
    input.SetAxis(HorizontalAxis(), _value.x);
    input.SetAxis(VerticalAxis(), _value.y);
}

// Recorded once, before the handle is first moved; reading it again during a drag would make the
// displaced position the new rest. The press handler calls this too, in case a press comes before
// the first frame.
void Joystick::KeepHandleRest() {
    if (_restKnown) return;
    SceneNode* node = handle.Get();
    RectTransform* rect = node ? node->GetComponent<RectTransform>() : nullptr;
    if (!rect) return;
    _handleRest = rect->AnchoredPosition();
    _restKnown = true;
}

void Joystick::PlaceHandle() {
    SceneNode* node = handle.Get();
    RectTransform* rect = node ? node->GetComponent<RectTransform>() : nullptr;
    if (rect && _restKnown) rect->SetAnchoredPosition(_handleRest + _value * handleRange);
}

void Joystick::Describe(TypeBuilder<Joystick>& type) {
    type.Field("handle", &Joystick::handle)
        .Field("handleRange", &Joystick::handleRange)
        .Field("horizontalAxisName", &Joystick::horizontalAxisName)
        .Field("verticalAxisName", &Joystick::verticalAxisName);
}

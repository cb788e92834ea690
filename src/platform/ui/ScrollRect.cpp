/*
 * Converts between the content's placement and a 0..1 position per axis, where axis 0 is x and 1
 * is y. Position reads it from the two layout rectangles, and SetPosition moves the content by
 * changing its anchored position. Creation, dragging and the wheel all end in SetPosition, which
 * holds the checks for direction, range and missing content. A drag relies on OnPointerPress
 * having recorded where it began.
 */
#include "platform/ui/ScrollRect.h"

#include "platform/content/FieldCodec.h"
#include "platform/reflect/Registry.h"
#include "platform/ui/RectTransform.h"

void ScrollRect::Describe(TypeBuilder<ScrollRect>& type) {
    type.Field("content", &ScrollRect::content)
        .Field("horizontal", &ScrollRect::horizontal)
        .Field("vertical", &ScrollRect::vertical)
        .Field("horizontalNormalizedPosition", &ScrollRect::horizontalNormalizedPosition)
        .Field("verticalNormalizedPosition", &ScrollRect::verticalNormalizedPosition)
        .Op("SetHorizontalNormalizedPosition", &ScrollRect::SetHorizontalNormalizedPosition)
        .Op("SetVerticalNormalizedPosition", &ScrollRect::SetVerticalNormalizedPosition);
}

namespace {
float Start(const Rect& r, int axis) { return axis == 0 ? r.x : r.y; }
float Length(const Rect& r, int axis) { return axis == 0 ? r.width : r.height; }
}  // namespace

void ScrollRect::OnCreated() {
    if (horizontal) SetHorizontalNormalizedPosition(horizontalNormalizedPosition);
    if (vertical) SetVerticalNormalizedPosition(verticalNormalizedPosition);
}

// Measured from the rectangles rather than read from the stored field, so it follows content moved
// by other code.
float ScrollRect::Position(int axis) const {
    if (!content) return 0.0f;
    Rect view = RectTransform::RectOf(Node());
    Rect inner = RectTransform::RectOf(*content);
    float travel = Length(inner, axis) - Length(view, axis);
    if (travel <= 0.0f) return 0.0f;
    // A view at x 0, 400 wide, with content 1000 wide has a travel of 600; content starting at
    // -150 reads 150 / 600 = 0.25.
    return Mathf::Clamp01((Start(view, axis) - Start(inner, axis)) / travel);
}

void ScrollRect::SetPosition(int axis, float position) {
    if (axis == 0 && !horizontal) return;
    if (axis == 1 && !vertical) return;
    // Content without a RectTransform has no anchored position to change, so the request is
    // dropped.
    RectTransform* moved = content ? content->GetComponent<RectTransform>() : nullptr;
    if (!moved) return;
    Rect view = RectTransform::RectOf(Node());
    Rect inner = RectTransform::RectOf(*content);
    float travel = Length(inner, axis) - Length(view, axis);
    if (travel <= 0.0f) return;
    position = Mathf::Clamp01(position);
    // The distance from the content's present start to its wanted one. In the example above,
    // position 0.5 wants a start of -300, so from -150 the shift is -150. Place adds the anchored
    // position unscaled, so the same number of pixels can be added to it.
    float shift = Start(view, axis) - position * travel - Start(inner, axis);
    Vector2 anchored = moved->AnchoredPosition();
    (axis == 0 ? anchored.x : anchored.y) += shift;
    moved->SetAnchoredPosition(anchored);
    (axis == 0 ? horizontalNormalizedPosition : verticalNormalizedPosition) = position;
}

void ScrollRect::OnPointerPress(const Vector2& referencePosition) {
    _pressedAt = referencePosition;
    // Both axes are kept, so each move is measured from the press and not from the previous move.
    _positionAtPress = Vector2{Position(0), Position(1)};
}

void ScrollRect::OnPointerDrag(const Vector2& referencePosition) {
    if (!content) return;
    Rect view = RectTransform::RectOf(Node());
    Rect inner = RectTransform::RectOf(*content);
    // The content follows the finger: dragging left shows what lies to the right, up what lies below.
    for (int axis : {0, 1}) {
        float travel = Length(inner, axis) - Length(view, axis);
        if (travel <= 0.0f) continue;
        float moved = axis == 0 ? referencePosition.x - _pressedAt.x : referencePosition.y - _pressedAt.y;
        float start = axis == 0 ? _positionAtPress.x : _positionAtPress.y;
        // Because the start is fixed, returning the pointer to the press point restores the
        // position even after running past an end. With a travel of 600, a start of 0.25 and a
        // move of 60 to the left, the result is 0.35.
        SetPosition(axis, start - moved / travel);
    }
}

bool ScrollRect::OnPointerScroll(float amount) {
    if (!content) return false;
    Rect view = RectTransform::RectOf(Node());
    Rect inner = RectTransform::RectOf(*content);
    // A column takes the wheel when it can move; otherwise a row does.
    for (int axis : {1, 0}) {
        if ((axis == 0 && !horizontal) || (axis == 1 && !vertical)) continue;
        float travel = Length(inner, axis) - Length(view, axis);
        if (travel <= 0.0f) continue;
        // One notch over a travel of 600 is 120 / 600 = 0.2 of the range.
        float step = amount * WheelStep / travel;
        // The signs differ because the top of a column is 1 while the start of a row is 0.
        SetPosition(axis, Position(axis) + (axis == 1 ? step : -step));
        // Taken even when the column is already at its end, so the wheel does not pass on to the
        // row.
        return true;
    }
    return false;
}

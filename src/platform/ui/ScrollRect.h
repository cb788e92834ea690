#pragma once
// A scroll view: moves `content` (a node with a RectTransform, usually larger than the view) inside
// this node's rectangle. Horizontal position 0 puts the content's left edge at the view's left edge,
// 1 its right edge at the view's right edge; vertical 0 is the bottom, 1 the top. Along an axis on
// which the content fits in the view the position reads 0 and setting it does nothing.
// The authored positions are applied when the view is created. A drag that starts on the view, or
// on a button inside it once it moves past the slop, moves the content with the pointer; a turn of
// the mouse wheel moves it by WheelStep reference pixels a notch (away from the user: toward the
// start of a row, the top of a column).
#include "platform/math/Vector2.h"
#include "platform/scene/Component.h"
#include "platform/ui/PointerDragTarget.h"

template <class T> class TypeBuilder;

class ScrollRect : public Component, public PointerDragTarget {
public:
    Ref<SceneNode> content;
    bool horizontal = true;
    bool vertical = false;
    float horizontalNormalizedPosition = 0.0f;  // 0..1
    float verticalNormalizedPosition = 1.0f;    // 0..1

    static constexpr float WheelStep = 120.0f;

    float HorizontalNormalizedPosition() const { return Position(0); }
    void SetHorizontalNormalizedPosition(float position) { SetPosition(0, position); }
    float VerticalNormalizedPosition() const { return Position(1); }
    void SetVerticalNormalizedPosition(float position) { SetPosition(1, position); }

    void OnCreated() override;
    void OnPointerPress(const Vector2& referencePosition) override;
    void OnPointerDrag(const Vector2& referencePosition) override;
    void OnPointerRelease() override {}
    bool TakesDragsFromChildren() const override { return true; }
    bool OnPointerScroll(float amount) override;

    static void Describe(TypeBuilder<ScrollRect>& type);

private:
    float Position(int axis) const;
    void SetPosition(int axis, float position);

    Vector2 _pressedAt;
    Vector2 _positionAtPress;  // normalised, x and y
};

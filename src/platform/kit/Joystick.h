#pragma once
// On-screen joystick: press anywhere on the node's rectangle and drag; the offset from the press
// point over `handleRange` reference pixels gives the two axis values (-1..1, length clamped to 1),
// and the `handle` child follows, from where it rests, by the value times handleRange.
//
// Publishing rule: the values go to the engine input axes named by horizontalAxisName and
// verticalAxisName only while a drag is going on (at each pointer event and every frame), and 0 goes
// out once when the drag ends (release, or the joystick becoming inactive). Between drags the axes
// are left alone, so a keyboard front-end can set them.
#include <string>

#include "platform/base/AxisId.h"
#include "platform/math/Vector2.h"
#include "platform/reflect/Registry.h"
#include "platform/scene/Component.h"
#include "platform/scene/SceneNode.h"
#include "platform/ui/PointerDragTarget.h"

class Joystick : public Component, public PointerDragTarget {
public:
    Ref<SceneNode> handle;
    float handleRange = 100.0f;  // reference pixels for a full axis
    std::string horizontalAxisName = "Horizontal";
    std::string verticalAxisName = "Vertical";

    // The engine's ids of the two axes, interned on first use.
    AxisId HorizontalAxis();
    AxisId VerticalAxis();

    float Horizontal() const { return _value.x; }
    float Vertical() const { return _value.y; }
    const Vector2& Value() const { return _value; }
    bool IsDragging() const { return _dragging; }

    void OnPointerPress(const Vector2& referencePosition) override;
    void OnPointerDrag(const Vector2& referencePosition) override;
    void OnPointerRelease() override;

    void OnFirstFrame() override;
    void OnFrame() override;
    void OnDisabled() override;

    static void Describe(TypeBuilder<Joystick>& type);

private:
    void EndDrag();
    void Publish();
    void PlaceHandle();
    void KeepHandleRest();

    bool _dragging = false;
    AxisId _horizontalAxis;
    AxisId _verticalAxis;
    bool _restKnown = false;
    Vector2 _pressPoint;
    Vector2 _value;
    Vector2 _handleRest;
};

#pragma once
// Routes the pointer to the user-interface widgets and lists them in draw order.
//
// Screen positions are in screen pixels (Input::ScreenSize, origin bottom-left, y up) and are
// stretched onto the 1920 x 1080 reference resolution the layout uses.
//
// Draw order: canvases by sortingOrder, equal orders in hierarchy order (active scene, then the
// persistent nodes); inside a canvas, hierarchy order, parents before children. Later is on top.
// Only nodes below a canvas and active in the hierarchy take part. A node catches the pointer when
// it has an enabled Image that is a raycast target, or a Button, a Slider or an enabled component
// that is a PointerDragTarget. The pointer goes to the first of those handlers on the topmost caught
// node or its ancestors (on one node: Button, then Slider, then drag target); when that widget is
// not interactable, or there is none, the press goes nowhere but nothing behind is hit either.
//
// Release: the pressed button clicks when the release hits that same button, otherwise it only
// ends its press. A press on a button inside a scroll view that moves more than DragSlop is a
// drag, as on a phone: the button's press is cancelled and the scroll view follows the pointer. A slider and a drag target follow the pointer from press to release; a drag
// target whose component is no longer active gets no further moves, nor the release.
#include <map>
#include <vector>

#include "platform/base/Object.h"
#include "platform/math/Vector2.h"
#include "platform/scene/EngineService.h"

class Button;
class Component;
class Runtime;
class SceneNode;
class Slider;

class UiInput : public EngineService {
public:
    static constexpr float DragSlop = 20.0f;  // reference pixels

    explicit UiInput(Runtime& runtime) : _runtime(runtime) {}

    // The engine's UiInput, added on first use.
    static UiInput& Of(Runtime& runtime);

    // Each pointer (the mouse, or one finger of a touch screen) presses, drags and releases on its
    // own, so a thumb can hold the joystick while another drags the camera pad or holds a button.
    void PointerDown(const Vector2& screenPosition, long long pointer = 0);
    void PointerMove(const Vector2& screenPosition, long long pointer = 0);
    void PointerUp(const Vector2& screenPosition, long long pointer = 0);
    // Any pointer.
    bool IsPointerDown() const { return !_presses.empty(); }
    // The mouse wheel turned over that point: the first scroll view under it, or below its
    // topmost widget, takes it.
    void Scroll(const Vector2& screenPosition, float amount);
    // Press and release at the centre of the node's rectangle; the hit test decides what is clicked.
    void Tap(const SceneNode& node);

    // Topmost node that catches the pointer, or null.
    SceneNode* HitTest(const Vector2& screenPosition) const;
    // Active nodes carrying an image, a text label, a button or a slider, bottom first.
    std::vector<SceneNode*> Widgets() const;

    Vector2 ScreenToReference(const Vector2& screenPosition) const;
    Vector2 ReferenceToScreen(const Vector2& referencePosition) const;

private:
    std::vector<SceneNode*> DrawOrder() const;
    Component* HandlerAt(const Vector2& screenPosition) const;

    struct Press {
        Ref<Button> pressedButton;
        Ref<Slider> draggedSlider;
        Ref<Component> dragTarget;  // a component that is a PointerDragTarget
        Ref<Component> dragParent;  // the scroll view around the pressed button, until the press moves
        Vector2 pressedAt;          // reference pixels
    };

    Runtime& _runtime;
    std::map<long long, Press> _presses;  // by pointer
};

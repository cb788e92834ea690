/*
 * Turns pointer positions into calls on buttons, sliders and drag targets. Hit tests rebuild the
 * draw order from the scene graph, walk it from the top down, and then climb the parents of the
 * node they hit to find a handler. What a press grabbed stays in _presses, by pointer, from
 * PointerDown to PointerUp, and moves act on that record instead of on what now lies under the
 * pointer. A release tests the position again just to decide whether a button clicks. Widgets and
 * rectangles work in reference pixels, so screen positions are converted first.
 */
#include "platform/ui/UiInput.h"

#include <algorithm>

#include "platform/base/Input.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/PointerDragTarget.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/TextLabel.h"

namespace {

// Null counts as inactive, so a GetComponent result can be passed in unchecked.
bool Active(const Component* component) { return component && component->IsActiveAndEnabled(); }

// Returns the Component, not the PointerDragTarget, because Press keeps a Ref<Component> and
// HandlerAt returns that type too.
Component* DragTargetOn(const SceneNode& node) {
    for (const auto& component : node.Components()) {
        if (Active(component.get()) && dynamic_cast<PointerDragTarget*>(component.get())) return component.get();
    }
    return nullptr;
}

// Repeated at each use, since a component remembered from the press may have been disabled in the
// meantime.
PointerDragTarget* AsDragTarget(Component* component) {
    return Active(component) ? dynamic_cast<PointerDragTarget*>(component) : nullptr;
}

// Starts at the parent, so a drag target on the node itself does not count. The nearest ancestor
// that takes drags from children wins; others are passed over.
Component* DragParentOf(const SceneNode& node) {
    for (SceneNode* above = node.Parent(); above; above = above->Parent()) {
        for (const auto& component : above->Components()) {
            PointerDragTarget* target = AsDragTarget(component.get());
            if (target && target->TakesDragsFromChildren()) return component.get();
        }
    }
    return nullptr;
}

bool CatchesPointer(const SceneNode& node) {
    // Looks at each image, because a disabled one may come before one that catches the pointer.
    for (Image* image : node.GetComponents<Image>()) {
        if (Active(image) && image->raycastTarget) return true;
    }
    return Active(node.GetComponent<Button>()) || Active(node.GetComponent<Slider>()) || DragTargetOn(node);
}

bool Drawn(const SceneNode& node) {
    return Active(node.GetComponent<Image>()) || Active(node.GetComponent<TextLabel>()) ||
           Active(node.GetComponent<Button>()) || Active(node.GetComponent<Slider>());
}

struct CanvasTree {
    SceneNode* root;
    int sortingOrder;
};

// Goes on below a canvas, so a nested canvas gets its own entry after the outer one. An inactive
// node hides its whole subtree.
void FindCanvases(SceneNode& node, std::vector<CanvasTree>& out) {
    if (!node.ActiveInHierarchy() || node.IsDestroyed()) return;
    if (Canvas* canvas = node.GetComponent<Canvas>(); Active(canvas)) out.push_back({&node, canvas->sortingOrder});
    for (SceneNode* child : node.Children()) FindCanvases(*child, out);
}

// isRoot exempts the canvas node the walk starts from; otherwise its own canvas test would leave
// each tree empty.
void CollectTree(SceneNode& node, bool isRoot, std::vector<SceneNode*>& out) {
    if (!node.ActiveInHierarchy() || node.IsDestroyed()) return;
    if (!isRoot && Active(node.GetComponent<Canvas>())) return;  // drawn as its own tree
    out.push_back(&node);
    for (SceneNode* child : node.Children()) CollectTree(*child, false, out);
}

}  // namespace

// Callers with the same runtime get the same instance and therefore share one table of presses.
UiInput& UiInput::Of(Runtime& runtime) {
    if (UiInput* existing = runtime.Service<UiInput>()) return *existing;
    return runtime.AddService(std::make_unique<UiInput>(runtime));
}

std::vector<SceneNode*> UiInput::DrawOrder() const {
    std::vector<CanvasTree> canvases;
    SceneManager& scenes = _runtime.Scenes();
    for (SceneNode* root : {scenes.SceneRoot(), scenes.PersistentRoot()}) {
        if (!root) continue;
        for (SceneNode* top : root->Children()) FindCanvases(*top, canvases);
    }
    // The sort must be stable to keep equal orders as found: A, B, C with orders 0, 5, 0 become A,
    // C, B, which puts B on top.
    std::stable_sort(canvases.begin(), canvases.end(),
                     [](const CanvasTree& a, const CanvasTree& b) { return a.sortingOrder < b.sortingOrder; });
    std::vector<SceneNode*> nodes;
    for (const CanvasTree& canvas : canvases) CollectTree(*canvas.root, true, nodes);
    return nodes;
}

std::vector<SceneNode*> UiInput::Widgets() const {
    std::vector<SceneNode*> widgets = DrawOrder();
    std::erase_if(widgets, [](SceneNode* node) { return !Drawn(*node); });
    return widgets;
}

// Each axis scales on its own: on a 960 x 540 screen, (480, 270) becomes (960, 540).
Vector2 UiInput::ScreenToReference(const Vector2& screenPosition) const {
    Vector2 screen = _runtime.GetInput().ScreenSize();
    // Without a screen size the division below would be by zero, so the position passes through
    // unchanged.
    if (screen.x <= 0 || screen.y <= 0) return screenPosition;
    return {screenPosition.x * RectTransform::ReferenceResolution.x / screen.x,
            screenPosition.y * RectTransform::ReferenceResolution.y / screen.y};
}

Vector2 UiInput::ReferenceToScreen(const Vector2& referencePosition) const {
    Vector2 screen = _runtime.GetInput().ScreenSize();
    return {referencePosition.x * screen.x / RectTransform::ReferenceResolution.x,
            referencePosition.y * screen.y / RectTransform::ReferenceResolution.y};
}

SceneNode* UiInput::HitTest(const Vector2& screenPosition) const {
    Vector2 point = ScreenToReference(screenPosition);
    std::vector<SceneNode*> nodes = DrawOrder();
    // Walks backwards because the node drawn last is on top.
    for (auto it = nodes.rbegin(); it != nodes.rend(); ++it) {
        if (CatchesPointer(**it) && RectTransform::DrawnRectOf(**it).Contains(point)) return *it;
    }
    return nullptr;
}

Component* UiInput::HandlerAt(const Vector2& screenPosition) const {
    for (SceneNode* node = HitTest(screenPosition); node && node->Parent(); node = node->Parent()) {
        // A button that is not interactable ends the search instead of letting it climb, so a
        // scroll view around it does not get the press either.
        if (Button* button = node->GetComponent<Button>(); Active(button)) return button->interactable ? button : nullptr;
        if (Slider* slider = node->GetComponent<Slider>(); Active(slider)) return slider->interactable ? slider : nullptr;
        if (Component* target = DragTargetOn(*node)) return target;
    }
    return nullptr;
}

void UiInput::PointerDown(const Vector2& screenPosition, long long pointer) {
    _runtime.GetInput().SetPointerPosition(screenPosition);
    // Must run before the lookup below, which would otherwise reuse the old record and leave its
    // widget without an end to its press.
    if (_presses.contains(pointer)) PointerUp(screenPosition, pointer);  // a lost release
    // The record is made even when nothing is hit, so IsPointerDown counts that press as well.
    Press& press = _presses[pointer];
    press.pressedAt = ScreenToReference(screenPosition);
    Component* handler = HandlerAt(screenPosition);
    if (auto* button = dynamic_cast<Button*>(handler)) {
        press.pressedButton = button;
        // Only remembered here; the parent hears of the press if PointerMove turns it into a drag.
        press.dragParent = DragParentOf(button->Node());
        button->OnPointerDown();
    } else if (auto* slider = dynamic_cast<Slider*>(handler)) {
        press.draggedSlider = slider;
        slider->SetValueFromPointer(ScreenToReference(screenPosition).x);
    } else if (PointerDragTarget* target = AsDragTarget(handler)) {
        press.dragTarget = handler;
        target->OnPointerPress(ScreenToReference(screenPosition));
    }
}

void UiInput::PointerMove(const Vector2& screenPosition, long long pointer) {
    _runtime.GetInput().SetPointerPosition(screenPosition);
    auto found = _presses.find(pointer);
    if (found == _presses.end()) return;
    Press& press = found->second;
    Button* pressed = press.pressedButton.Get();
    PointerDragTarget* parent = AsDragTarget(press.dragParent.Get());
    // From (100, 100), a move to (112, 116) is exactly 20 away and still a press; (112, 117) is
    // about 20.8 away and becomes a drag.
    if (pressed && parent && (ScreenToReference(screenPosition) - press.pressedAt).Magnitude() > DragSlop) {
        pressed->CancelPress();
        // With the button cleared, the later release cannot click it.
        press.pressedButton = nullptr;
        press.dragTarget = press.dragParent;
        press.dragParent = nullptr;
        // The parent gets the original press point, and the drag call below sends the current one,
        // so the distance covered within the slop is not lost.
        parent->OnPointerPress(press.pressedAt);
    }
    if (Slider* slider = press.draggedSlider.Get()) slider->SetValueFromPointer(ScreenToReference(screenPosition).x);
    if (PointerDragTarget* target = AsDragTarget(press.dragTarget.Get()))
        target->OnPointerDrag(ScreenToReference(screenPosition));
}

void UiInput::PointerUp(const Vector2& screenPosition, long long pointer) {
    _runtime.GetInput().SetPointerPosition(screenPosition);
    auto found = _presses.find(pointer);
    if (found == _presses.end()) return;
    // Taken out of the map before a widget is called, so a click handler sees this press as ended
    // and can start a new one with the same pointer.
    Press press = std::move(found->second);
    _presses.erase(found);
    // At most one of the three is set: PointerDown picks one, and PointerMove clears the button
    // when it sets the drag target.
    Button* button = press.pressedButton.Get();
    Slider* slider = press.draggedSlider.Get();
    PointerDragTarget* target = AsDragTarget(press.dragTarget.Get());
    if (target) {
        // Brings the target to the release point before it is told of the release.
        target->OnPointerDrag(ScreenToReference(screenPosition));
        target->OnPointerRelease();
    }
    if (button) {
        // A button that stopped being interactable during the press is not returned here, so its
        // press is cancelled.
        if (HandlerAt(screenPosition) == button) {
            button->OnPointerUp();
        } else {
            button->CancelPress();
        }
    }
    if (slider) slider->SetValueFromPointer(ScreenToReference(screenPosition).x);
}

void UiInput::Scroll(const Vector2& screenPosition, float amount) {
    for (SceneNode* node = HitTest(screenPosition); node; node = node->Parent()) {
        for (const auto& component : node->Components()) {
            PointerDragTarget* target = AsDragTarget(component.get());
            // A target that returns false lets the next one, further up, try.
            if (target && target->OnPointerScroll(amount)) return;
        }
    }
}

// Uses the default pointer 0, so a press that pointer already holds is released first.
void UiInput::Tap(const SceneNode& node) {
    Vector2 centre = ReferenceToScreen(RectTransform::DrawnRectOf(node).Center());
    PointerDown(centre);
    PointerUp(centre);
}

#pragma once
// Places a user-interface node inside its parent's rectangle, in reference-resolution pixels
// (1920 x 1080, origin bottom-left, y up).
//
// The anchors are fractions of the parent's rectangle: equal anchors pin a point, different ones
// stretch an area. `sizeDelta` is added to the anchored area (so with point anchors it is the
// size); `pivot` is the fraction of this rectangle that sits at the anchor reference point, offset
// by `anchoredPosition`. Rotation and scale of the node play no part in the layout; the local scale
// (x and y, the parents' included) grows or shrinks the drawn rectangle about the pivot, and the
// pointer meets what is drawn.
//
// A node without a RectTransform spans its parent's rectangle; a node holding a Canvas, and a
// top-level node, span the reference screen.
#include "platform/math/Vector2.h"
#include "platform/scene/AnchoredPlacement.h"
#include "platform/scene/Component.h"
#include "platform/ui/Rect.h"

template <class T> class TypeBuilder;

class RectTransform : public Component, public AnchoredPlacement {
public:
    static constexpr Vector2 ReferenceResolution{1920.0f, 1080.0f};

    Vector2 anchorMin{0.5f, 0.5f};       // 0..1 of the parent rectangle
    Vector2 anchorMax{0.5f, 0.5f};       // 0..1 of the parent rectangle
    Vector2 anchoredPosition{0.0f, 0.0f};// pivot offset from the anchor reference point, pixels
    Vector2 sizeDelta{100.0f, 100.0f};   // pixels added to the anchored area
    Vector2 pivot{0.5f, 0.5f};           // 0..1 of this rectangle

    const Vector2& AnchoredPosition() const { return anchoredPosition; }
    void SetAnchoredPosition(const Vector2& position) override { anchoredPosition = position; }
    const Vector2& SizeDelta() const { return sizeDelta; }
    void SetSizeDelta(const Vector2& size) { sizeDelta = size; }

    // This node's rectangle.
    Rect WorldRect() const { return RectOf(Node()); }
    // The rectangle of any node, from its parents' RectTransforms.
    static Rect RectOf(const SceneNode& node);
    // The rectangle as drawn and as the pointer meets it: RectOf scaled about each pivot on the way down.
    static Rect DrawnRectOf(const SceneNode& node);
    // The rectangle a RectTransform with these values takes inside `parent`.
    Rect Place(const Rect& parent) const;

    static void Describe(TypeBuilder<RectTransform>& type);
};

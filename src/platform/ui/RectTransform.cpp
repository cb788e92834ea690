/*
 * Computes where a node lies on the reference screen by walking up to a canvas or top-level node
 * and placing each rectangle inside its parent's.
 */
#include "platform/ui/RectTransform.h"

#include "platform/reflect/Registry.h"
#include "platform/ui/Canvas.h"

void RectTransform::Describe(TypeBuilder<RectTransform>& type) {
    type.Field("anchorMin", &RectTransform::anchorMin)
        .Field("anchorMax", &RectTransform::anchorMax)
        .Field("anchoredPosition", &RectTransform::anchoredPosition)
        .Field("sizeDelta", &RectTransform::sizeDelta)
        .Field("pivot", &RectTransform::pivot);
}

// The anchors span an area of the parent, `sizeDelta` is added to its size, and the pivot is
// offset from the matching point of that area. In a 1920 x 1080 parent at 0,0, anchors and pivot
// of 0.5, size 200 x 100 and no offset give 860, 490, 200, 100.
Rect RectTransform::Place(const Rect& parent) const {
    Vector2 areaMin{parent.x + anchorMin.x * parent.width, parent.y + anchorMin.y * parent.height};
    Vector2 areaMax{parent.x + anchorMax.x * parent.width, parent.y + anchorMax.y * parent.height};
    Vector2 area = areaMax - areaMin;
    Vector2 size = area + sizeDelta;
    Vector2 reference{areaMin.x + area.x * pivot.x, areaMin.y + area.y * pivot.y};
    Vector2 pivotPoint = reference + anchoredPosition;
    return {pivotPoint.x - size.x * pivot.x, pivotPoint.y - size.y * pivot.y, size.x, size.y};
}

Rect RectTransform::RectOf(const SceneNode& node) {
    const Rect screen{0.0f, 0.0f, ReferenceResolution.x, ReferenceResolution.y};
    if (node.GetComponent<Canvas>()) return screen;
    // The hidden scene roots have no parent; their children are the top-level nodes.
    const SceneNode* parent = node.Parent();
    Rect parentRect = parent && parent->Parent() ? RectOf(*parent) : screen;
    // A node without a RectTransform passes its parent's rectangle on.
    const RectTransform* own = node.GetComponent<RectTransform>();
    return own ? own->Place(parentRect) : parentRect;
}

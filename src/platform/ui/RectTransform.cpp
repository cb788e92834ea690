/*
 * Computes user-interface rectangles by walking up the node tree and applying each parent's result
 * on the way back. RectOf gives the unscaled layout, using Place for each node that has a
 * RectTransform. DrawnRectOf takes that layout and maps it through the scales gathered by DrawnOf.
 * Nothing is cached, so a changed anchor or position shows in the next call.
 */
#include "platform/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

#include "platform/content/FieldCodec.h"
#include "platform/reflect/Registry.h"
#include "platform/scene/SceneNode.h"
#include "platform/ui/Canvas.h"

void RectTransform::Describe(TypeBuilder<RectTransform>& type) {
    type.Field("anchorMin", &RectTransform::anchorMin)
        .Field("anchorMax", &RectTransform::anchorMax)
        .Field("anchoredPosition", &RectTransform::anchoredPosition)
        .Field("sizeDelta", &RectTransform::sizeDelta)
        .Field("pivot", &RectTransform::pivot);
}

// With the default values in a 1920 x 1080 parent at the origin, both anchors fall on (960, 540),
// the area is empty, the size is 100 x 100 and the result starts at (910, 490).
Rect RectTransform::Place(const Rect& parent) const {
    Vector2 areaMin{parent.x + anchorMin.x * parent.width, parent.y + anchorMin.y * parent.height};
    Vector2 areaMax{parent.x + anchorMax.x * parent.width, parent.y + anchorMax.y * parent.height};
    Vector2 area = areaMax - areaMin;
    // Stretched anchors make `sizeDelta` a margin: anchors 0 and 1 with -20 in a 1920 wide parent
    // give 1900.
    Vector2 size = area + sizeDelta;
    Vector2 reference{areaMin.x + area.x * pivot.x, areaMin.y + area.y * pivot.y};
    Vector2 pivotPoint = reference + anchoredPosition;
    return {pivotPoint.x - size.x * pivot.x, pivotPoint.y - size.y * pivot.y, size.x, size.y};
}

namespace {
// Layout space to the screen: p * scale + offset on each axis.
struct Drawn {
    Vector2 scale{1.0f, 1.0f};
    Vector2 offset{0.0f, 0.0f};
    Vector2 Apply(const Vector2& p) const { return {p.x * scale.x + offset.x, p.y * scale.y + offset.y}; }
};

// Returns the mapping for what the node draws and fills `layout` with its unscaled rectangle,
// which the pivot point is taken from.
Drawn DrawnOf(const SceneNode& node, Rect& layout) {
    layout = RectTransform::RectOf(node);
    const SceneNode* parent = node.Parent();
    Drawn map;
    if (node.GetComponent<Canvas>()) return map;  // a canvas spans the screen as it is
    // Stops below the hidden root, as RectOf does, so the root adds no scale.
    if (parent && parent->Parent()) {
        Rect parentLayout;
        map = DrawnOf(*parent, parentLayout);
    }
    const RectTransform* own = node.GetComponent<RectTransform>();
    const Vector3& local = node.LocalScale();
    // Only widgets scale what is drawn; a 3D parent's scale belongs to the world.
    if (!own || (local.x == 1.0f && local.y == 1.0f)) return map;
    Vector2 pivot = own->pivot;
    Vector2 at{layout.x + layout.width * pivot.x, layout.y + layout.height * pivot.y};
    // Scaling about `at` first, then the parents' mapping.
    Drawn scaled{{map.scale.x * local.x, map.scale.y * local.y}, {}};
    // Scaling by s about a point c is p * s + c * (1 - s). For c = 960 and s = 0.5 the offset is
    // 480, so 960 stays put and 910 is drawn at 935.
    Vector2 moved = map.Apply({at.x * (1.0f - local.x), at.y * (1.0f - local.y)});
    scaled.offset = moved;
    return scaled;
}
}  // namespace

Rect RectTransform::DrawnRectOf(const SceneNode& node) {
    Rect layout;
    Drawn map = DrawnOf(node, layout);
    Vector2 a = map.Apply({layout.x, layout.y});
    Vector2 b = map.Apply({layout.XMax(), layout.YMax()});
    // A negative scale swaps the corners; taking the minimum and the absolute difference keeps
    // width and height from being negative.
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
}

Rect RectTransform::RectOf(const SceneNode& node) {
    const Rect screen{0.0f, 0.0f, ReferenceResolution.x, ReferenceResolution.y};
    if (node.GetComponent<Canvas>()) return screen;
    // The hidden scene roots have no parent; their children are the top-level nodes.
    const SceneNode* parent = node.Parent();
    Rect parentRect = parent && parent->Parent() ? RectOf(*parent) : screen;
    const RectTransform* own = node.GetComponent<RectTransform>();
    return own ? own->Place(parentRect) : parentRect;
}

#pragma once
// Where the wallet's flights happen. A widget is laid out by its RectTransform, not by its transform,
// so its flight point is the centre of its rectangle in reference pixels (x, y; z is 0) and placing
// it there shifts its anchored position. A node without a RectTransform flies by its transform.
#include "platform/math/Vector3.h"
#include "platform/scene/SceneNode.h"
#include "platform/ui/RectTransform.h"

inline Vector3 FlightPoint(const SceneNode& node) {
    if (!node.GetComponent<RectTransform>()) return node.Position();
    const Vector2 centre = RectTransform::RectOf(node).Center();
    return {centre.x, centre.y, 0.0f};
}

inline void PlaceAt(SceneNode& node, const Vector3& point) {
    RectTransform* rect = node.GetComponent<RectTransform>();
    if (!rect) {
        node.SetPosition(point);
        return;
    }
    const Vector2 centre = RectTransform::RectOf(node).Center();
    rect->SetAnchoredPosition(rect->AnchoredPosition() + Vector2{point.x - centre.x, point.y - centre.y});
}

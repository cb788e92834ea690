/*
 * Finds the largest active plane under a root and returns its extent in world x and z, which
 * callers then use to test whether a point lies inside.
 */
#include "level/PlayArea.h"

#include <cmath>

#include "platform/render/ShapeRenderer.h"
#include "platform/scene/SceneNode.h"

namespace {
constexpr float kPlayAreaPlaneHalf = 5.0f;  // a plane is 10 by 10 before scaling
}

std::optional<PlayArea> PlayArea::WidestFloorUnder(const SceneNode& root) {
    std::optional<PlayArea> widest;
    float widestSize = 0;
    for (ShapeRenderer* renderer : root.GetComponentsInChildren<ShapeRenderer>(true)) {
        const SceneNode& node = renderer->Node();
        if (renderer->GetShape() != ShapeRenderer::Shape::Plane || !AuthoredActive(node, root)) continue;
        Vector3 centre = node.Position();
        Vector3 scale = node.LossyScale();
        float halfX = std::fabs(scale.x) * kPlayAreaPlaneHalf, halfZ = std::fabs(scale.z) * kPlayAreaPlaneHalf;
        // The size starts at 0, so a plane flattened to nothing is not accepted and the result can
        // stay empty. Equal sizes keep the first plane found.
        if (halfX * halfZ <= widestSize) continue;
        widestSize = halfX * halfZ;
        widest = PlayArea{centre.x - halfX, centre.x + halfX, centre.z - halfZ, centre.z + halfZ};
    }
    return widest;
}

bool PlayArea::AuthoredActive(const SceneNode& node, const SceneNode& root) {
    // The root's own flag is left out, so a scratch root may itself be inactive.
    for (const SceneNode* n = &node; n && n != &root; n = n->Parent())
        if (!n->ActiveSelf()) return false;
    return true;
}

#pragma once
// A location's play area, as the content checks see it: the widest floor plane its scene draws, in
// world x and z. Nodes are taken as authored, under the scratch root the scene was built beneath.
#include <optional>

#include "platform/math/Vector3.h"

class SceneNode;

class PlayArea {
public:
    float minX = 0, maxX = 0, minZ = 0, maxZ = 0;

    bool Holds(const Vector3& p) const { return p.x >= minX && p.x <= maxX && p.z >= minZ && p.z <= maxZ; }

    // Null when nothing under `root` draws an active plane.
    static std::optional<PlayArea> WidestFloorUnder(const SceneNode& root);
    // Active as authored, up to (not including) `root`.
    static bool AuthoredActive(const SceneNode& node, const SceneNode& root);
};

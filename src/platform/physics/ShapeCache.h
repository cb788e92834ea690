#pragma once
// A collider's world shape and bounds kept until its node moves or its authored size changes: most
// colliders never move, and a moving one is read many times between moves.
#include <array>
#include <cstdint>

#include "platform/physics/CollisionShape.h"
#include "platform/scene/SceneNode.h"

class ShapeCache {
public:
    using Params = std::array<float, 6>;

    const PlacedShape* Find(const SceneNode& node, const Params& params) const {
        if (_node != &node || _version != node.WorldVersion() || node.WorldDirty() || _params != params) return nullptr;
        return &_placed;
    }
    const PlacedShape& Keep(const SceneNode& node, const Params& params, const CollisionShape& shape) {
        _placed = PlacedShape(shape);
        _node = &node;
        _version = node.WorldVersion();
        _params = params;
        return _placed;
    }

private:
    PlacedShape _placed;
    Params _params{};
    uint64_t _version = 0;
    const SceneNode* _node = nullptr;
};

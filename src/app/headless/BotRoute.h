#pragma once
// The way round solid things for steering the player on the stick (the autoplay bot and `walk`):
// the point to steer for next. Straight at the goal while nothing solid stands in between; else the
// farthest point in plain sight along the shortest way round, found on a grid of 0.2 m cells over
// the solid colliders' footprints, widened by the walker's radius. A goal inside something is
// approached as near as the grid allows. Nothing is moved: only the stick follows the point.
#include "platform/math/Vector3.h"

class Engine;
class SceneNode;

class BotRoute {
public:
    static constexpr float Cell = 0.2f;
    static constexpr float Margin = 8.0f;  // how far round the straight way a route may go

    static Vector3 NextPoint(Engine& engine, const SceneNode& walker, const Vector3& goal);
};

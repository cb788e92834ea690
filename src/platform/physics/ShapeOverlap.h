#pragma once
// Overlap tests between two collision shapes, with the shortest way out.
//
// Exact for sphere/sphere, sphere/capsule, capsule/capsule, sphere/box and box/box (separating
// axes). Capsule/box takes the point of the capsule's segment nearest the box (found by a few
// alternating projections) and tests a sphere there: exact when the segment does not cross the box,
// an estimate of the push-out when it does.
#include "platform/physics/CollisionShape.h"

struct Penetration {
    Vector3 normal;     // moving the first shape by normal * depth separates the two
    float depth = 0;
};

class ShapeOverlap {
public:
    // True when the shapes overlap or lie within `skin` of each other (depth then counts the skin).
    static bool Test(const CollisionShape& first, const CollisionShape& second, Penetration& out, float skin = 0.0f);
};

/*
 * Sweeps a sphere through the physics world by sampling, and finds the collider at a point. Both
 * queries filter the world's colliders with Solid, discard those whose boxes lie apart, and leave
 * the exact answer to ShapeOverlap. The sweep keeps the nearest stop so far in `best`, so later
 * colliders are searched only up to it, and solves the ground plane last. `hit` is written only
 * when something stops the sphere.
 */
#include "platform/physics/ShapeCast.h"

#include <algorithm>
#include <cmath>

#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/ShapeOverlap.h"
#include "platform/scene/SceneNode.h"

namespace {
constexpr int kBisections = 12;

bool Solid(const Collider& collider) { return !collider.isTrigger && !collider.Is2D() && collider.Registered(); }

bool Touches(const Vector3& centre, float radius, const CollisionShape& shape) {
    Penetration pen;
    return ShapeOverlap::Test(CollisionShape::Sphere(centre, radius), shape, pen);
}
}  // namespace

bool ShapeCast::Sphere(const PhysicsWorld& world, const Vector3& origin, float radius, const Vector3& direction,
                       float maxDistance, RaycastHit& hit, const SceneNode* ignore) {
    Vector3 dir = direction.Normalized();
    // Written as negated comparisons so that NaN is refused too; a radius of zero is allowed.
    if (dir == Vector3::Zero() || !(maxDistance > 0.0f) || !(radius >= 0.0f)) return false;
    Vector3 end = origin + dir * maxDistance;
    Vector3 sweepLow(std::min(origin.x, end.x) - radius, std::min(origin.y, end.y) - radius,
                     std::min(origin.z, end.z) - radius);
    Vector3 sweepHigh(std::max(origin.x, end.x) + radius, std::max(origin.y, end.y) + radius,
                      std::max(origin.z, end.z) + radius);
    // Steps no longer than half the sphere, so that no wall thinner than that is stepped over.
    float step = std::clamp(radius * 0.5f, 0.01f, 0.05f);
    float best = maxDistance;
    bool found = false;
    for (Collider* collider : world.Colliders()) {
        if (!Solid(*collider)) continue;
        const SceneNode& node = collider->Node();
        if (ignore && (&node == ignore || node.IsDescendantOf(ignore))) continue;
        const PlacedShape& placed = collider->Placed();
        if (CollisionShape::BoxesApart(sweepLow, sweepHigh, placed.low, placed.high, 0.0f)) continue;
        Penetration start;
        if (ShapeOverlap::Test(CollisionShape::Sphere(origin, radius), placed.shape, start)) {
            // Already touching: only a move deeper into it is stopped, at once.
            if (Vector3::Dot(start.normal, dir) >= 0.0f) continue;
            // At zero the stepping loop no longer runs for later colliders, though one also
            // touched at the origin can still replace the hit.
            best = 0.0f;
            hit = {collider, &collider->Node(), origin - start.normal * radius, start.normal, 0.0f};
            found = true;
            continue;
        }
        float free = 0.0f;  // the sphere is clear of this collider up to here
        float touched = -1.0f;
        // The last sample is pulled back to `best`: with best 0.12 and step 0.05 it tests 0.05,
        // 0.10 and 0.12, then ends as `free` reaches `best`.
        for (float t = step; free < best; t += step) {
            t = std::min(t, best);
            if (Touches(origin + dir * t, radius, placed.shape)) {
                touched = t;
                break;
            }
            free = t;
        }
        if (touched < 0.0f) continue;
        // Halves the gap while `free` stays clear and `touched` stays touching; a 0.05 step
        // shrinks to about 0.00001.
        for (int i = 0; i < kBisections; ++i) {
            float mid = (free + touched) * 0.5f;
            (Touches(origin + dir * mid, radius, placed.shape) ? touched : free) = mid;
        }
        // The clear end becomes the distance, so the sphere stops short of the overlap; the normal
        // needs the touching end, where the shapes meet.
        best = free;
        Penetration pen;
        ShapeOverlap::Test(CollisionShape::Sphere(origin + dir * touched, radius), placed.shape, pen);
        hit = {collider, &collider->Node(), origin + dir * free - pen.normal * radius, pen.normal, free};
        found = true;
    }
    // Only a sphere wholly above the plane and moving down can land on it. From height 2 with
    // radius 0.5, ground 0 and dir.y -0.5, the distance is (0 + 0.5 - 2) / -0.5 = 3.
    if (world.GroundPlaneEnabled() && dir.y < 0.0f && origin.y - radius > world.GroundHeight()) {
        float distance = (world.GroundHeight() + radius - origin.y) / dir.y;
        if (distance <= best) {
            Vector3 centre = origin + dir * distance;
            hit = {nullptr, nullptr, Vector3(centre.x, world.GroundHeight(), centre.z), Vector3::Up(), distance};
            found = true;
        }
    }
    return found;
}

// Tests the point as a sphere of radius zero; where shapes overlap, the first in the world's order
// is returned.
Collider* ShapeCast::ColliderAt(const PhysicsWorld& world, const Vector3& point) {
    for (Collider* collider : world.Colliders()) {
        if (!Solid(*collider)) continue;
        const PlacedShape& placed = collider->Placed();
        if (CollisionShape::BoxesApart(point, point, placed.low, placed.high, 0.0f)) continue;
        if (Touches(point, 0.0f, placed.shape)) return collider;
    }
    return nullptr;
}

/*
 * Holds the geometry behind the colliders: building shapes, their extents, closest points and ray
 * entry. Spheres and capsules share one path, as a sphere stores its centre as both segment ends,
 * while boxes are handled by projecting onto their axes. The results rest on unit ray directions
 * and on box axes that are unit length and at right angles to each other; nothing here checks or
 * normalizes them.
 */
#include "platform/physics/CollisionShape.h"

#include <algorithm>
#include <cmath>

namespace {
// Smallest non-negative root t of |m + t d|^2 = r^2 (components perpendicular to nothing: plain
// sphere test). False when the origin is inside or the ray misses.
bool RaySphere(const Vector3& origin, const Vector3& direction, const Vector3& center, float radius, float& t) {
    Vector3 m = origin - center;
    // With a unit direction the quadratic is t^2 + 2bt + c = 0, so the factors 2 and 4 of the
    // usual formula drop out.
    float b = Vector3::Dot(m, direction);
    float c = m.SqrMagnitude() - radius * radius;
    if (c <= 0.0f) return false;
    // The origin is outside and the ray points away from the centre, so it can't enter.
    if (b > 0.0f) return false;
    float disc = b * b - c;
    if (disc < 0.0f) return false;
    // The smaller root is the entry. From 5 away towards a sphere of radius 1, b = -5 and c = 24
    // give disc = 1 and t = 4.
    t = -b - std::sqrt(disc);
    return t >= 0.0f;
}
}  // namespace

CollisionShape CollisionShape::Sphere(const Vector3& center, float radius) {
    CollisionShape s;
    s.kind = Kind::Sphere;
    s.center = center;
    // Equal ends let Bounds and Raycast treat the sphere as a capsule without length.
    s.a = s.b = center;
    s.radius = radius;
    return s;
}

CollisionShape CollisionShape::Capsule(const Vector3& a, const Vector3& b, float radius) {
    CollisionShape s;
    s.kind = Kind::Capsule;
    s.a = a;
    s.b = b;
    s.center = (a + b) * 0.5f;
    s.radius = radius;
    return s;
}

CollisionShape CollisionShape::Box(const Vector3& center, const Vector3 axes[3], const Vector3& half) {
    CollisionShape s;
    s.kind = Kind::Box;
    s.center = center;
    for (int i = 0; i < 3; ++i) s.axes[i] = axes[i];
    s.half = half;
    return s;
}

CollisionShape CollisionShape::Moved(const Vector3& offset) const {
    CollisionShape s = *this;
    s.center += offset;
    s.a += offset;
    // The segment ends move along with the centre whatever the kind is, so a moved shape stays
    // consistent.
    s.b += offset;
    return s;
}

float CollisionShape::Lowest() const {
    switch (kind) {
        case Kind::Sphere: return center.y - radius;
        case Kind::Capsule: return std::min(a.y, b.y) - radius;
        case Kind::Box: break;
    }
    // Each axis adds its vertical share: a box with half extents 1 turned 45 degrees about z
    // reaches 0.707 + 0.707 = 1.414 below its centre.
    float extent = std::fabs(axes[0].y) * half.x + std::fabs(axes[1].y) * half.y + std::fabs(axes[2].y) * half.z;
    return center.y - extent;
}

float CollisionShape::Highest() const {
    switch (kind) {
        case Kind::Sphere: return center.y + radius;
        case Kind::Capsule: return std::max(a.y, b.y) + radius;
        case Kind::Box: break;
    }
    float extent = std::fabs(axes[0].y) * half.x + std::fabs(axes[1].y) * half.y + std::fabs(axes[2].y) * half.z;
    return center.y + extent;
}

Vector3 CollisionShape::ClosestPointOnBox(const Vector3& point) const {
    Vector3 d = point - center;
    Vector3 q = center;
    const float h[3] = {half.x, half.y, half.z};
    // Clamping works per axis: 3 along an axis with half extent 1 becomes 1. A point inside the
    // box comes back as itself.
    for (int i = 0; i < 3; ++i) q += axes[i] * Mathf::Clamp(Vector3::Dot(d, axes[i]), -h[i], h[i]);
    return q;
}

Vector3 CollisionShape::ClosestPointOnSegment(const Vector3& point) const {
    Vector3 ab = b - a;
    float len2 = ab.SqrMagnitude();
    // Ends that coincide would make the division below blow up; either end is then the answer.
    if (len2 < 1e-12f) return a;
    float t = Mathf::Clamp01(Vector3::Dot(point - a, ab) / len2);
    return a + ab * t;
}

bool CollisionShape::Raycast(const Vector3& origin, const Vector3& direction, float maxDistance, float& distance,
                             Vector3& normal) const {
    float best = maxDistance;
    bool found = false;
    if (kind == Kind::Sphere || kind == Kind::Capsule) {
        // The capsule's solid part: both end spheres and the cylinder between them.
        const Vector3 ends[2] = {a, b};
        if (kind == Kind::Capsule) {
            // Starting inside the capsule is no hit.
            if ((origin - ClosestPointOnSegment(origin)).SqrMagnitude() <= radius * radius) return false;
        }
        for (const Vector3& end : ends) {
            float t;
            // Comparing with the best so far keeps the nearest entry, whichever part of the
            // capsule is tested first.
            if (RaySphere(origin, direction, end, radius, t) && t <= best) {
                best = t;
                normal = (origin + direction * t - end).Normalized();
                found = true;
            }
        }
        Vector3 axis = b - a;
        float length = axis.Magnitude();
        if (kind == Kind::Capsule && length > 1e-6f) {
            Vector3 u = axis / length;
            Vector3 m = origin - a;
            // Dropping the parts along the axis turns the cylinder into a circle in a plane. The
            // shortened direction is no longer unit length, hence the extra factor qa.
            Vector3 mp = m - u * Vector3::Dot(m, u);
            Vector3 dp = direction - u * Vector3::Dot(direction, u);
            float qa = dp.SqrMagnitude();
            float qb = Vector3::Dot(mp, dp);
            float qc = mp.SqrMagnitude() - radius * radius;
            float disc = qb * qb - qa * qc;
            // A ray parallel to the axis has qa near 0 and can enter only through an end sphere.
            if (qa > 1e-12f && disc >= 0.0f) {
                float t = (-qb - std::sqrt(disc)) / qa;
                float along = Vector3::Dot(m + direction * t, u);
                // The cylinder is endless in the formula, so hits beyond either segment end are
                // left to the spheres.
                if (t >= 0.0f && t <= best && along >= 0.0f && along <= length) {
                    best = t;
                    Vector3 p = origin + direction * t;
                    normal = (p - (a + u * along)).Normalized();
                    found = true;
                }
            }
        }
    } else {
        // Slabs in the box's own frame.
        Vector3 d = origin - center;
        const float h[3] = {half.x, half.y, half.z};
        // Each axis narrows the stretch of the ray between its two faces; the box is hit where all
        // three stretches overlap.
        float tMin = -1e30f, tMax = 1e30f;
        int entryAxis = -1;
        float entrySign = 1.0f;
        for (int i = 0; i < 3; ++i) {
            float o = Vector3::Dot(d, axes[i]);
            float v = Vector3::Dot(direction, axes[i]);
            // A parallel ray never crosses these two faces: it either misses the box altogether or
            // this axis sets no limit.
            if (std::fabs(v) < 1e-9f) {
                if (o < -h[i] || o > h[i]) return false;
                continue;
            }
            float t1 = (-h[i] - o) / v;
            float t2 = (h[i] - o) / v;
            // The normal faces the incoming ray. With o = -5, v = 1 and h = 1 the ray enters at t
            // = 4 through the negative face; going the other way the times swap and so does the
            // sign.
            float sign = -1.0f;
            if (t1 > t2) {
                std::swap(t1, t2);
                sign = 1.0f;
            }
            if (t1 > tMin) {
                tMin = t1;
                entryAxis = i;
                entrySign = sign;
            }
            tMax = std::min(tMax, t2);
            if (tMin > tMax) return false;
        }
        // A negative entry means that the ray starts inside the box or that the box lies behind
        // it.
        if (entryAxis < 0 || tMin < 0.0f || tMin > best) return false;
        best = tMin;
        normal = axes[entryAxis] * entrySign;
        found = true;
    }
    // On a miss the caller's distance and normal are left untouched.
    if (found) distance = best;
    return found;
}

void CollisionShape::Bounds(Vector3& low, Vector3& high) const {
    if (kind == Kind::Box) {
        Vector3 reach;
        for (int i = 0; i < 3; ++i) {
            const float h = i == 0 ? half.x : i == 1 ? half.y : half.z;
            reach.x += std::fabs(axes[i].x) * h;
            reach.y += std::fabs(axes[i].y) * h;
            reach.z += std::fabs(axes[i].z) * h;
        }
        low = center - reach;
        high = center + reach;
        return;
    }
    Vector3 r{radius, radius, radius};
    low = Vector3{std::min(a.x, b.x), std::min(a.y, b.y), std::min(a.z, b.z)} - r;
    high = Vector3{std::max(a.x, b.x), std::max(a.y, b.y), std::max(a.z, b.z)} + r;
}

bool CollisionShape::BoundsApart(const CollisionShape& first, const CollisionShape& second, float margin) {
    Vector3 lowA, highA, lowB, highB;
    first.Bounds(lowA, highA);
    second.Bounds(lowB, highB);
    return BoxesApart(lowA, highA, lowB, highB, margin);
}

// Fields that the kind doesn't use are compared as well; the factories leave them at their
// defaults, so they don't tell equal shapes apart.
bool CollisionShape::operator==(const CollisionShape& other) const {
    return kind == other.kind && center == other.center && a == other.a && b == other.b && radius == other.radius &&
           axes[0] == other.axes[0] && axes[1] == other.axes[1] && axes[2] == other.axes[2] && half == other.half;
}

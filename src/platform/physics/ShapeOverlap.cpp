/*
 * Tests two shapes for overlap and gives the direction and depth that would separate them. Test
 * rejects distant bounds first, then picks a routine by shape kind: round pairs reduce to two
 * spheres at the closest points of their segments, a round shape against a box reduces to one
 * sphere, and two boxes use separating axes. The normal points from the second shape to the first,
 * and the skin widens the reach and is included in the depth.
 */
#include "platform/physics/ShapeOverlap.h"

#include <algorithm>

#include <cmath>

namespace {
using Kind = CollisionShape::Kind;

// Radii of 0.5 and 0.5 at a distance of 0.9 with no skin give a depth of 0.1. Centres that
// coincide have no direction, so up is used.
bool SpherePoints(const Vector3& pa, float ra, const Vector3& pb, float rb, Penetration& out, float skin) {
    Vector3 diff = pa - pb;
    float reach = ra + rb + skin;
    float d2 = diff.SqrMagnitude();
    if (d2 > reach * reach) return false;
    float d = std::sqrt(d2);
    out.normal = d > 1e-6f ? diff / d : Vector3::Up();
    out.depth = reach - d;
    return true;
}

// Closest points of segments p1q1 and p2q2.
void SegmentSegment(const Vector3& p1, const Vector3& q1, const Vector3& p2, const Vector3& q2, Vector3& c1,
                    Vector3& c2) {
    Vector3 d1 = q1 - p1, d2 = q2 - p2, r = p1 - p2;
    float a = d1.SqrMagnitude(), e = d2.SqrMagnitude(), f = Vector3::Dot(d2, r);
    float s = 0, t = 0;
    // Two points: s and t stay 0 and the start points are the answer.
    if (a <= 1e-12f && e <= 1e-12f) {
    } else if (a <= 1e-12f) {
        t = Mathf::Clamp01(f / e);
    } else {
        float c = Vector3::Dot(d1, r);
        if (e <= 1e-12f) {
            s = Mathf::Clamp01(-c / a);
        } else {
            float b = Vector3::Dot(d1, d2);
            float denom = a * e - b * b;
            // The denominator vanishes for parallel segments, where many points are equally close,
            // so s starts at 0 and t follows from it.
            s = denom > 1e-12f ? Mathf::Clamp01((b * f - c * e) / denom) : 0.0f;
            t = (b * s + f) / e;
            // Clamping t moves the point on the second segment, so the best s must be worked out
            // again for that end.
            if (t < 0.0f) {
                t = 0.0f;
                s = Mathf::Clamp01(-c / a);
            } else if (t > 1.0f) {
                t = 1.0f;
                s = Mathf::Clamp01((b - c) / a);
            }
        }
    }
    c1 = p1 + d1 * s;
    c2 = p2 + d2 * t;
}

bool SphereBox(const Vector3& p, float r, const CollisionShape& box, Penetration& out, float skin) {
    Vector3 q = box.ClosestPointOnBox(p);
    Vector3 diff = p - q;
    float d2 = diff.SqrMagnitude();
    float reach = r + skin;
    if (d2 > reach * reach) return false;
    if (d2 > 1e-12f) {
        float d = std::sqrt(d2);
        out.normal = diff / d;
        out.depth = reach - d;
        return true;
    }
    // Centre inside the box: leave through the nearest face.
    Vector3 local = p - box.center;
    const float h[3] = {box.half.x, box.half.y, box.half.z};
    int best = 0;
    float bestGap = 1e30f;
    // Finds the face with the smallest gap. In a box with half sizes of 1, a centre at 0.8 along
    // one axis has a gap of 0.2; with a radius of 0.5 and no skin the depth is 0.7.
    for (int i = 0; i < 3; ++i) {
        float gap = h[i] - std::fabs(Vector3::Dot(local, box.axes[i]));
        if (gap < bestGap) {
            bestGap = gap;
            best = i;
        }
    }
    out.normal = box.axes[best] * Mathf::Sign(Vector3::Dot(local, box.axes[best]));
    out.depth = bestGap + reach;
    return true;
}

bool CapsuleBox(const CollisionShape& capsule, const CollisionShape& box, Penetration& out, float skin) {
    Vector3 p = capsule.center;
    // Projects back and forth between box and segment, closing in on the nearest point of the
    // segment. It stops once a round moves less than 0.00001, or after eight rounds.
    for (int i = 0; i < 8; ++i) {
        Vector3 next = capsule.ClosestPointOnSegment(box.ClosestPointOnBox(p));
        if ((next - p).SqrMagnitude() < 1e-10f) {
            p = next;
            break;
        }
        p = next;
    }
    return SphereBox(p, capsule.radius, box, out, skin);
}

// Boxes are apart if their projections are apart on any of 15 axes: three face axes from each and
// nine cross products of edges. Otherwise the axis of least overlap becomes the normal.
bool BoxBox(const CollisionShape& a, const CollisionShape& b, Penetration& out, float skin) {
    const float ha[3] = {a.half.x, a.half.y, a.half.z};
    const float hb[3] = {b.half.x, b.half.y, b.half.z};
    Vector3 between = a.center - b.center;
    float bestOverlap = 1e30f;
    Vector3 bestAxis = Vector3::Up();
    auto tryAxis = [&](Vector3 axis, float bias) {
        float len2 = axis.SqrMagnitude();
        // Parallel edges give a cross product near zero, which is no usable axis; true means it
        // does not separate the boxes.
        if (len2 < 1e-8f) return true;
        axis = axis / std::sqrt(len2);
        float ra = 0, rb = 0;
        for (int i = 0; i < 3; ++i) {
            ra += ha[i] * std::fabs(Vector3::Dot(a.axes[i], axis));
            rb += hb[i] * std::fabs(Vector3::Dot(b.axes[i], axis));
        }
        float dist = Vector3::Dot(between, axis);
        float overlap = ra + rb + skin - std::fabs(dist);
        if (overlap < 0.0f) return false;
        // Edge axes must be clearly better than a face axis to be chosen, which avoids jitter.
        if (overlap * bias < bestOverlap) {
            bestOverlap = overlap;
            // Turned to point from b towards a, whichever way the axis ran.
            bestAxis = dist >= 0.0f ? axis : -axis;
        }
        return true;
    };
    for (int i = 0; i < 3; ++i) {
        if (!tryAxis(a.axes[i], 1.0f) || !tryAxis(b.axes[i], 1.0f)) return false;
    }
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) {
            if (!tryAxis(Vector3::Cross(a.axes[i], b.axes[j]), 1.05f)) return false;
        }
    }
    out.normal = bestAxis;
    out.depth = bestOverlap;
    return true;
}

Penetration Flip(Penetration p) {
    p.normal = -p.normal;
    return p;
}
}  // namespace

bool ShapeOverlap::Test(const CollisionShape& first, const CollisionShape& second, Penetration& out, float skin) {
    // A negative skin counts as zero here and is left to the exact tests.
    if (CollisionShape::BoundsApart(first, second, std::max(skin, 0.0f))) return false;
    const Kind ka = first.kind, kb = second.kind;
    bool roundA = ka != Kind::Box, roundB = kb != Kind::Box;
    if (roundA && roundB) {
        // Spheres are capsules with a zero-length segment.
        Vector3 ca, cb;
        SegmentSegment(first.a, first.b, second.a, second.b, ca, cb);
        return SpherePoints(ca, first.radius, cb, second.radius, out, skin);
    }
    if (ka == Kind::Box && kb == Kind::Box) return BoxBox(first, second, out, skin);
    if (ka == Kind::Box) {
        Penetration flipped;
        // The routines below want the round shape first. The second shape is round at this point,
        // so the swapped call does not swap again, and the normal is turned back afterwards.
        if (!Test(second, first, flipped, skin)) return false;
        out = Flip(flipped);
        return true;
    }
    if (ka == Kind::Sphere) return SphereBox(first.center, first.radius, second, out, skin);
    return CapsuleBox(first, second, out, skin);
}

/*
 * Turns a local capsule into a world segment with a radius. The first CapsuleShape does the
 * arithmetic, the second puts a cache in front of it, and Placed passes in this collider's own
 * fields and cache.
 */
#include "platform/physics/CapsuleCollider.h"

#include <cmath>

#include "platform/content/FieldCodec.h"
#include "platform/scene/SceneNode.h"

CollisionShape CapsuleCollider::CapsuleShape(const SceneNode& node, const Vector3& center, float radius, float height,
                                             int direction) {
    Vector3 s = node.LossyScale();
    const float scale[3] = {std::fabs(s.x), std::fabs(s.y), std::fabs(s.z)};
    // The clamp keeps the index inside the three-element arrays below, so a direction of 5 acts as
    // 2.
    int axis = Mathf::Clamp(direction, 0, 2);
    float along = scale[axis];
    // The radius follows the larger of the two scales across the axis, so the cross-section stays
    // round; for axis 1 these are z and x.
    float across = std::max(scale[(axis + 1) % 3], scale[(axis + 2) % 3]);
    float r = radius * across;
    // The caps are taken off the half height. Height 2 and radius 0.5 at scale 1 leave 0.5; at
    // scale (2, 1, 1) along y the radius becomes 1, nothing is left, and the capsule is a sphere.
    float halfSegment = std::max(0.0f, height * along * 0.5f - r);
    const Vector3 localAxes[3] = {Vector3::Right(), Vector3::Up(), Vector3::Forward()};
    Vector3 worldAxis = node.Rotation() * localAxes[axis];
    Vector3 c = node.TransformPoint(center);
    return CollisionShape::Capsule(c - worldAxis * halfSegment, c + worldAxis * halfSegment, r);
}

const PlacedShape& CapsuleCollider::CapsuleShape(ShapeCache& cache, const SceneNode& node, const Vector3& center,
                                                 float radius, float height, int direction) {
    const ShapeCache::Params params{center.x, center.y, center.z, radius, height, static_cast<float>(direction)};
    if (const PlacedShape* kept = cache.Find(node, params)) return *kept;
    return cache.Keep(node, params, CapsuleShape(node, center, radius, height, direction));
}

const PlacedShape& CapsuleCollider::Placed() const {
    return CapsuleShape(_shape, Node(), center, radius, height, direction);
}

void CapsuleCollider::Describe(TypeBuilder<CapsuleCollider>& type) {
    DescribeCollider(type);
    type.Field("center", &CapsuleCollider::center)
        .Field("radius", &CapsuleCollider::radius)
        .Field("height", &CapsuleCollider::height)
        .Field("direction", &CapsuleCollider::direction);
}

/*
 * Places the authored local sphere in the world for collision tests.
 */
#include "platform/physics/SphereCollider.h"

#include <cmath>

#include "platform/content/FieldCodec.h"
#include "platform/scene/SceneNode.h"

CollisionShape SphereCollider::WorldShape() const {
    Vector3 s = Node().LossyScale();
    // A mirrored axis counts by its size: scale (1, -3, 2) turns radius 0.5 into 1.5.
    float scale = std::max({std::fabs(s.x), std::fabs(s.y), std::fabs(s.z)});
    return CollisionShape::Sphere(Node().TransformPoint(center), radius * scale);
}

void SphereCollider::Describe(TypeBuilder<SphereCollider>& type) {
    DescribeCollider(type);
    type.Field("center", &SphereCollider::center).Field("radius", &SphereCollider::radius);
}

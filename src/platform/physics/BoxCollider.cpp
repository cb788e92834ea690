/*
 * Turns a box given in a node's local units into an oriented world box, and reuses the kept one
 * while the cache still finds it for this node and the same six numbers.
 */
#include "platform/physics/BoxCollider.h"

#include <cmath>

#include "platform/scene/SceneNode.h"

const PlacedShape& BoxCollider::Placed() const {
    const SceneNode& node = Node();
    const ShapeCache::Params params{center.x, center.y, center.z, size.x, size.y, size.z};
    if (const PlacedShape* kept = _shape.Find(node, params)) return *kept;
    Quaternion rotation = Node().Rotation();
    Vector3 scale = Node().LossyScale();
    const Vector3 axes[3] = {rotation * Vector3::Right(), rotation * Vector3::Up(), rotation * Vector3::Forward()};
    // Mirrored scale must not give negative extents: size 2 with scale -3 gives a half extent of
    // 3.
    Vector3 half(std::fabs(size.x * scale.x) * 0.5f, std::fabs(size.y * scale.y) * 0.5f,
                 std::fabs(size.z * scale.z) * 0.5f);
    return _shape.Keep(node, params, CollisionShape::Box(Node().TransformPoint(center), axes, half));
}

void BoxCollider::Describe(TypeBuilder<BoxCollider>& type) {
    DescribeCollider(type);
    type.Field("center", &BoxCollider::center).Field("size", &BoxCollider::size);
}

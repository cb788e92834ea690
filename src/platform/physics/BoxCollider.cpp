/*
 * Builds the box's world shape from the node's transform and keeps it in a ShapeCache, so repeated
 * queries reuse it until the node or one of the values in the key changes.
 */
#include "platform/physics/BoxCollider.h"

#include <cmath>

#include "platform/content/FieldCodec.h"
#include "platform/scene/SceneNode.h"

const PlacedShape& BoxCollider::Placed() const {
    const SceneNode& node = Node();
    const float unit = worldUnits ? -1.0f : 1.0f;  // a flag flip is a change of size for the cache
    const ShapeCache::Params params{center.x, center.y, center.z, size.x * unit, size.y, size.z};
    if (const PlacedShape* kept = _shape.Find(node, params)) return *kept;
    Quaternion rotation = Node().Rotation();
    Vector3 scale = worldUnits ? Vector3::One() : Node().LossyScale();
    const Vector3 axes[3] = {rotation * Vector3::Right(), rotation * Vector3::Up(), rotation * Vector3::Forward()};
    // Half extents are taken without sign, so mirrored nodes work: size 2 at scale -3 gives 3.
    Vector3 half(std::fabs(size.x * scale.x) * 0.5f, std::fabs(size.y * scale.y) * 0.5f,
                 std::fabs(size.z * scale.z) * 0.5f);
    // In world units the centre is turned and moved with the node but not scaled.
    Vector3 middle = worldUnits ? Node().Position() + rotation * center : Node().TransformPoint(center);
    return _shape.Keep(node, params, CollisionShape::Box(middle, axes, half));
}

void BoxCollider::Describe(TypeBuilder<BoxCollider>& type) {
    DescribeCollider(type);
    type.Field("center", &BoxCollider::center).Field("size", &BoxCollider::size).Field("worldUnits", &BoxCollider::worldUnits);
}

/*
 * Projects a circle onto the plane z = 0 as a sphere, built anew on each call.
 */
#include "platform/physics/CircleCollider2D.h"

#include <cmath>

#include "platform/content/FieldCodec.h"
#include "platform/scene/SceneNode.h"

CollisionShape CircleCollider2D::WorldShape() const {
    Vector3 c = Node().TransformPoint(Vector3(offset.x, offset.y, 0));
    Vector3 s = Node().LossyScale();
    // The larger scale wins, so the shape stays round: radius 0.5 at scale (2, -3) gives 1.5.
    return CollisionShape::Sphere(Vector3(c.x, c.y, 0), radius * std::max(std::fabs(s.x), std::fabs(s.y)));
}

void CircleCollider2D::Describe(TypeBuilder<CircleCollider2D>& type) {
    DescribeCollider(type);
    type.Field("offset", &CircleCollider2D::offset).Field("radius", &CircleCollider2D::radius);
}

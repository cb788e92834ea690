/*
 * Projects a rectangle onto the plane z = 0 as a thin box, built anew on each call.
 */
#include "platform/physics/BoxCollider2D.h"

#include <cmath>

#include "platform/content/FieldCodec.h"
#include "platform/scene/SceneNode.h"

CollisionShape BoxCollider2D::WorldShape() const {
    Vector3 c = Node().TransformPoint(Vector3(offset.x, offset.y, 0));
    Vector3 right = Node().Right();
    right.z = 0;
    right = right.Normalized();
    // A node turned so that its right axis points along z leaves nothing after flattening; the
    // world's right stands in.
    if (right == Vector3::Zero()) right = Vector3::Right();
    // The second axis is the first turned by 90 degrees: (0.6, 0.8) gives (-0.8, 0.6).
    const Vector3 axes[3] = {right, Vector3(-right.y, right.x, 0), Vector3::Forward()};
    Vector3 scale = Node().LossyScale();
    // Flattened onto z = 0; the depth only has to be positive.
    Vector3 half(std::fabs(size.x * scale.x) * 0.5f, std::fabs(size.y * scale.y) * 0.5f, 1.0f);
    return CollisionShape::Box(Vector3(c.x, c.y, 0), axes, half);
}

void BoxCollider2D::Describe(TypeBuilder<BoxCollider2D>& type) {
    DescribeCollider(type);
    type.Field("offset", &BoxCollider2D::offset).Field("size", &BoxCollider2D::size);
}

#ifdef RECESS_HAS_DESKTOP
#include <gtest/gtest.h>

#include <cmath>

#include "app/desktop/ShapeMesh.h"

// Each shape has the documented size; its normals are unit length and point away from the shape's
// axis or centre, so lighting falls on the outside; and every triangle winds as a front face seen
// from outside, so back-face culling keeps the outside.
TEST(ShapeMeshTest, ShapesHaveTheirSizesAndOutwardNormals) {
    using Shape = ShapeRenderer::Shape;
    struct Case {
        Shape shape;
        Vector3 halfExtents;
    };
    const Case cases[] = {
        {Shape::Box, {0.5f, 0.5f, 0.5f}},      {Shape::Sphere, {0.5f, 0.5f, 0.5f}}, {Shape::Capsule, {0.5f, 1, 0.5f}},
        {Shape::Cylinder, {0.5f, 1, 0.5f}},    {Shape::Plane, {5, 0, 5}},
    };
    for (const Case& c : cases) {
        ShapeMesh mesh = ShapeMesh::Build(c.shape);
        SCOPED_TRACE(static_cast<int>(c.shape));
        ASSERT_FALSE(mesh.indices.empty());
        ASSERT_EQ(mesh.indices.size() % 3, 0u);
        for (uint16_t index : mesh.indices) ASSERT_LT(index, mesh.vertices.size());
        Vector3 most{0, 0, 0};
        for (const ShapeVertex& v : mesh.vertices) {
            most = Vector3(std::max(most.x, std::fabs(v.position.x)), std::max(most.y, std::fabs(v.position.y)),
                           std::max(most.z, std::fabs(v.position.z)));
            ASSERT_NEAR(v.normal.Magnitude(), 1.0f, 1e-4f);
            if (c.shape == Shape::Plane) {
                ASSERT_EQ(v.normal, Vector3(0, 1, 0));
            } else {
                ASSERT_GT(Vector3::Dot(v.normal, v.position), 0.0f);
            }
        }
        for (size_t i = 0; i < mesh.indices.size(); i += 3) {
            const ShapeVertex& a = mesh.vertices[mesh.indices[i]];
            const ShapeVertex& b = mesh.vertices[mesh.indices[i + 1]];
            const ShapeVertex& d = mesh.vertices[mesh.indices[i + 2]];
            Vector3 facing = Vector3::Cross(b.position - a.position, d.position - a.position);
            if (facing.Magnitude() < 1e-7f) continue;  // a sliver at a pole
            ASSERT_LT(Vector3::Dot(facing, a.normal + b.normal + d.normal), 0.0f) << "triangle " << i / 3;
        }
        EXPECT_NEAR(most.x, c.halfExtents.x, 1e-4f);
        EXPECT_NEAR(most.y, c.halfExtents.y, 1e-4f);
        EXPECT_NEAR(most.z, c.halfExtents.z, 1e-4f);
    }
}
#endif

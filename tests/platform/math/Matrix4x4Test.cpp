/*
 * Tests 4x4 matrices by the points they produce rather than by their entries, apart from the
 * storage and composition tests. Transform results are compared with scale, rotation and
 * translation applied by hand. Camera matrices are checked by where known world points land in
 * view space, with +z ahead, and projections by where the corners and middle of the viewed volume
 * land in a cube from -1 to 1.
 */
#include <gtest/gtest.h>

#include "platform/math/Matrix4x4.h"
#include "MathCheck.h"

struct TransformCase {
    Vector3 position;
    Quaternion rotation;
    Vector3 scale;
    Vector3 point;
};

// Shared by the TRS and view tests. The rows go from a plain move and a single yaw to combined
// rotations with uneven scale, where a wrong order of operations changes the result.
static const TransformCase TransformCases[] = {
    {Vector3(1.0f, 2.0f, 3.0f), Quaternion::Identity(), Vector3::One(), Vector3(0.5f, -1.0f, 2.0f)},
    {Vector3::Zero(), Quaternion::AngleAxis(90.0f, Vector3::Up()), Vector3::One(), Vector3::Forward()},
    {Vector3(-4.0f, 0.0f, 9.0f), Quaternion::Euler(30.0f, 60.0f, 10.0f), Vector3(2.0f, 0.5f, 3.0f),
     Vector3(1.0f, 1.0f, 1.0f)},
    {Vector3(0.0f, 10.0f, 0.0f), Quaternion::Euler(-80.0f, 200.0f, 45.0f), Vector3(1.0f, 4.0f, 0.25f),
     Vector3(-3.0f, 2.0f, 7.0f)},
};

TEST(Matrix4x4Test, TRSMatchesScaleThenRotateThenTranslate) {
    for (const auto& c : TransformCases) {
        // Scale has to come first: with uneven scale, rotating before scaling would stretch along
        // the wrong axes.
        Vector3 byHand = c.position + c.rotation * Vector3::Scale(c.scale, c.point);
        Matrix4x4 m = Matrix4x4::TRS(c.position, c.rotation, c.scale);
        EXPECT_TRUE(MathCheck::Near(m.MultiplyPoint(c.point), byHand, 1e-4f)) << MathCheck::Text(c.point);
        // Vectors are directions, so the same result is expected without the position.
        EXPECT_TRUE(MathCheck::Near(m.MultiplyVector(c.point), c.rotation * Vector3::Scale(c.scale, c.point), 1e-4f));
    }
    // Scale (2,0,0), yaw Right to Back, then move.
    Matrix4x4 m = Matrix4x4::TRS(Vector3(1.0f, 2.0f, 3.0f), Quaternion::AngleAxis(90.0f, Vector3::Up()),
                                 Vector3(2.0f, 2.0f, 2.0f));
    // (1, 0, 0) scales to (2, 0, 0), turns to (0, 0, -2) and moves by (1, 2, 3) to (1, 2, 1).
    EXPECT_TRUE(MathCheck::Near(m.MultiplyPoint(Vector3::Right()), Vector3(1.0f, 2.0f, 1.0f), 1e-5f));
}

// Code that reads Data() directly depends on this layout: each column takes four consecutive
// floats, so translation sits at 12 to 14 and element (row 0, column 3) is index 0 + 3 * 4 = 12.
TEST(Matrix4x4Test, StorageIsColumnMajor) {
    Matrix4x4 m = Matrix4x4::TRS(Vector3(1.0f, 2.0f, 3.0f), Quaternion::Identity(), Vector3(4.0f, 5.0f, 6.0f));
    const float* d = m.Data();
    EXPECT_EQ(d[0], 4.0f);
    EXPECT_EQ(d[5], 5.0f);
    EXPECT_EQ(d[10], 6.0f);
    EXPECT_EQ(d[12], 1.0f);
    EXPECT_EQ(d[13], 2.0f);
    EXPECT_EQ(d[14], 3.0f);
    EXPECT_EQ(d[15], 1.0f);
    EXPECT_EQ(m(0, 3), 1.0f);
}

TEST(Matrix4x4Test, ProductAppliesTheRightHandSideFirst) {
    Matrix4x4 a = Matrix4x4::TRS(Vector3(1.0f, -2.0f, 0.5f), Quaternion::Euler(10.0f, 80.0f, 0.0f), Vector3(2.0f, 1.0f, 1.0f));
    Matrix4x4 b = Matrix4x4::TRS(Vector3(0.0f, 3.0f, -1.0f), Quaternion::Euler(0.0f, 0.0f, 45.0f), Vector3(1.0f, 3.0f, 0.5f));
    Vector3 p(0.3f, 1.2f, -2.0f);
    EXPECT_TRUE(MathCheck::Near((a * b).MultiplyPoint(p), a.MultiplyPoint(b.MultiplyPoint(p)), 1e-4f));
    // The reversed product is checked too, so a multiplication with swapped operands cannot pass.
    EXPECT_TRUE(MathCheck::Near((b * a).MultiplyPoint(p), b.MultiplyPoint(a.MultiplyPoint(p)), 1e-4f));
    EXPECT_TRUE(MathCheck::Near((Matrix4x4::Identity() * a).MultiplyPoint(p), a.MultiplyPoint(p), 1e-6f));

    // T * R * S built from parts equals TRS.
    Quaternion r = Quaternion::Euler(30.0f, 60.0f, 10.0f);
    Matrix4x4 composed = Matrix4x4::TRS(Vector3(-4.0f, 0.0f, 9.0f), Quaternion::Identity(), Vector3::One()) *
                         Matrix4x4::TRS(Vector3::Zero(), r, Vector3::One()) *
                         Matrix4x4::TRS(Vector3::Zero(), Quaternion::Identity(), Vector3(2.0f, 0.5f, 3.0f));
    Matrix4x4 direct = Matrix4x4::TRS(Vector3(-4.0f, 0.0f, 9.0f), r, Vector3(2.0f, 0.5f, 3.0f));
    // Compares all 16 entries, which also covers the bottom row that point tests may not reveal.
    for (int i = 0; i < 16; ++i) EXPECT_TRUE(MathCheck::Near(composed.m[i], direct.m[i], 1e-5f)) << "element " << i;
}

TEST(Matrix4x4Test, ViewUndoesTheCameraTransform) {
    for (const auto& c : TransformCases) {
        // Uses unit scale, since View takes only a position and a rotation and therefore cannot
        // undo scale.
        Matrix4x4 camera = Matrix4x4::TRS(c.position, c.rotation, Vector3::One());
        Matrix4x4 view = Matrix4x4::View(c.position, c.rotation);
        EXPECT_TRUE(MathCheck::Near(view.MultiplyPoint(camera.MultiplyPoint(c.point)), c.point, 1e-4f));
        // Straight ahead of the camera is +z in view space.
        Vector3 ahead = c.position + c.rotation * Vector3::Forward() * 5.0f;
        EXPECT_TRUE(MathCheck::Near(view.MultiplyPoint(ahead), Vector3(0.0f, 0.0f, 5.0f), 1e-4f));
    }
}

TEST(Matrix4x4Test, LookAtPutsTheTargetAheadWithUpKept) {
    // LookAt returns a world-to-view matrix, so the target comes out at (0, 0, distance).
    Matrix4x4 fromBehind = Matrix4x4::LookAt(Vector3(0.0f, 0.0f, -10.0f), Vector3::Zero());
    EXPECT_TRUE(MathCheck::Near(fromBehind.MultiplyPoint(Vector3::Zero()), Vector3(0.0f, 0.0f, 10.0f), 1e-4f));
    EXPECT_TRUE(MathCheck::Near(fromBehind.MultiplyPoint(Vector3(1.0f, 0.0f, 0.0f)), Vector3(1.0f, 0.0f, 10.0f), 1e-4f));

    Matrix4x4 fromSide = Matrix4x4::LookAt(Vector3(10.0f, 0.0f, 0.0f), Vector3::Zero());
    EXPECT_TRUE(MathCheck::Near(fromSide.MultiplyPoint(Vector3::Zero()), Vector3(0.0f, 0.0f, 10.0f), 1e-4f));
    // A point directly above the eye has depth 0 and keeps its height of 1, which shows that world
    // up stays up in the view.
    EXPECT_TRUE(MathCheck::Near(fromSide.MultiplyPoint(Vector3(10.0f, 1.0f, 0.0f)), Vector3(0.0f, 1.0f, 0.0f), 1e-4f));
    // Looking along -x, world +z is on the camera's right.
    EXPECT_TRUE(MathCheck::Near(fromSide.MultiplyPoint(Vector3(0.0f, 0.0f, 1.0f)), Vector3(1.0f, 0.0f, 10.0f), 1e-4f));
}

TEST(Matrix4x4Test, PerspectiveMapsTheFrustumToClipSpace) {
    // A 90 degree vertical field makes the half height equal to the depth, and aspect 2 doubles
    // the half width. At depth 5 the edges are y = 5 and x = 10.
    Matrix4x4 p = Matrix4x4::Perspective(90.0f, 2.0f, 1.0f, 100.0f);
    struct Case { Vector3 view, ndc; };
    const Case cases[] = {
        {Vector3(0.0f, 0.0f, 1.0f), Vector3(0.0f, 0.0f, -1.0f)},
        {Vector3(0.0f, 0.0f, 100.0f), Vector3(0.0f, 0.0f, 1.0f)},
        {Vector3(0.0f, 5.0f, 5.0f), Vector3(0.0f, 1.0f, 0.0f)},
        {Vector3(-10.0f, 0.0f, 5.0f), Vector3(-1.0f, 0.0f, 0.0f)},
        {Vector3(200.0f, -100.0f, 100.0f), Vector3(1.0f, -1.0f, 1.0f)},
    };
    for (const auto& c : cases) {
        // The result includes the divide by depth: (200, -100, 100) lands on the corner (1, -1,
        // 1).
        Vector3 ndc = p.MultiplyPoint(c.view);
        EXPECT_TRUE(MathCheck::Near(ndc.x, c.ndc.x, 1e-4f)) << MathCheck::Text(c.view);
        EXPECT_TRUE(MathCheck::Near(ndc.y, c.ndc.y, 1e-4f)) << MathCheck::Text(c.view);
        // z at 5 between near 1 and far 100 is not linear; check only the ends and the ordering.
        if (c.ndc.z != 0.0f) {
            EXPECT_TRUE(MathCheck::Near(ndc.z, c.ndc.z, 1e-4f)) << MathCheck::Text(c.view);
        }
    }
    // Farther points must get larger depth values, the ordering that depth comparison relies on.
    // By hand, depth 5 gives about 0.62 and depth 6 about 0.68.
    EXPECT_LT(p.MultiplyPoint(Vector3(0.0f, 0.0f, 5.0f)).z, p.MultiplyPoint(Vector3(0.0f, 0.0f, 6.0f)).z);
}

TEST(Matrix4x4Test, OrthographicMapsTheBoxToClipSpace) {
    Matrix4x4 o = Matrix4x4::Orthographic(-4.0f, 4.0f, -2.0f, 2.0f, 0.5f, 50.0f);
    EXPECT_TRUE(MathCheck::Near(o.MultiplyPoint(Vector3(4.0f, 2.0f, 0.5f)), Vector3(1.0f, 1.0f, -1.0f), 1e-5f));
    EXPECT_TRUE(MathCheck::Near(o.MultiplyPoint(Vector3(-4.0f, -2.0f, 50.0f)), Vector3(-1.0f, -1.0f, 1.0f), 1e-5f));
    // Depth is linear here, unlike in perspective, so the middle (0.5 + 50) / 2 = 25.25 maps to 0.
    EXPECT_TRUE(MathCheck::Near(o.MultiplyPoint(Vector3(0.0f, 0.0f, 25.25f)), Vector3::Zero(), 1e-5f));
    // A box not centered on the origin needs an offset as well as a scale; its middle (5, 2.5,
    // 0.5) must still map to zero.
    Matrix4x4 offCenter = Matrix4x4::Orthographic(0.0f, 10.0f, 0.0f, 5.0f, 0.0f, 1.0f);
    EXPECT_TRUE(MathCheck::Near(offCenter.MultiplyPoint(Vector3(5.0f, 2.5f, 0.5f)), Vector3::Zero(), 1e-5f));
}

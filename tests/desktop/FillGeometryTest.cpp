// The shape a filled image shows, for every fill method and origin the UI Image offers.
#ifdef RECESS_HAS_DESKTOP
#include <gtest/gtest.h>

#include <cmath>

#include "app/desktop/FillGeometry.h"

namespace {
using Corners = std::vector<FillGeometry::Corner>;

// Twice the signed area of the triangle a, b, p: positive when p lies left of the line from a to
// b, zero when it lies on it.
float Cross(Vector2 a, Vector2 b, Vector2 p) { return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x); }

// Every three corners form one triangle. A point is inside when it lies on the same side of all
// three edges; both signs are accepted, so the winding order doesn't matter. Points on an edge
// count as covered, so a point meant to be outside must keep clear of the edges.
bool Covers(const Corners& corners, Vector2 p) {
    for (size_t i = 0; i + 2 < corners.size(); i += 3) {
        float d1 = Cross(corners[i].position, corners[i + 1].position, p);
        float d2 = Cross(corners[i + 1].position, corners[i + 2].position, p);
        float d3 = Cross(corners[i + 2].position, corners[i].position, p);
        if ((d1 >= 0 && d2 >= 0 && d3 >= 0) || (d1 <= 0 && d2 <= 0 && d3 <= 0)) return true;
    }
    return false;
}

// Overlapping triangles count twice here, so a shape that covers some part again shows up as too
// large a sum.
float AreaOf(const Corners& corners) {
    float area = 0;
    for (size_t i = 0; i + 2 < corners.size(); i += 3)
        area += std::abs(Cross(corners[i].position, corners[i + 1].position, corners[i + 2].position)) / 2;
    return area;
}

const Rect Area(100, 100, 200, 200);  // centre (200, 200)

// The two sample points are in the same coordinates as the area, with y growing upwards.
struct FillCase {
    const char* what;
    Image::FillMethod method;
    int origin;
    bool clockwise;
    float amount;
    Vector2 inside, outside;
    // Negative means the amount itself is the expected share, which holds for straight fills and
    // for quarter and eighth sweeps of a square.
    float share = -1;  // of the area, when it is not the amount (radial sweeps by angle)
};

class FillCases : public ::testing::TestWithParam<FillCase> {};

// Area and sample points work together: the sum proves how much is filled, the points prove on
// which side. For 0.3 of the 200 by 200 square, 12000 is expected, give or take 1.
TEST_P(FillCases, TheShareShowsFromItsOrigin) {
    const FillCase& c = GetParam();
    Corners corners = FillGeometry::Triangles(Area, c.method, c.origin, c.clockwise, c.amount);
    ASSERT_EQ(corners.size() % 3, 0u) << c.what;
    EXPECT_NEAR(AreaOf(corners), (c.share < 0 ? c.amount : c.share) * Area.width * Area.height, 1.0f) << c.what;
    EXPECT_TRUE(Covers(corners, c.inside)) << c.what;
    EXPECT_FALSE(Covers(corners, c.outside)) << c.what;
    // The picture follows the shape: uv is the point's share of the area, v from the top.
    for (const auto& corner : corners) {
        // For example, a corner at (150, 130) needs u = 50 / 200 = 0.25 and v = 1 - 30 / 200 =
        // 0.85.
        EXPECT_NEAR(corner.uv.x, (corner.position.x - Area.x) / Area.width, 1e-4f) << c.what;
        EXPECT_NEAR(corner.uv.y, 1 - (corner.position.y - Area.y) / Area.height, 1e-4f) << c.what;
    }
}

using M = Image::FillMethod;
// Radial origins are numbered 0 bottom, 1 right, 2 top, 3 left. A fill of 0.3 from the left ends
// at x 160, so 150 is inside and 200 is not. A quarter clockwise from the top fills the upper
// right quadrant, which holds (250, 250). At 0.9 the missing triangle has an area of about 3633,
// so the share is about 0.909 and not 0.9.
INSTANTIATE_TEST_SUITE_P(
    Origins, FillCases,
    ::testing::Values(FillCase{"from the left", M::Horizontal, 0, true, 0.3f, {150, 200}, {200, 200}},
                      FillCase{"from the right", M::Horizontal, 1, true, 0.3f, {280, 200}, {200, 200}},
                      FillCase{"from the bottom", M::Vertical, 0, true, 0.25f, {200, 130}, {200, 200}},
                      FillCase{"from the top", M::Vertical, 1, true, 0.25f, {200, 280}, {200, 200}},
                      FillCase{"radial from the top, clockwise", M::Radial360, 2, true, 0.25f, {250, 250}, {150, 250}},
                      FillCase{"radial from the top, anticlockwise", M::Radial360, 2, false, 0.25f, {150, 250}, {250, 250}},
                      FillCase{"radial from the bottom, clockwise", M::Radial360, 0, true, 0.25f, {150, 150}, {250, 150}},
                      FillCase{"radial from the right, clockwise", M::Radial360, 1, true, 0.25f, {250, 150}, {250, 250}},
                      FillCase{"radial from the left, clockwise", M::Radial360, 3, true, 0.25f, {150, 250}, {150, 150}},
                      // 36 degrees left out beside the top: a triangle of 100 by 100 tan 36 of the 200 square.
                      FillCase{"radial past half way", M::Radial360, 2, true, 0.9f, {150, 150}, {190, 290},
                               1 - 0.5f * 100 * 100 * std::tan(36 * 3.14159265f / 180) / 40000},
                      FillCase{"radial an eighth", M::Radial360, 2, true, 0.125f, {220, 290}, {290, 220}}));

// Amounts outside 0 to 1 act like the nearest end: -1 gives no triangles, and 1.5 gives the whole
// area of 40000. The two points lie one unit inside opposite corners, where a fill that stops
// short would leave a gap.
TEST(FillGeometry, NothingAndEverything) {
    EXPECT_TRUE(FillGeometry::Triangles(Area, M::Radial360, 2, true, 0).empty());
    EXPECT_TRUE(FillGeometry::Triangles(Area, M::Horizontal, 0, true, -1).empty());
    for (M method : {M::Horizontal, M::Vertical, M::Radial360}) {
        Corners whole = FillGeometry::Triangles(Area, method, 0, true, 1.5f);
        EXPECT_NEAR(AreaOf(whole), Area.width * Area.height, 1.0f) << static_cast<int>(method);
        EXPECT_TRUE(Covers(whole, {101, 101}));
        EXPECT_TRUE(Covers(whole, {299, 299}));
    }
}
}  // namespace
#endif

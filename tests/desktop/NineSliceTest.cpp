// Nine-slice cutting and the clipping of its pieces, as the widget layer draws bordered art.
#ifdef RECESS_HAS_DESKTOP
#include <gtest/gtest.h>

#include "app/desktop/NineSlice.h"

namespace {
struct SliceCase {
    const char* what;
    Rect area;
    float border;            // on screen, every side
    int pieces;
    float cornerWidth, cornerHeight;  // of the bottom-left piece
};

class NineSliceCases : public ::testing::TestWithParam<SliceCase> {};

TEST_P(NineSliceCases, CornersKeepTheirSizeUntilTheyMeet) {
    const SliceCase& c = GetParam();
    NineSlice::Border share{0.25f, 0.25f, 0.25f, 0.25f};
    std::vector<NineSlice::Piece> pieces =
        NineSlice::Pieces(c.area, {c.border, c.border, c.border, c.border}, share);
    ASSERT_EQ(static_cast<int>(pieces.size()), c.pieces) << c.what;
    EXPECT_FLOAT_EQ(pieces.front().area.x, c.area.x) << c.what;
    EXPECT_FLOAT_EQ(pieces.front().area.y, c.area.y) << c.what;
    EXPECT_FLOAT_EQ(pieces.front().area.width, c.cornerWidth) << c.what;
    EXPECT_FLOAT_EQ(pieces.front().area.height, c.cornerHeight) << c.what;
    // Together the pieces tile the area exactly.
    float covered = 0;
    for (const auto& p : pieces) covered += p.area.width * p.area.height;
    EXPECT_NEAR(covered, c.area.width * c.area.height, 0.01f) << c.what;
    EXPECT_FLOAT_EQ(pieces.back().area.XMax(), c.area.XMax()) << c.what;
    EXPECT_FLOAT_EQ(pieces.back().area.YMax(), c.area.YMax()) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Sizes, NineSliceCases,
    ::testing::Values(SliceCase{"a wide button", Rect(100, 50, 320, 90), 28, 9, 28, 28},
                      SliceCase{"exactly two borders tall: no middle row", Rect(0, 0, 200, 56), 28, 6, 28, 28},
                      SliceCase{"a short bar: the borders shrink to meet", Rect(10, 10, 300, 20), 16, 6, 16, 10},
                      SliceCase{"a tiny square: corners only", Rect(0, 0, 20, 20), 28, 4, 10, 10},
                      SliceCase{"no border: one stretched piece", Rect(5, 5, 80, 40), 0, 1, 80, 40}));

TEST(NineSlice, EachPieceTakesItsShareOfThePicture) {
    std::vector<NineSlice::Piece> pieces =
        NineSlice::Pieces(Rect(0, 0, 400, 200), {20, 20, 20, 20}, {0.25f, 0.125f, 0.25f, 0.125f});
    ASSERT_EQ(pieces.size(), 9u);
    // Bottom-left corner: u from 0 to the left share, v from the bottom row (1) up by the bottom share.
    EXPECT_EQ(pieces[0].uv, Rect(0, 1, 0.25f, -0.125f));
    // Middle: the picture between the borders.
    EXPECT_EQ(pieces[4].uv, Rect(0.25f, 0.875f, 0.5f, -0.75f));
    // Top-right corner ends at the picture's top-right.
    EXPECT_FLOAT_EQ(pieces[8].uv.XMax(), 1);
    EXPECT_FLOAT_EQ(pieces[8].uv.YMax(), 0);
    EXPECT_TRUE(NineSlice::Pieces(Rect(0, 0, 0, 50), {10, 10, 10, 10}, {0.1f, 0.1f, 0.1f, 0.1f}).empty());
}

TEST(NineSlice, ClippingCutsAreasAndPictureInStep) {
    std::vector<NineSlice::Piece> pieces =
        NineSlice::Pieces(Rect(0, 0, 200, 40), {20, 20, 20, 20}, {0.25f, 0.5f, 0.25f, 0.5f});
    ASSERT_EQ(pieces.size(), 6u);
    // A bar filled to 30%: the left corner whole, 40 of the 160-wide middle, nothing of the right.
    std::vector<NineSlice::Piece> clipped = NineSlice::Clipped(pieces, Rect(0, 0, 60, 40));
    ASSERT_EQ(clipped.size(), 4u);
    float right = 0;
    for (const auto& p : clipped) right = std::max(right, p.area.XMax());
    EXPECT_FLOAT_EQ(right, 60);
    const NineSlice::Piece& middle = clipped[1];
    EXPECT_FLOAT_EQ(middle.area.x, 20);
    EXPECT_FLOAT_EQ(middle.area.width, 40);
    EXPECT_FLOAT_EQ(middle.uv.x, 0.25f);
    EXPECT_FLOAT_EQ(middle.uv.width, 0.5f * 40 / 160);
    EXPECT_TRUE(NineSlice::Clipped(pieces, Rect(300, 0, 10, 10)).empty());
}
}  // namespace
#endif

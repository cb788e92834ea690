/*
 * Paints quads, copies the vertices added after a mark, and replays that copy in a later frame
 * with its alpha scaled. The copy carries the vertices across End and the next Begin, where the
 * count starts again from zero.
 */
#ifdef RECESS_HAS_DESKTOP
#include <gtest/gtest.h>

#include <algorithm>

#include "app/desktop/UiPainter.h"
#include "desktop/OffscreenWindow.h"

namespace {
TEST(UiPainterReplay, WhatWasPaintedSinceAMarkIsPaintedAgainAtAnOpacity) {
    ASSERT_NE(OffscreenWindow(), nullptr);
    UiPainter painter;
    ASSERT_TRUE(painter.Init());
    painter.Begin(OffscreenWidth, OffscreenHeight);
    painter.Quad(Rect(0, 0, 10, 10), Color(1, 0, 0, 1));
    size_t mark = painter.VertexMark();
    painter.Quad(Rect(20, 0, 10, 10), Color(0, 1, 0, 0.8f));
    painter.Quad(Rect(40, 0, 10, 10), Color(0, 0, 1, 0.6f));
    UiPainter::Painted painted;
    painter.AppendSince(mark, painted);
    // A quad is two triangles, six vertices.
    ASSERT_EQ(painted.vertices.size(), 12u) << "the two quads after the mark, not the one before";
    EXPECT_FLOAT_EQ(painted.vertices.front().g, 1.0f);
    painter.End();

    painter.Begin(OffscreenWidth, OffscreenHeight);
    painter.Replay(painted, 0.5f);
    UiPainter::Painted again;
    painter.AppendSince(0, again);
    ASSERT_EQ(again.vertices.size(), 12u);
    // The given opacity multiplies each quad's own alpha: 0.8 and 0.6 at 0.5 become 0.4 and 0.3.
    EXPECT_FLOAT_EQ(again.vertices.front().a, 0.4f);
    EXPECT_FLOAT_EQ(again.vertices.back().a, 0.3f);
    float right = 0;
    for (const UiPainter::Vertex& vertex : again.vertices) right = std::max(right, vertex.x);
    EXPECT_FLOAT_EQ(right, 50.0f) << "where it was painted";
    painter.Replay(painted, 0.0f);
    // The count stays at the 12 vertices of the first replay.
    EXPECT_EQ(painter.VertexMark(), 12u) << "nothing at no opacity";
    painter.End();
}
}  // namespace
#endif

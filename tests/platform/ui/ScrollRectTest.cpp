/*
 * Checks that a horizontal ScrollRect turns a position from 0 to 1 into an offset of its content
 * and can read it back from there. One scene serves both cases: a row wider than its view, which
 * travels, and a row that fits, which stays put.
 */
#include "platform/ui/ScrollRect.h"

#include <gtest/gtest.h>

#include "platform/ui/RectTransform.h"
#include "platform/ui/UiTestScene.h"

namespace {
// A 400 px wide view centred on screen (x 760..1160) holding a 1000 px wide row: 600 px of travel.
const char* kScrollScene = R"([
  {"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
    {"name": "View", "components": [{"type": "ScrollRect", "content": "Content", "horizontalNormalizedPosition": 0.5},
        {"type": "RectTransform", "sizeDelta": [400, 100]}],
     "children": [{"name": "Content", "components": [{"type": "RectTransform", "anchorMin": [0, 0.5],
        "anchorMax": [0, 0.5], "pivot": [0, 0.5], "sizeDelta": [1000, 100]}]}]},
    {"name": "Small", "components": [{"type": "ScrollRect", "content": "Row"},
        {"type": "RectTransform", "sizeDelta": [400, 100]}],
     "children": [{"name": "Row", "components": [{"type": "RectTransform", "anchoredPosition": [25, 0],
        "sizeDelta": [300, 100]}]}]}]}
])";

TEST(ScrollRectTest, NormalizedPositionMovesTheContentWithinTheView) {
    auto engine = StartUiScene(kScrollScene);
    ASSERT_TRUE(engine);
    ASSERT_TRUE(engine->Errors().empty()) << engine->Errors().front();
    auto* view = Find<ScrollRect>(*engine, "/Canvas/View");
    SceneNode& content = *engine->Get().Scenes().FindNode("/Canvas/View/Content");

    // The authored position is applied when the view is created.
    EXPECT_FLOAT_EQ(RectTransform::RectOf(content).x, 760.0f - 300.0f);
    // Half of the 600 px of travel moved the content left by 300, and the getter gives back the
    // authored fraction.
    EXPECT_FLOAT_EQ(view->HorizontalNormalizedPosition(), 0.5f);

    // What is read can differ from what was set, because positions outside 0 to 1 are clamped.
    struct Case { float set; float contentLeft; float reads; };
    // A higher position moves the content further left: 0.25 * 600 = 150, so the left edge goes
    // from 760 to 610. -2 acts as 0 and 3 as 1.
    const Case cases[] = {{0.0f, 760.0f, 0.0f}, {1.0f, 160.0f, 1.0f}, {0.25f, 610.0f, 0.25f},
                          {-2.0f, 760.0f, 0.0f}, {3.0f, 160.0f, 1.0f}};
    for (const Case& c : cases) {
        view->SetHorizontalNormalizedPosition(c.set);
        EXPECT_FLOAT_EQ(RectTransform::RectOf(content).x, c.contentLeft) << c.set;
        EXPECT_FLOAT_EQ(view->HorizontalNormalizedPosition(), c.reads) << c.set;
    }
    // Position 1 puts the content's right edge on the view's right edge.
    view->SetHorizontalNormalizedPosition(1.0f);
    // The left edge is at 160, and 160 + 1000 gives 1160.
    EXPECT_FLOAT_EQ(RectTransform::RectOf(content).XMax(), 1160.0f);
    // Moving the content by hand is read back.
    auto* rt = content.GetComponent<RectTransform>();
    // Starts from position 1, where the left edge is at 160. It moves to 310, which leaves 450 of
    // the 600 px travelled, or 0.75.
    rt->SetAnchoredPosition(rt->AnchoredPosition() + Vector2{150, 0});
    EXPECT_FLOAT_EQ(view->HorizontalNormalizedPosition(), 0.75f);
}

// The row is 300 px wide in a 400 px view, so there is no travel. Setting 1 must keep the authored
// offset of 25, and the position reads 0.
TEST(ScrollRectTest, ContentThatFitsDoesNotMove) {
    auto engine = StartUiScene(kScrollScene);
    ASSERT_TRUE(engine);
    auto* small = Find<ScrollRect>(*engine, "/Canvas/Small");
    auto* row = Find<RectTransform>(*engine, "/Canvas/Small/Row");
    small->SetHorizontalNormalizedPosition(1.0f);
    EXPECT_EQ(row->AnchoredPosition(), (Vector2{25, 0}));
    EXPECT_FLOAT_EQ(small->HorizontalNormalizedPosition(), 0.0f);
}
}  // namespace

/*
 * Checks how anchors, offset, size and pivot become a rectangle. The first test calls Place
 * directly with a known parent rectangle, and the second asks RectOf for nodes in a running scene,
 * where each result depends on the rectangles above it.
 */
#include "platform/ui/RectTransform.h"

#include <gtest/gtest.h>

#include "platform/ui/Canvas.h"
#include "platform/ui/UiTestScene.h"

namespace {

// The rows below fill these fields by position, so their order matters.
struct PlaceCase {
    const char* name;
    // Anchors and pivot are fractions, of the parent and of the own size. The position and the
    // size delta are in pixels.
    Vector2 anchorMin, anchorMax, anchoredPosition, sizeDelta, pivot;
    Rect expected;
};

TEST(RectTransformTest, PlacesInsideParentRectangle) {
    // The origin isn't zero, so a result that leaves out the parent's position fails.
    const Rect parent{100, 50, 800, 400};
    // The size is the anchor span plus sizeDelta, and the pivot sits at the same fraction of the
    // anchor span, moved by anchoredPosition. For "stretch with margins" the width is 800 - 40 =
    // 760, and x is 100 + 0.5 * 800 - 0.5 * 760 = 120. Y grows upwards: "top bar" ends at the
    // parent's top, 450, and starts at 370.
    const PlaceCase cases[] = {
        {"centred point", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {200, 100}, {0.5f, 0.5f}, {400, 200, 200, 100}},
        {"point offset", {0.5f, 0.5f}, {0.5f, 0.5f}, {30, -20}, {200, 100}, {0.5f, 0.5f}, {430, 180, 200, 100}},
        {"bottom-left pivot", {0, 0}, {0, 0}, {10, 20}, {50, 60}, {0, 0}, {110, 70, 50, 60}},
        {"top-right pivot", {1, 1}, {1, 1}, {0, 0}, {50, 60}, {1, 1}, {850, 390, 50, 60}},
        {"full stretch", {0, 0}, {1, 1}, {0, 0}, {0, 0}, {0.5f, 0.5f}, {100, 50, 800, 400}},
        {"stretch with margins", {0, 0}, {1, 1}, {0, 0}, {-40, -20}, {0.5f, 0.5f}, {120, 60, 760, 380}},
        {"stretch moved", {0, 0}, {1, 1}, {15, 5}, {0, 0}, {0.5f, 0.5f}, {115, 55, 800, 400}},
        {"top bar", {0, 1}, {1, 1}, {0, 0}, {0, 80}, {0.5f, 1}, {100, 370, 800, 80}},
        {"left half, pivot left", {0, 0}, {0.5f, 1}, {0, 0}, {20, 0}, {0, 0.5f}, {100, 50, 420, 400}},
    };
    for (const PlaceCase& c : cases) {
        RectTransform rt;
        rt.anchorMin = c.anchorMin;
        rt.anchorMax = c.anchorMax;
        rt.anchoredPosition = c.anchoredPosition;
        rt.sizeDelta = c.sizeDelta;
        rt.pivot = c.pivot;
        Rect r = rt.Place(parent);
        EXPECT_FLOAT_EQ(r.x, c.expected.x) << c.name;
        EXPECT_FLOAT_EQ(r.y, c.expected.y) << c.name;
        EXPECT_FLOAT_EQ(r.width, c.expected.width) << c.name;
        EXPECT_FLOAT_EQ(r.height, c.expected.height) << c.name;
    }
}

TEST(RectTransformTest, NestedNodesUseTheirParentsRectangles) {
    auto engine = StartUiScene(R"([
      {"name": "Canvas", "components": [{"type": "Canvas"},
          {"type": "RectTransform", "anchorMin": [0.5, 0.5], "anchorMax": [0.5, 0.5], "sizeDelta": [10, 10]}],
       "children": [
        {"name": "Panel", "components": [{"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1],
                                          "sizeDelta": [-200, -100]}],
         "children": [
          {"name": "Holder", "children": [
            {"name": "Corner", "components": [{"type": "RectTransform", "anchorMin": [1, 0], "anchorMax": [1, 0],
                                               "anchoredPosition": [-10, 10], "sizeDelta": [100, 40],
                                               "pivot": [1, 0]}]}]}]}]},
      {"name": "Loose", "children": [{"name": "Child", "components": [{"type": "RectTransform",
          "anchorMin": [0, 0], "anchorMax": [0.5, 0.5], "sizeDelta": [0, 0]}]}]}
    ])");
    ASSERT_TRUE(engine);
    // The message is evaluated only when the check fails, so front() isn't called on an empty
    // list.
    ASSERT_TRUE(engine->Errors().empty()) << engine->Errors().front();
    auto rectOf = [&](const char* path) { return RectTransform::RectOf(*engine->Get().Scenes().FindNode(path)); };

    // A canvas spans the screen whatever its own RectTransform says.
    EXPECT_EQ(rectOf("/Canvas"), (Rect{0, 0, 1920, 1080}));
    // Stretched over the screen with 200 and 100 pixels taken off, half on either side: 1920 - 200
    // = 1720, starting at 100.
    EXPECT_EQ(rectOf("/Canvas/Panel"), (Rect{100, 50, 1720, 980}));
    // Without a RectTransform a node spans its parent.
    EXPECT_EQ(rectOf("/Canvas/Panel/Holder"), (Rect{100, 50, 1720, 980}));
    // The anchor is Holder's lower right corner, (1820, 50). The offset moves it to (1810, 60),
    // and with a pivot x of 1 the rectangle ends there, so it starts at 1710.
    EXPECT_EQ(rectOf("/Canvas/Panel/Holder/Corner"), (Rect{1710, 60, 100, 40}));
    // A top-level node without a canvas spans the reference screen.
    EXPECT_EQ(rectOf("/Loose/Child"), (Rect{0, 0, 960, 540}));
}

}  // namespace

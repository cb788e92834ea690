// Level selection's tiles as the window draws them: "Level N" in a strip of its own clear of the
// lock's veil, the lock's icon and its offer apart below, and every text inside its rectangle.
#ifdef RECESS_HAS_DESKTOP
#include <gtest/gtest.h>

#include <string>

#include "app/desktop/TextLayout.h"
#include "app/desktop/UiFont.h"
#include "app/desktop/WidgetLayer.h"
#include "platform/ui/RectTransform.h"
#include "ui/MenuFixture.h"

namespace {
// Opens level selection on the bundled content and compares the rectangles of ten level tiles:
// title, veil, lock icon and offer. Inside and Overlap judge the boxes, while ExpectTextInside
// lays a label out with the window's own TextLayout and font and checks each resulting line. The
// font has to load and the main menu be reached before the tiles can be measured. Inside accepts
// touching edges, so a box lies inside itself.
bool Inside(const Rect& inner, const Rect& outer) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.XMax() <= outer.XMax() && inner.YMax() <= outer.YMax();
}

// Strict comparisons let neighbours share an edge: spans 0 to 10 and 10 to 20 do not overlap,
// since 10 < 10 is false.
bool Overlap(const Rect& a, const Rect& b) {
    return a.x < b.XMax() && b.x < a.XMax() && a.y < b.YMax() && b.y < a.YMax();
}

// The label's text, laid out as the window lays it, stays inside the label's rectangle.
void ExpectTextInside(const UiFont& font, const SceneNode& node) {
    const TextLabel* label = node.GetComponent<TextLabel>();
    ASSERT_NE(label, nullptr) << node.Name();
    Rect area = RectTransform::RectOf(node);
    TextLayout::Options options;
    options.bestFit = label->bestFit;
    options.minSize = static_cast<float>(label->bestFitMinSize);
    TextLayout::Result laid = TextLayout::Arrange(font, label->Text(), area, static_cast<float>(label->fontSize), options);
    // With no lines the loop below would check nothing and the test would pass.
    ASSERT_FALSE(laid.lines.empty()) << label->Text();
    for (const TextLayout::Line& line : laid.lines) {
        EXPECT_GE(line.left, area.x) << line.text;
        EXPECT_LE(line.left + line.width, area.XMax()) << line.text;
        // Y grows upwards, so the ascent is added to the baseline and the descent taken off. Both
        // are measured at laid.size, the size the layout settled on, and 0.01 absorbs rounding.
        EXPECT_LE(line.baseline + font.Ascent(laid.size), area.YMax() + 0.01f) << line.text;
        EXPECT_GE(line.baseline - font.Descent(laid.size), area.y - 0.01f) << line.text;
    }
}

TEST(LevelTileLayout, EveryLabelOfATileHasItsOwnRoomInsideTheTile) {
    UiFont font;
    ASSERT_TRUE(font.Load(UiFont::DefaultFile));
    TestEngine engine{TestEngine::Options{.bundledContent = true}};
    ASSERT_TRUE(engine.Start());
    ASSERT_TRUE(menutest::ReachMainMenu(engine));
    SharedUI::Instance->SwitchMenu("LevelSelection");
    engine.Frames(1);
    // A fresh player: level 1 playable, level 2 offers "Unlock", the rest "Try".
    for (int level = 1; level <= 10; ++level) {
        SCOPED_TRACE("Level" + std::to_string(level));
        SceneNode* root = engine->Scenes().FindNode("Level" + std::to_string(level));
        ASSERT_NE(root, nullptr);
        SceneNode* number = root->Find("Render/Number");
        SceneNode* lock = root->Find("Lock");
        ASSERT_TRUE(number && lock);
        EXPECT_EQ(number->GetComponent<TextLabel>()->Text(), "Level " + std::to_string(level));
        Rect tile = RectTransform::RectOf(*root), title = RectTransform::RectOf(*number);
        EXPECT_TRUE(Inside(title, tile));
        ExpectTextInside(font, *number);
        ASSERT_EQ(lock->ActiveInHierarchy(), level > 1);
        // Level 1's lock is inactive, so it has no veil, icon or offer to measure.
        if (level == 1) continue;
        // The icon's box is computed from the veil by the widget layer, not looked up as a node.
        Rect veil = RectTransform::RectOf(*lock), icon = WidgetLayer::VeilIcon(veil);
        EXPECT_TRUE(Inside(veil, tile));
        EXPECT_FALSE(Overlap(title, veil)) << "the veil darkens the title";
        SceneNode* offer = lock->Find(level == 2 ? "Unlock" : "Try");
        ASSERT_TRUE(offer && offer->ActiveInHierarchy());
        Rect offered = RectTransform::RectOf(*offer);
        EXPECT_TRUE(Inside(offered, veil));
        EXPECT_FALSE(Overlap(offered, title));
        EXPECT_FALSE(Overlap(offered, icon)) << "the lock sits on the offer";
        EXPECT_FALSE(Overlap(title, icon));
        ExpectTextInside(font, *offer);
    }
}
}  // namespace
#endif

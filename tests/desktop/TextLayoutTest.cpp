// Text laid out in a label's rectangle with the UI font: wrapping, alignment, best fit, shaping.
#ifdef RECESS_HAS_DESKTOP
#include <gtest/gtest.h>

#include <set>

#include "app/desktop/TextLayout.h"
#include "app/desktop/UiFont.h"
#include "crosspromo/CPHandler.h"
#include "crosspromo/CP_Interstitial.h"
#include "crosspromo/CP_Single.h"
#include "crosspromo/GameName.h"
#include "platform/content/ContentLibrary.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TextLabel.h"
#include "support/LoopbackServer.h"
#include "support/TestEngine.h"

namespace {
using H = TextLayout::HorizontalAlign;
using V = TextLayout::VerticalAlign;

// Every test starts with the default UI font loaded; when that fails, the ASSERT in SetUp keeps
// the test body from running. Expected positions and widths come from this font's own metrics at
// the size in question, not from fixed numbers, so the tests hold for any font with the needed
// glyphs. Coordinates grow upward: the top of a rectangle is its YMax.
class TextLayoutTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(font.Load(UiFont::DefaultFile)); }
    // Only the alignment and best fit are set here. The least size keeps its default in
    // TextLayout::Options, and the 14 that the best-fit tests expect rests on that default.
    TextLayout::Result Arrange(const std::string& text, const Rect& area, float size, H h, V v, bool bestFit = false) {
        TextLayout::Options options;
        options.horizontal = h;
        options.vertical = v;
        options.bestFit = bestFit;
        return TextLayout::Arrange(font, text, area, size, options);
    }
    UiFont font;
};

TEST_F(TextLayoutTest, LongTextWrapsAtSpacesInsideTheWidth) {
    const std::string text = "Good morning! Thank you for bringing my book back to the library.";
    Rect area(0, 0, 500, 400);
    TextLayout::Result laid = Arrange(text, area, 36, H::Left, V::Top);
    ASSERT_GT(laid.lines.size(), 2u);
    std::string joined;
    for (const auto& line : laid.lines) {
        EXPECT_LE(line.width, area.width) << line.text;
        EXPECT_FALSE(line.text.empty());
        // Joining the lines with one space each must give the text back, so a wrap may swallow the
        // space it breaks at and nothing else.
        joined += (joined.empty() ? "" : " ") + line.text;
    }
    EXPECT_EQ(joined, text) << "no word lost or split";
    // y grows upward, so the first line has the larger baseline and the difference is positive.
    EXPECT_FLOAT_EQ(laid.lines[0].baseline - laid.lines[1].baseline, font.LineHeight(36));
    // Authored breaks stay, and a word wider than the rectangle keeps a line of its own.
    TextLayout::Result broken = Arrange("One\nTwo three", Rect(0, 0, 2000, 400), 36, H::Left, V::Top);
    ASSERT_EQ(broken.lines.size(), 2u);
    EXPECT_EQ(broken.lines[1].text, "Two three");
    TextLayout::Result narrow = Arrange("a Extraordinarily b", Rect(0, 0, 60, 400), 36, H::Left, V::Top);
    ASSERT_EQ(narrow.lines.size(), 3u);
    EXPECT_EQ(narrow.lines[1].text, "Extraordinarily");
}

struct AlignCase {
    H h;
    V v;
};
class TextAlignCases : public TextLayoutTest, public ::testing::WithParamInterface<AlignCase> {};

TEST_P(TextAlignCases, TheBlockSitsWhereItsAlignmentSays) {
    // The rectangle stands away from the origin, running from (100, 200) to (900, 600), so a
    // layout that ignored its position would fail.
    Rect area(100, 200, 800, 400);
    TextLayout::Result laid = Arrange("Level\nComplete", area, 40, GetParam().h, GetParam().v);
    ASSERT_EQ(laid.lines.size(), 2u);
    for (const auto& line : laid.lines) {
        // The gaps between the line and the two sides of the rectangle. Each line is aligned by
        // its own width, so when centred "Level" and "Complete" start at different places, yet
        // each has equal gaps.
        float left = line.left - area.x, right = area.XMax() - (line.left + line.width);
        switch (GetParam().h) {
            case H::Left: EXPECT_FLOAT_EQ(left, 0); break;
            case H::Right: EXPECT_NEAR(right, 0, 0.01f); break;
            case H::Center: EXPECT_NEAR(left, right, 0.01f); break;
        }
    }
    // The block reaches from the ascent above the first baseline to the descent below the last
    // one. Descent is a positive distance here, so it is subtracted.
    float top = laid.lines.front().baseline + font.Ascent(40), bottom = laid.lines.back().baseline - font.Descent(40);
    switch (GetParam().v) {
        case V::Top: EXPECT_NEAR(top, area.YMax(), 0.01f); break;
        case V::Bottom: EXPECT_NEAR(bottom, area.y, 0.01f); break;
        case V::Middle: EXPECT_NEAR(area.YMax() - top, bottom - area.y, 0.01f); break;
    }
}

// Five of the nine combinations, chosen so that each horizontal and each vertical alignment occurs
// at least once.
INSTANTIATE_TEST_SUITE_P(Alignments, TextAlignCases,
                         ::testing::Values(AlignCase{H::Left, V::Top}, AlignCase{H::Center, V::Middle},
                                           AlignCase{H::Right, V::Bottom}, AlignCase{H::Left, V::Bottom},
                                           AlignCase{H::Right, V::Top}));

TEST_F(TextLayoutTest, BestFitShrinksAButtonLabelIntoItsButton) {
    Rect button(0, 0, 120, 90);  // the main menu's settings button
    // If the label already fitted at 36, the checks below would prove nothing about shrinking.
    ASSERT_GT(font.Width("Settings", 36), button.width) << "the case the shrinking is for";
    TextLayout::Result fitted = Arrange("Settings", button, 36, H::Center, V::Middle, true);
    ASSERT_EQ(fitted.lines.size(), 1u);
    EXPECT_LT(fitted.size, 36);
    EXPECT_GE(fitted.size, 14);
    EXPECT_LE(fitted.lines[0].width, button.width);
    // One unit larger would already be too wide, so the fit does not stop shrinking too late and
    // give needlessly small text.
    EXPECT_GT(font.Width("Settings", fitted.size + 1), button.width) << "the largest size that fits";

    // Text that fits keeps its size; without best fit nothing shrinks.
    EXPECT_EQ(Arrange("OK", button, 36, H::Center, V::Middle, true).size, 36);
    // Best fit is off by default in the helper, so the same word that shrank above stays at 36 and
    // runs over its button.
    EXPECT_EQ(Arrange("Settings", button, 36, H::Center, V::Middle).size, 36);

    // Too long for one line even at 70%: it wraps, larger than the least size, and fits both ways.
    Rect box(0, 0, 300, 120);
    TextLayout::Result wrapped = Arrange("Watch a video to skip this level", box, 40, H::Center, V::Middle, true);
    EXPECT_GT(wrapped.lines.size(), 1u);
    // Height of a block of n lines: n - 1 steps between baselines, plus the ascent of the first
    // line and the descent of the last. Three lines take two line heights, one ascent and one
    // descent.
    float height = font.LineHeight(wrapped.size) * static_cast<float>(wrapped.lines.size() - 1) +
                   font.Ascent(wrapped.size) + font.Descent(wrapped.size);
    EXPECT_LE(height, box.height + 0.5f);
    for (const auto& line : wrapped.lines) EXPECT_LE(line.width, box.width + 0.5f);
}

// A text with the rectangle and the starting size it is laid out at; the name only labels
// failures.
struct SpillCase {
    const char* name;
    std::string text;
    Rect area;
    float size;
};

TEST_F(TextLayoutTest, BestFitTextTooLongEvenAtTheLeastSizeIsCutWithAnEllipsis) {
    // The ellipsis character as its three UTF-8 bytes. The size comparison below counts bytes, so
    // a line longer than three bytes holds some text before it.
    const std::string ellipsis = "\xE2\x80\xA6";
    std::string words;
    // Forty copies of 14 characters make 560, far more than the interstitial's rectangle holds at
    // the least size.
    for (int i = 0; i < 40; ++i) words += "Rocket Racers ";
    const SpillCase cases[] = {
        {"one long word", std::string(300, 'W'), Rect(0, 0, 260, 44), 32},  // a promotion tile's name
        {"many words", words, Rect(0, 0, 480, 80), 48},                      // the interstitial's name
        {"line breaks", "One\nTwo\nThree\nFour\nFive\nSix", Rect(0, 0, 300, 40), 36},
        {"a long word among short ones", "Go " + std::string(60, 'x') + " now", Rect(0, 0, 200, 200), 30},
    };
    for (const SpillCase& c : cases) {
        TextLayout::Result laid = Arrange(c.text, c.area, c.size, H::Center, V::Middle, true);
        ASSERT_FALSE(laid.lines.empty()) << c.name;
        // Cutting is the last resort: the text must have gone down to the least size before any of
        // it is dropped.
        EXPECT_EQ(laid.size, 14) << c.name << ": the least size first";
        float height = font.LineHeight(laid.size) * static_cast<float>(laid.lines.size() - 1) + font.Ascent(laid.size) +
                       font.Descent(laid.size);
        EXPECT_LE(height, c.area.height + 0.5f) << c.name;
        bool cut = false;
        for (const auto& line : laid.lines) {
            EXPECT_LE(line.width, c.area.width + 0.5f) << c.name << ": " << line.text;
            // The width was checked just above, so it holds for uncut lines too; only lines ending
            // in the ellipsis go on to the check that they keep some text.
            if (!line.text.ends_with(ellipsis)) continue;
            cut = true;
            EXPECT_GT(line.text.size(), ellipsis.size()) << c.name << ": as much as fits is kept";
        }
        EXPECT_TRUE(cut) << c.name;
    }
    // Text that fits at some size is never cut.
    TextLayout::Result fits = Arrange("Rocket Racers", Rect(0, 0, 260, 44), 32, H::Center, V::Middle, true);
    // The same rectangle and size as the long promotion name in the cases, so it is the length of
    // the text that decides whether it is cut.
    ASSERT_EQ(fits.lines.size(), 1u);
    EXPECT_EQ(fits.lines[0].text, "Rocket Racers");
}

TEST_F(TextLayoutTest, TheLongestFeedNameFitsBothPromotionPanels) {
    TestEngine engine(TestEngine::Options{.bundledContent = true});
    // The connection check is pointed at a port on this machine, so it contacts no outside host.
    // The override goes in before the engine starts.
    engine->Content().OverrideSetting("links", "connectionCheck",
                                      "http://127.0.0.1:" + std::to_string(LoopbackServer::ClosedPort()) + "/");
    ASSERT_TRUE(engine.Start());
    // Gives the main menu time to come up, since its promotion tile must be active when the labels
    // are gathered below.
    engine.Seconds(4);
    CPHandler::Instance->ShowInterstitialCP();
    engine.Frames(1);
    // The 300 wide letters go through GameName::FromFeed first, so what is laid out is the name
    // that function returns and not the raw string.
    const std::string name = GameName::FromFeed(std::string(300, 'W'));
    std::vector<TextLabel*> labels;
    // Only components that are active and enabled count, so exactly two labels are expected. A
    // component without a label would add a null pointer, which the loop below catches.
    engine->Scenes().ForEachNode([&](SceneNode& node) {
        if (auto* tile = node.GetComponent<CP_Single>(); tile && tile->IsActiveAndEnabled()) labels.push_back(tile->gameNameText.Get());
        if (auto* panel = node.GetComponent<CP_Interstitial>(); panel && panel->IsActiveAndEnabled())
            labels.push_back(panel->gameNameText.Get());
    });
    ASSERT_EQ(labels.size(), 2u) << "the main menu's tile and the interstitial";
    for (TextLabel* label : labels) {
        ASSERT_NE(label, nullptr);
        Rect area = RectTransform::RectOf(label->Node());
        // Best fit, least size and font size are read from the label itself, so a change to the
        // scene's settings is tested as well.
        TextLayout::Options options;
        options.bestFit = label->bestFit;
        options.minSize = static_cast<float>(label->bestFitMinSize);
        TextLayout::Result laid = TextLayout::Arrange(font, name, area, static_cast<float>(label->fontSize), options);
        ASSERT_FALSE(laid.lines.empty());
        float height = font.LineHeight(laid.size) * static_cast<float>(laid.lines.size() - 1) + font.Ascent(laid.size) +
                       font.Descent(laid.size);
        EXPECT_LE(height, area.height + 0.5f) << label->Node().Name();
        for (const auto& line : laid.lines) EXPECT_LE(line.width, area.width + 0.5f) << label->Node().Name();
    }
}

// Collects the glyphs that Layout hands to its callback, in the order they come, at size 48.
std::vector<UiFont::Glyph> Glyphs(const UiFont& font, const std::string& text) {
    std::vector<UiFont::Glyph> glyphs;
    font.Layout(text, 48, [&](const UiFont::Glyph& g) { glyphs.push_back(g); });
    return glyphs;
}

TEST_F(TextLayoutTest, TextBeyondLatin1IsShapedWithItsOwnGlyphs) {
    // Greek, Cyrillic and a Latin Extended-A letter, each its own picture in the atlas, not '?'.
    std::vector<UiFont::Glyph> question = Glyphs(font, "?");
    ASSERT_EQ(question.size(), 1u);
    // Holds the atlas corner of each picture seen so far, beginning with '?'. An insert that fails
    // means the letter fell back to '?' or shares a picture with an earlier letter.
    std::set<std::pair<float, float>> pictures{{question[0].u0, question[0].v0}};
    for (const char* letter : {"\xCE\xA9", "\xD0\x96", "\xC5\x81"}) {  // Ω, Ж, Ł
        std::vector<UiFont::Glyph> glyphs = Glyphs(font, letter);
        ASSERT_EQ(glyphs.size(), 1u) << letter;
        EXPECT_TRUE(pictures.insert({glyphs[0].u0, glyphs[0].v0}).second) << letter << " has a glyph of its own";
    }
    // A code point the font lacks shows as '?', and broken bytes too.
    std::vector<UiFont::Glyph> missing = Glyphs(font, "\xE4\xB8\x80");  // a CJK ideograph
    ASSERT_EQ(missing.size(), 1u);
    EXPECT_EQ(missing[0].u0, question[0].u0);
    // The literal is split because "\xFFb" would be read as one longer hex escape. The broken byte
    // becomes a single '?' and decoding goes on with the next letter.
    EXPECT_EQ(UiFont::Decode("a\xFF" "b"), (std::vector<uint32_t>{'a', '?', 'b'}));
    // Kerning: the pair sits closer than its letters apart.
    EXPECT_LT(font.Width("AV", 48), font.Width("A", 48) + font.Width("V", 48));
}

// A JSON file stands in for a broken font. Loading reports failure, and measuring and arranging
// with the unloaded font then give zero width and no lines, so callers need no check of their own.
TEST(UiFont, AFileThatIsNoFontLeavesTextOut) {
    UiFont font;
    EXPECT_FALSE(font.Load(RECESS_TEST_CONTENT "/settings/game.json"));
    EXPECT_FALSE(font.Loaded());
    EXPECT_EQ(font.Width("text", 36), 0);
    EXPECT_TRUE(TextLayout::Arrange(font, "text", Rect(0, 0, 100, 100), 36, {}).lines.empty());
}
}  // namespace
#endif

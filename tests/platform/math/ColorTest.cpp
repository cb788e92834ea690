/*
 * Tests hex parsing and blending of colors. Parsing is checked for its return value and for what
 * it leaves in the output color, both on success and on failure.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/math/Color.h"
#include "MathCheck.h"

// The tolerance is far below one hex step, 1 / 255 or about 0.0039, so a channel that is off by
// one still fails.
static ::testing::AssertionResult NearColor(const Color& actual, const Color& expected) {
    const float tolerance = 1e-5f;
    if (MathCheck::Near(actual.r, expected.r, tolerance) && MathCheck::Near(actual.g, expected.g, tolerance) &&
        MathCheck::Near(actual.b, expected.b, tolerance) && MathCheck::Near(actual.a, expected.a, tolerance))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "(" << actual.r << ", " << actual.g << ", " << actual.b << ", "
                                         << actual.a << ")";
}

TEST(ColorTest, ParsesSixAndEightDigitHex) {
    struct Case { std::string text; Color expected; };
    // Six digits imply alpha 1. The mixed-case entry reads 1A = 26, 2b = 43 and 3C = 60, and alpha
    // 80 is 128 / 255, slightly above one half.
    const Case cases[] = {
        {"#FF0000", Color::Red()},
        {"#00ff00", Color::Green()},
        {"#FFFF00", Color::Yellow()},
        {"#000000", Color::Black()},
        {"#FFFFFF80", Color(1.0f, 1.0f, 1.0f, 128.0f / 255.0f)},
        {"#00000000", Color::Clear()},
        {"#1A2b3C", Color(26.0f / 255.0f, 43.0f / 255.0f, 60.0f / 255.0f, 1.0f)},
    };
    for (const auto& c : cases) {
        // Starts from white so that the all-zero case passes only if each channel is really
        // written.
        Color parsed = Color::White();
        EXPECT_TRUE(Color::TryParseHex(c.text, parsed)) << c.text;
        EXPECT_TRUE(NearColor(parsed, c.expected)) << c.text;
    }
}

TEST(ColorTest, BadHexIsRejectedAndLeavesTheColorAlone) {
    // Covers wrong lengths, stray spaces, non-hex letters and a sign that a general number parser
    // would accept. The last two entries have a valid length but 0 in place of the leading #.
    const std::string bad[] = {"", "#", "FF0000", "#FF00", "#GG0000", "#FF0000F", "#FF0000FFF", " #FF0000",
                               "#FF0000 ", "#-F0000", "FF0000FF", "0FF0000", "0FF0000FF"};
    for (const auto& text : bad) {
        // Four different values show a change to any channel, and they are exact in binary, so
        // plain equality works.
        Color out(0.25f, 0.5f, 0.75f, 0.125f);
        EXPECT_FALSE(Color::TryParseHex(text, out)) << '"' << text << '"';
        EXPECT_EQ(out, Color(0.25f, 0.5f, 0.75f, 0.125f)) << '"' << text << '"';
    }
}

TEST(ColorTest, LerpIsPerChannelAndClamped) {
    EXPECT_TRUE(NearColor(Color::Lerp(Color::Black(), Color::White(), 0.5f), Color(0.5f, 0.5f, 0.5f, 1.0f)));
    // Alpha blends like the other channels, and red is not weighted by it.
    EXPECT_TRUE(NearColor(Color::Lerp(Color::Clear(), Color::Red(), 0.25f), Color(0.25f, 0.0f, 0.0f, 0.25f)));
    // Out-of-range factors must return the end colors exactly, hence equality without tolerance.
    EXPECT_EQ(Color::Lerp(Color::Black(), Color::White(), 2.0f), Color::White());
    EXPECT_EQ(Color::Lerp(Color::Black(), Color::White(), -1.0f), Color::Black());
    EXPECT_EQ(Color(0.1f, 0.2f, 0.3f).a, 1.0f);
}

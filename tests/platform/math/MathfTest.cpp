/*
 * Tests scalar helpers with tables of inputs and expected results, concentrating on the edges:
 * clamped ends, empty ranges, negative input and rounding. The messages print the arguments, since
 * a failing row cannot be told from the line alone.
 */
#include <gtest/gtest.h>

#include "platform/math/Mathf.h"
#include "MathCheck.h"

// Shared by two tests that read c differently: as the value to locate for InverseLerp and as the
// largest step for MoveTowards.
struct ThreeFloatsCase {
    float a, b, c;
    float expected;
};

TEST(MathfTest, InverseLerpClampsAndHandlesEqualEnds) {
    // Reversed ends work too: (2.5 - 10) / (0 - 10) = 0.75. Equal ends give 0 for any value tried,
    // where the plain formula would divide by zero.
    const ThreeFloatsCase cases[] = {
        {0.0f, 10.0f, 5.0f, 0.5f},   {0.0f, 10.0f, -5.0f, 0.0f}, {0.0f, 10.0f, 15.0f, 1.0f},
        {10.0f, 0.0f, 2.5f, 0.75f},  {-2.0f, 2.0f, 0.0f, 0.5f},  {3.0f, 3.0f, 3.0f, 0.0f},
        {3.0f, 3.0f, 100.0f, 0.0f},
    };
    for (const auto& c : cases)
        EXPECT_TRUE(MathCheck::Near(Mathf::InverseLerp(c.a, c.b, c.c), c.expected, 1e-6f))
            << "InverseLerp(" << c.a << ", " << c.b << ", " << c.c << ")";
}

TEST(MathfTest, PingPongBouncesBetweenZeroAndLength) {
    struct Case { float t, length, expected; };
    // One full bounce takes twice the length. With length 2, 2.5 comes back to 4 - 2.5 = 1.5, and
    // -3.5 wraps to 0.5. A zero or negative length gives 0.
    const Case cases[] = {
        {0.0f, 2.0f, 0.0f}, {1.0f, 2.0f, 1.0f}, {2.0f, 2.0f, 2.0f}, {2.5f, 2.0f, 1.5f}, {3.0f, 2.0f, 1.0f},
        {4.0f, 2.0f, 0.0f}, {5.0f, 2.0f, 1.0f}, {-1.0f, 2.0f, 1.0f}, {-3.5f, 2.0f, 0.5f}, {7.0f, 0.0f, 0.0f},
        {7.0f, -1.0f, 0.0f},
    };
    for (const auto& c : cases)
        EXPECT_TRUE(MathCheck::Near(Mathf::PingPong(c.t, c.length), c.expected, 1e-5f))
            << "PingPong(" << c.t << ", " << c.length << ")";
}

TEST(MathfTest, RepeatWrapsIntoHalfOpenRange) {
    struct Case { float t, length, expected; };
    // Negative input wraps upwards, so -10 becomes 350, and the length itself maps to 0.
    const Case cases[] = {
        {370.0f, 360.0f, 10.0f}, {-10.0f, 360.0f, 350.0f}, {360.0f, 360.0f, 0.0f}, {-720.0f, 360.0f, 0.0f},
        {0.5f, 1.0f, 0.5f},      {5.0f, 0.0f, 0.0f},
    };
    for (const auto& c : cases)
        EXPECT_TRUE(MathCheck::Near(Mathf::Repeat(c.t, c.length), c.expected, 1e-4f))
            << "Repeat(" << c.t << ", " << c.length << ")";

    // Rounding must not produce the length itself.
    float tiny = Mathf::Repeat(-1e-8f, 360.0f);
    EXPECT_GE(tiny, 0.0f);
    EXPECT_LT(tiny, 360.0f);
}

TEST(MathfTest, MoveTowardsStopsAtTarget) {
    // The step size is positive in both directions: from 10 towards 0 by 3 gives 7. A step of 11
    // stops at 0 and does not overshoot to -1.
    const ThreeFloatsCase cases[] = {
        {0.0f, 10.0f, 3.0f, 3.0f}, {0.0f, 10.0f, 30.0f, 10.0f}, {10.0f, 0.0f, 3.0f, 7.0f},
        {10.0f, 0.0f, 11.0f, 0.0f}, {5.0f, 5.0f, 1.0f, 5.0f},
    };
    for (const auto& c : cases)
        EXPECT_FLOAT_EQ(Mathf::MoveTowards(c.a, c.b, c.c), c.expected)
            << "MoveTowards(" << c.a << ", " << c.b << ", " << c.c << ")";
}

TEST(MathfTest, LerpClampsButLerpUnclampedDoesNot) {
    EXPECT_FLOAT_EQ(Mathf::Lerp(0.0f, 10.0f, 0.25f), 2.5f);
    EXPECT_FLOAT_EQ(Mathf::Lerp(0.0f, 10.0f, 1.5f), 10.0f);
    EXPECT_FLOAT_EQ(Mathf::Lerp(0.0f, 10.0f, -1.0f), 0.0f);
    EXPECT_FLOAT_EQ(Mathf::LerpUnclamped(0.0f, 10.0f, 1.5f), 15.0f);
    EXPECT_FLOAT_EQ(Mathf::LerpUnclamped(0.0f, 10.0f, -1.0f), -10.0f);
    EXPECT_FLOAT_EQ(Mathf::Clamp01(-0.5f), 0.0f);
    // Integer arguments give an integer result, so exact equality fits here.
    EXPECT_EQ(Mathf::Clamp(7, 0, 5), 5);
    EXPECT_FLOAT_EQ(Mathf::Clamp(-2.0f, -1.0f, 1.0f), -1.0f);
}

TEST(MathfTest, SignTreatsZeroAsPositive) {
    EXPECT_EQ(Mathf::Sign(0.0f), 1.0f);
    EXPECT_EQ(Mathf::Sign(3.5f), 1.0f);
    EXPECT_EQ(Mathf::Sign(-0.001f), -1.0f);
}

TEST(MathfTest, ApproximatelyIsRelativeWithAFloorNearZero) {
    EXPECT_TRUE(Mathf::Approximately(1.0f, 1.0f + 1e-7f));
    EXPECT_FALSE(Mathf::Approximately(1.0f, 1.001f));
    EXPECT_TRUE(Mathf::Approximately(0.0f, 1e-8f));
    EXPECT_FALSE(Mathf::Approximately(0.0f, 1e-4f));
    // The allowed gap grows with the values: 0.5 passes at a million, while 0.001 is already too
    // much at 1.
    EXPECT_TRUE(Mathf::Approximately(1e6f, 1e6f + 0.5f));
    EXPECT_FALSE(Mathf::Approximately(1e6f, 1e6f + 4.0f));
    EXPECT_TRUE(MathCheck::Near(Mathf::Deg2Rad * 180.0f, 3.14159265f, 1e-6f));
    EXPECT_TRUE(MathCheck::Near(Mathf::Rad2Deg * Mathf::Deg2Rad, 1.0f, 1e-6f));
}

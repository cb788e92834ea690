/*
 * Checks keyframe curves by sampling them at chosen times and comparing with values worked out by
 * hand. ExpectSamples does the comparing; each test builds a curve from keys or a factory and
 * lists time and value pairs, including times outside the keys, where the end values hold.
 */
#include <gtest/gtest.h>

#include <limits>

#include "platform/math/AnimationCurve.h"
#include "MathCheck.h"

struct CurveSample {
    float time;
    float expected;
};

// Failures are reported at this helper's line, so the message adds the sample time to show which
// entry failed.
static void ExpectSamples(const AnimationCurve& curve, std::initializer_list<CurveSample> samples) {
    for (const auto& s : samples)
        EXPECT_TRUE(MathCheck::Near(curve.Evaluate(s.time), s.expected, 1e-5f)) << "at t = " << s.time;
}

TEST(AnimationCurveTest, EmptyAndSingleKeyCurves) {
    ExpectSamples(AnimationCurve(), {{-5.0f, 0.0f}, {0.0f, 0.0f}, {3.0f, 0.0f}});
    // The tangents of 3 and -3 must have no effect: with one key there is no segment to shape.
    AnimationCurve one({Keyframe(2.0f, 7.5f, 3.0f, -3.0f)});
    ExpectSamples(one, {{-100.0f, 7.5f}, {2.0f, 7.5f}, {100.0f, 7.5f}});
}

TEST(AnimationCurveTest, LinearIsAStraightLineClampedOutside) {
    AnimationCurve curve = AnimationCurve::Linear(0.0f, 0.0f, 2.0f, 10.0f);
    ExpectSamples(curve, {{0.0f, 0.0f}, {0.5f, 2.5f}, {1.0f, 5.0f}, {1.9f, 9.5f}, {2.0f, 10.0f},
                          {-1.0f, 0.0f}, {3.0f, 10.0f}});
    AnimationCurve down = AnimationCurve::Linear(1.0f, 4.0f, 3.0f, -4.0f);
    // The slope is (-4 - 4) / (3 - 1) = -4, so t = 1.5 gives 4 - 2 = 2.
    ExpectSamples(down, {{1.5f, 2.0f}, {2.0f, 0.0f}, {0.0f, 4.0f}, {9.0f, -4.0f}});
}

TEST(AnimationCurveTest, EaseInOutIsSymmetricAndFlatAtTheEnds) {
    AnimationCurve curve = AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
    // Smoothstep values: 3s^2 - 2s^3.
    ExpectSamples(curve, {{0.0f, 0.0f}, {0.25f, 0.15625f}, {0.5f, 0.5f}, {0.75f, 0.84375f}, {1.0f, 1.0f},
                          {2.0f, 1.0f}});
    AnimationCurve scaled = AnimationCurve::EaseInOut(2.0f, 10.0f, 6.0f, 20.0f);
    // Time 3 is a quarter of the way from 2 to 6, so the value is 10 + 10 * 0.15625 = 11.5625.
    ExpectSamples(scaled, {{3.0f, 11.5625f}, {4.0f, 15.0f}, {5.0f, 18.4375f}});
}

TEST(AnimationCurveTest, TangentsAreSlopesPerUnitTime) {
    // Value 0 at both ends, slope +1 out of the first key and -1 into the second: s - s^2 times the
    // segment length.
    AnimationCurve unit({Keyframe(0.0f, 0.0f, 0.0f, 1.0f), Keyframe(1.0f, 0.0f, -1.0f, 0.0f)});
    ExpectSamples(unit, {{0.5f, 0.25f}, {0.25f, 0.1875f}});
    AnimationCurve wide({Keyframe(0.0f, 0.0f, 0.0f, 1.0f), Keyframe(2.0f, 0.0f, -1.0f, 0.0f)});
    // The same slopes over a segment of length 2 double the height: 0.25 * 2 = 0.5 at the middle.
    // Tangents not scaled by segment length would leave it at 0.25.
    ExpectSamples(wide, {{1.0f, 0.5f}, {0.5f, 0.375f}});
}

TEST(AnimationCurveTest, ManyKeysHitEachKeyAndSortOnConstruction) {
    // The keys are given out of order on purpose; evaluation depends on them being sorted by time.
    AnimationCurve curve({Keyframe(2.0f, 20.0f), Keyframe(0.0f, 0.0f), Keyframe(1.0f, 10.0f), Keyframe(4.0f, -5.0f)});
    ASSERT_EQ(curve.KeyCount(), 4);
    EXPECT_EQ(curve.Keys()[0].time, 0.0f);
    EXPECT_EQ(curve.Keys()[3].time, 4.0f);
    ExpectSamples(curve, {{0.0f, 0.0f}, {1.0f, 10.0f}, {2.0f, 20.0f}, {4.0f, -5.0f},
                          // Flat tangents: each segment is a smoothstep between its two keys.
                          {0.5f, 5.0f}, {1.5f, 15.0f}, {3.0f, 7.5f}, {3.5f, 20.0f - 25.0f * 0.84375f},
                          {-1.0f, 0.0f}, {10.0f, -5.0f}});
}

// AddKey returns the index where the key landed. Time 2 goes in at 1 and pushes time 3 up to 2, so
// indices returned earlier can go stale.
TEST(AnimationCurveTest, AddKeyKeepsOrder) {
    AnimationCurve curve;
    EXPECT_EQ(curve.AddKey(1.0f, 10.0f), 0);
    EXPECT_EQ(curve.AddKey(3.0f, 30.0f), 1);
    EXPECT_EQ(curve.AddKey(2.0f, 20.0f), 1);
    EXPECT_EQ(curve.AddKey(0.0f, 0.0f), 0);
    ASSERT_EQ(curve.KeyCount(), 4);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(curve.Keys()[i].time, static_cast<float>(i));
    ExpectSamples(curve, {{2.0f, 20.0f}, {2.5f, 25.0f}});
}

TEST(AnimationCurveTest, ConstantAndStepCurves) {
    ExpectSamples(AnimationCurve::Constant(0.0f, 5.0f, 3.0f), {{-1.0f, 3.0f}, {2.5f, 3.0f}, {9.0f, 3.0f}});
    const float inf = std::numeric_limits<float>::infinity();
    // An infinite tangent marks a step: the left value holds until the next key's time. Put into
    // the cubic formula, infinity would give no usable number, so it needs its own case.
    AnimationCurve step({Keyframe(0.0f, 1.0f, 0.0f, inf), Keyframe(1.0f, 5.0f, inf, 0.0f)});
    ExpectSamples(step, {{0.0f, 1.0f}, {0.5f, 1.0f}, {0.99f, 1.0f}, {1.0f, 5.0f}});
}

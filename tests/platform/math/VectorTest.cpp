/*
 * Checks the arithmetic, products, lengths and stepping functions of Vector3 and then, more
 * briefly, those of Vector2. Exact comparison is used where the inputs make the float results
 * exact, and a tolerance where roots, divisions or trigonometry bring rounding. The stepping tests
 * share one theme: a step may reach its target but not pass it. Degenerate input such as zero
 * vectors, equal points and opposite directions is covered next to the ordinary cases.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"
#include "MathCheck.h"

TEST(Vector3Test, ArithmeticKeepsComponentsApart) {
    // The components all differ, so mixing up x, y and z in an operator changes the result. They
    // are also exact in binary, which allows EXPECT_EQ.
    Vector3 a(1.0f, 2.0f, 3.0f);
    Vector3 b(-4.0f, 0.5f, 8.0f);
    EXPECT_EQ(a + b, Vector3(-3.0f, 2.5f, 11.0f));
    EXPECT_EQ(a - b, Vector3(5.0f, 1.5f, -5.0f));
    EXPECT_EQ(-a, Vector3(-1.0f, -2.0f, -3.0f));
    EXPECT_EQ(a * 2.0f, Vector3(2.0f, 4.0f, 6.0f));
    EXPECT_EQ(2.0f * a, a * 2.0f);
    EXPECT_EQ(b / 2.0f, Vector3(-2.0f, 0.25f, 4.0f));
    Vector3 c = a;
    // The compound operators run in sequence on one copy: (-3, 2.5, 11), then (-4, 1.5, 10), (-8,
    // 3, 20) and finally (-2, 0.75, 5).
    c += b;
    c -= Vector3(1.0f, 1.0f, 1.0f);
    c *= 2.0f;
    c /= 4.0f;
    EXPECT_EQ(c, Vector3(-2.0f, 0.75f, 5.0f));
    // A difference of about 1e-4 in one component has to count as unequal.
    EXPECT_NE(a, Vector3(1.0f, 2.0f, 3.0001f));
    EXPECT_FLOAT_EQ(Vector3::Dot(a, b), -4.0f + 1.0f + 24.0f);
}

TEST(Vector3Test, CrossFollowsTheLeftHandedAxes) {
    // Swapping the operands flips the sign, as Forward x Up = -Right shows against Up x Forward =
    // Right. Parallel vectors give zero.
    struct Case { Vector3 a, b, expected; };
    const Case cases[] = {
        {Vector3::Up(), Vector3::Forward(), Vector3::Right()},
        {Vector3::Forward(), Vector3::Right(), Vector3::Up()},
        {Vector3::Right(), Vector3::Up(), Vector3::Forward()},
        {Vector3::Forward(), Vector3::Up(), -Vector3::Right()},
        {Vector3(2.0f, 0.0f, 0.0f), Vector3(2.0f, 0.0f, 0.0f), Vector3::Zero()},
    };
    for (const auto& c : cases)
        EXPECT_TRUE(MathCheck::Near(Vector3::Cross(c.a, c.b), c.expected, 1e-6f))
            << MathCheck::Text(c.a) << " x " << MathCheck::Text(c.b);
}

TEST(Vector3Test, MagnitudeAndNormalized) {
    Vector3 v(3.0f, 0.0f, 4.0f);
    EXPECT_FLOAT_EQ(v.Magnitude(), 5.0f);
    EXPECT_FLOAT_EQ(v.SqrMagnitude(), 25.0f);
    EXPECT_TRUE(MathCheck::Near(v.Normalized(), Vector3(0.6f, 0.0f, 0.8f), 1e-6f));
    EXPECT_EQ(Vector3::Zero().Normalized(), Vector3::Zero());
    // A vector this short is treated like zero, since its direction would be mostly rounding
    // noise.
    EXPECT_EQ(Vector3(1e-9f, 0.0f, 0.0f).Normalized(), Vector3::Zero());
    EXPECT_FLOAT_EQ(Vector3::Distance(Vector3(1.0f, 1.0f, 1.0f), Vector3(1.0f, 4.0f, 5.0f)), 5.0f);
}

TEST(Vector3Test, LerpClampsAndMoveTowardsNeverOvershoots) {
    Vector3 a(0.0f, 0.0f, 0.0f);
    Vector3 b(10.0f, 0.0f, -10.0f);
    EXPECT_EQ(Vector3::Lerp(a, b, 0.5f), Vector3(5.0f, 0.0f, -5.0f));
    // Lerp clamps t, so 2 gives the end point itself. LerpUnclamped below carries on past it to
    // twice the distance.
    EXPECT_EQ(Vector3::Lerp(a, b, 2.0f), b);
    EXPECT_EQ(Vector3::Lerp(a, b, -1.0f), a);
    EXPECT_EQ(Vector3::LerpUnclamped(a, b, 2.0f), Vector3(20.0f, 0.0f, -20.0f));

    // The step is a distance and not a fraction: (3, 4, 0) is 5 away, so 2.5 goes half way to
    // (1.5, 2, 0). When both points are equal there is no direction to divide by, and the point is
    // returned unchanged.
    struct Case { Vector3 from, to; float step; Vector3 expected; };
    const Case cases[] = {
        {Vector3::Zero(), Vector3(0.0f, 0.0f, 10.0f), 3.0f, Vector3(0.0f, 0.0f, 3.0f)},
        {Vector3::Zero(), Vector3(3.0f, 4.0f, 0.0f), 2.5f, Vector3(1.5f, 2.0f, 0.0f)},
        {Vector3::Zero(), Vector3(3.0f, 4.0f, 0.0f), 5.0f, Vector3(3.0f, 4.0f, 0.0f)},
        {Vector3::Zero(), Vector3(3.0f, 4.0f, 0.0f), 50.0f, Vector3(3.0f, 4.0f, 0.0f)},
        {Vector3::One(), Vector3::One(), 1.0f, Vector3::One()},
    };
    for (const auto& c : cases)
        EXPECT_TRUE(MathCheck::Near(Vector3::MoveTowards(c.from, c.to, c.step), c.expected, 1e-5f))
            << "step " << c.step << " toward " << MathCheck::Text(c.to);
}

TEST(Vector3Test, RotateTowardsLimitsTurnAndLengthChange) {
    const float quarter = Mathf::PI / 2.0f;
    // Turn and length have separate limits, so either one can be held while the other changes. The
    // turn is in radians here, whereas Quaternion::RotateTowards takes degrees.
    struct Case {
        Vector3 current, target;
        float maxRadians, maxMagnitude;
        Vector3 expected;
    };
    // In the first case a turn of 45 degrees points along (h, 0, h), and the length grows from 2
    // to 2.5.
    const float h = std::sqrt(0.5f);
    const Case cases[] = {
        // Half the turn, and the length moves by 0.5 toward 3.
        {Vector3(2.0f, 0.0f, 0.0f), Vector3(0.0f, 0.0f, 3.0f), quarter / 2.0f, 0.5f, Vector3(h, 0.0f, h) * 2.5f},
        // Large limits land exactly on the target, never past it.
        {Vector3(2.0f, 0.0f, 0.0f), Vector3(0.0f, 0.0f, 3.0f), 10.0f, 10.0f, Vector3(0.0f, 0.0f, 3.0f)},
        // Length held, direction turned fully.
        {Vector3(2.0f, 0.0f, 0.0f), Vector3(0.0f, 0.0f, 3.0f), 10.0f, 0.0f, Vector3(0.0f, 0.0f, 2.0f)},
        // No turn allowed: only the length changes.
        {Vector3(2.0f, 0.0f, 0.0f), Vector3(0.0f, 0.0f, 3.0f), 0.0f, 0.25f, Vector3(2.25f, 0.0f, 0.0f)},
        // Shrinking toward a shorter target stops at its length.
        {Vector3(0.0f, 5.0f, 0.0f), Vector3(0.0f, 1.0f, 0.0f), 1.0f, 10.0f, Vector3(0.0f, 1.0f, 0.0f)},
        // From zero there is no direction, so it moves straight.
        {Vector3::Zero(), Vector3(0.0f, 0.0f, 4.0f), 0.1f, 1.0f, Vector3(0.0f, 0.0f, 1.0f)},
    };
    for (const auto& c : cases)
        EXPECT_TRUE(MathCheck::Near(Vector3::RotateTowards(c.current, c.target, c.maxRadians, c.maxMagnitude),
                                    c.expected, 1e-4f))
            << MathCheck::Text(c.current) << " toward " << MathCheck::Text(c.target);
}

TEST(Vector3Test, RotateTowardsOppositeDirectionStillTurns) {
    // Opposite vectors have a zero cross product, so no turning axis follows from them and one has
    // to be picked. Any perpendicular result is acceptable, which is why only its length and its
    // dot product with Forward are checked.
    Vector3 result = Vector3::RotateTowards(Vector3::Forward(), -Vector3::Forward(), Mathf::PI / 2.0f, 0.0f);
    EXPECT_TRUE(MathCheck::Near(result.Magnitude(), 1.0f, 1e-5f));
    EXPECT_TRUE(MathCheck::Near(Vector3::Dot(result, Vector3::Forward()), 0.0f, 1e-5f));

    // 4 radians is more than the half turn of about 3.14, so the turn has to stop at the target
    // instead of carrying on past it.
    Vector3 done = Vector3::RotateTowards(Vector3::Forward(), -Vector3::Forward(), 4.0f, 0.0f);
    EXPECT_TRUE(MathCheck::Near(done, -Vector3::Forward(), 1e-5f));
}

TEST(Vector2Test, BasicsMatchVector3Behaviour) {
    Vector2 v(3.0f, 4.0f);
    EXPECT_FLOAT_EQ(v.Magnitude(), 5.0f);
    EXPECT_TRUE(MathCheck::Near(v.Normalized(), Vector2(0.6f, 0.8f), 1e-6f));
    EXPECT_EQ(Vector2::Zero().Normalized(), Vector2::Zero());
    EXPECT_EQ(v + Vector2(1.0f, -1.0f), Vector2(4.0f, 3.0f));
    EXPECT_EQ(-v, Vector2(-3.0f, -4.0f));
    EXPECT_EQ(v / 2.0f, Vector2(1.5f, 2.0f));
    EXPECT_FLOAT_EQ(Vector2::Dot(v, Vector2(2.0f, -1.0f)), 2.0f);
    // Clamped to t = 1, so exactly v comes back, and the unclamped form below doubles it.
    EXPECT_EQ(Vector2::Lerp(Vector2::Zero(), v, 3.0f), v);
    EXPECT_EQ(Vector2::LerpUnclamped(Vector2::Zero(), v, 2.0f), Vector2(6.0f, 8.0f));
    EXPECT_TRUE(MathCheck::Near(Vector2::MoveTowards(Vector2::Zero(), v, 2.5f), Vector2(1.5f, 2.0f), 1e-6f));
    // The distance is 5, so a step of 6 lands on the target exactly, without rounding.
    EXPECT_EQ(Vector2::MoveTowards(Vector2::Zero(), v, 6.0f), v);
    EXPECT_FLOAT_EQ(Vector2::Distance(Vector2::Up(), Vector2::Right()), std::sqrt(2.0f));
}

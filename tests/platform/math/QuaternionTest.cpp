/*
 * Pins down the conventions and limits of Quaternion by turning known vectors and comparing them
 * with worked-out results. Most tests run a table of cases in one loop and print the failing
 * input. Vectors and numbers are compared within a tolerance, and rotations through SameRotation,
 * since a quaternion and its negation describe the same turn. The tests share no state and can run
 * in any order. Later tests build their expected values with AngleAxis, so when AngleAxis breaks,
 * read its own test first.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/math/Quaternion.h"
#include "MathCheck.h"

// Flips all four components, which leaves the rotation unchanged because q and -q turn every
// vector alike. The tests use it to show that results do not depend on the sign.
static Quaternion Negated(const Quaternion& q) { return {-q.x, -q.y, -q.z, -q.w}; }

TEST(QuaternionTest, AngleAxisTurnsTheAxesTheLeftHandedWay) {
    // The axis need not have unit length. The case with axis (0, 5, 0) turns (1, 2, 3) by 180
    // degrees into (-1, 2, -3) with no scaling, so the length has to be divided out first. A zero
    // axis gives no direction to turn about and must leave the input as it is.
    struct Case { float degrees; Vector3 axis, input, expected; };
    const Case cases[] = {
        {90.0f, Vector3::Up(), Vector3::Forward(), Vector3::Right()},       // yaw right
        {-90.0f, Vector3::Up(), Vector3::Forward(), -Vector3::Right()},
        {90.0f, Vector3::Right(), Vector3::Forward(), -Vector3::Up()},      // pitch down
        {90.0f, Vector3::Forward(), Vector3::Right(), Vector3::Up()},
        {180.0f, Vector3(0.0f, 5.0f, 0.0f), Vector3(1.0f, 2.0f, 3.0f), Vector3(-1.0f, 2.0f, -3.0f)},
        {45.0f, Vector3::Zero(), Vector3(1.0f, 2.0f, 3.0f), Vector3(1.0f, 2.0f, 3.0f)},
    };
    for (const auto& c : cases)
        EXPECT_TRUE(MathCheck::Near(Quaternion::AngleAxis(c.degrees, c.axis) * c.input, c.expected, 1e-5f))
            << c.degrees << " about " << MathCheck::Text(c.axis);
}

TEST(QuaternionTest, ComposeAppliesTheRightHandSideFirst) {
    // Two quarter turns about different axes do not commute, so the two products send Forward to
    // different places, down and Right. With the operand order swapped, both expectations would
    // fail.
    Quaternion yaw = Quaternion::AngleAxis(90.0f, Vector3::Up());
    Quaternion pitch = Quaternion::AngleAxis(90.0f, Vector3::Right());
    // Pitch Forward down, then yaw: down stays down.
    EXPECT_TRUE(MathCheck::Near((yaw * pitch) * Vector3::Forward(), -Vector3::Up(), 1e-5f));
    // Yaw Forward to Right, then pitch about Right: Right stays.
    EXPECT_TRUE(MathCheck::Near((pitch * yaw) * Vector3::Forward(), Vector3::Right(), 1e-5f));
}

TEST(QuaternionTest, EulerAppliesZThenXThenY) {
    // The inputs are chosen so that a different order gives a different vector. For (90, 0, 90), z
    // first lifts Right to Up and x then tips Up to Forward. With x first, Right would stay put
    // and z would end at Up instead.
    struct Case { Vector3 euler, input, expected; };
    // Pitching Forward down by 30 degrees gives (0, -0.5, c30), and the yaw of 90 then carries the
    // z part over to x, giving (c30, -0.5, 0).
    const float c30 = std::cos(30.0f * Mathf::Deg2Rad);
    const Case cases[] = {
        {Vector3(30.0f, 90.0f, 0.0f), Vector3::Forward(), Vector3(c30, -0.5f, 0.0f)},
        {Vector3(0.0f, 90.0f, 90.0f), Vector3::Right(), Vector3::Up()},
        {Vector3(90.0f, 0.0f, 90.0f), Vector3::Right(), Vector3::Forward()},
        {Vector3(0.0f, 0.0f, 0.0f), Vector3(1.0f, 2.0f, 3.0f), Vector3(1.0f, 2.0f, 3.0f)},
    };
    for (const auto& c : cases)
        EXPECT_TRUE(MathCheck::Near(Quaternion::Euler(c.euler) * c.input, c.expected, 1e-5f))
            << "Euler" << MathCheck::Text(c.euler);
}

TEST(QuaternionTest, EulerAnglesRoundTripCanonicalTriples) {
    // x away from +-90 and every angle already in [0, 360): the same numbers must come back.
    const Vector3 triples[] = {
        {0.0f, 0.0f, 0.0f},      {30.0f, 45.0f, 60.0f},    {10.0f, 200.0f, 300.0f}, {350.0f, 10.0f, 0.0f},
        {80.0f, 270.0f, 15.0f},  {300.0f, 120.0f, 240.0f}, {0.0f, 90.0f, 0.0f},     {45.0f, 0.0f, 0.0f},
        {0.0f, 0.0f, 179.0f},    {275.0f, 359.0f, 1.0f},
    };
    for (const auto& e : triples) {
        // Reading the angles back is only unique here because x stays within 90 degrees of level:
        // 300 counts as -60 and 275 as -85. Nearer to straight up or down, y and z begin to act
        // about the same axis and cannot be told apart.
        Vector3 back = Quaternion::Euler(e).EulerAngles();
        EXPECT_TRUE(MathCheck::NearDegrees(back.x, e.x, 0.02f)) << MathCheck::Text(e) << " -> " << MathCheck::Text(back);
        EXPECT_TRUE(MathCheck::NearDegrees(back.y, e.y, 0.02f)) << MathCheck::Text(e) << " -> " << MathCheck::Text(back);
        EXPECT_TRUE(MathCheck::NearDegrees(back.z, e.z, 0.02f)) << MathCheck::Text(e) << " -> " << MathCheck::Text(back);
    }
}

TEST(QuaternionTest, EulerAnglesOfAnyInputGiveTheSameRotationInRange) {
    // Out-of-range, negative and straight-up/down inputs: other numbers may come back, but the
    // same rotation, each angle in [0, 360).
    const Vector3 triples[] = {
        {100.0f, 30.0f, 20.0f}, {-30.0f, -45.0f, -60.0f}, {450.0f, 720.0f, -370.0f}, {90.0f, 30.0f, 20.0f},
        {270.0f, 50.0f, 10.0f}, {-90.0f, 0.0f, 45.0f},    {180.0f, 0.0f, 0.0f},      {89.99f, 10.0f, 10.0f},
    };
    // Several triples name the same rotation: (100, 30, 20) equals (80, 210, 200), because x may
    // become 180 - x when y and z both gain 180. Comparing the numbers would reject correct
    // answers, so the angles are turned back into a quaternion and the rotations are compared.
    for (const auto& e : triples) {
        Quaternion q = Quaternion::Euler(e);
        Vector3 back = q.EulerAngles();
        // At x = 90 or 270 only a combination of y and z is fixed by the rotation, so how
        // EulerAngles splits it between the two is left open here.
        EXPECT_TRUE(MathCheck::SameRotation(Quaternion::Euler(back), q, 0.05f))
            << MathCheck::Text(e) << " -> " << MathCheck::Text(back);
        for (float angle : {back.x, back.y, back.z}) {
            EXPECT_GE(angle, 0.0f) << MathCheck::Text(back);
            // The upper bound is strict. A tiny negative angle such as -1e-6 rounds to exactly 360
            // in float once 360 is added, so wrapping by one addition is not enough to stay in
            // range.
            EXPECT_LT(angle, 360.0f) << MathCheck::Text(back);
        }
    }
}

TEST(QuaternionTest, AngleIgnoresSignAndTakesTheShortWay) {
    // A turn of 30 degrees from Identity, used as the plain case and then against its own
    // negation.
    Quaternion q = Quaternion::AngleAxis(30.0f, Vector3::Up());
    EXPECT_TRUE(MathCheck::Near(Quaternion::Angle(Quaternion::Identity(), q), 30.0f, 1e-3f));
    // The four components are as far apart as they can be, yet the rotation is the same, so the
    // angle has to be 0 and not 360.
    EXPECT_TRUE(MathCheck::Near(Quaternion::Angle(q, Negated(q)), 0.0f, 1e-3f));
    // 270 degrees one way is 90 the other way, and the smaller of the two is reported.
    EXPECT_TRUE(MathCheck::Near(
        Quaternion::Angle(Quaternion::Identity(), Quaternion::AngleAxis(270.0f, Vector3::Up())), 90.0f, 1e-3f));
    // Neither operand is Identity here, so the result must come from the difference between the
    // two: 10 - (-10) = 20.
    EXPECT_TRUE(MathCheck::Near(Quaternion::Angle(Quaternion::AngleAxis(10.0f, Vector3::Right()),
                                                  Quaternion::AngleAxis(-10.0f, Vector3::Right())),
                                20.0f, 1e-3f));
}

TEST(QuaternionTest, InverseUndoesTheRotationAndNormalizedFixesLength) {
    Quaternion q = Quaternion::Euler(25.0f, 140.0f, -70.0f);
    Vector3 v(1.0f, -2.0f, 0.5f);
    // Inverse is applied last, to the vector that q has already turned, so the original v must
    // come back with its length and direction intact.
    EXPECT_TRUE(MathCheck::Near(q.Inverse() * (q * v), v, 1e-5f));
    EXPECT_TRUE(MathCheck::SameRotation(q * q.Inverse(), Quaternion::Identity(), 0.01f));

    // The same rotation stored with length 3, to test how Normalized and Inverse treat input that
    // is not of unit length.
    Quaternion scaled(q.x * 3.0f, q.y * 3.0f, q.z * 3.0f, q.w * 3.0f);
    EXPECT_TRUE(MathCheck::IsUnit(scaled.Normalized()));
    // Inverse has to divide by the squared length. Flipping the signs of x, y and z alone would
    // give w = 9 for a quaternion of length 3, whereas a true inverse gives exactly (0, 0, 0, 1)
    // up to rounding.
    Quaternion product = scaled * scaled.Inverse();
    EXPECT_TRUE(MathCheck::Near(Vector3(product.x, product.y, product.z), Vector3::Zero(), 1e-5f));
    EXPECT_TRUE(MathCheck::Near(product.w, 1.0f, 1e-5f));
    // A zero quaternion has no length to divide by, and Normalized answers with Identity instead
    // of NaN components.
    EXPECT_TRUE(MathCheck::SameRotation(Quaternion(0.0f, 0.0f, 0.0f, 0.0f).Normalized(), Quaternion::Identity(), 0.0f));
}

TEST(QuaternionTest, LookRotationOfAxisDirections) {
    // Forward and up may have any length, as (0, 0, 7) with (0, 3, 0) shows. With up set to Right
    // the view stays on Forward and the body rolls by -90, which brings Up onto Right. A zero
    // forward gives Identity.
    struct Case { Vector3 forward, up; Quaternion expected; };
    const Case cases[] = {
        {Vector3::Forward(), Vector3::Up(), Quaternion::Identity()},
        {Vector3::Right(), Vector3::Up(), Quaternion::AngleAxis(90.0f, Vector3::Up())},
        {-Vector3::Right(), Vector3::Up(), Quaternion::AngleAxis(-90.0f, Vector3::Up())},
        {-Vector3::Forward(), Vector3::Up(), Quaternion::AngleAxis(180.0f, Vector3::Up())},
        {Vector3(0.0f, 0.0f, 7.0f), Vector3(0.0f, 3.0f, 0.0f), Quaternion::Identity()},
        {Vector3::Forward(), Vector3::Right(), Quaternion::AngleAxis(-90.0f, Vector3::Forward())},
        // Up and forward parallel: no roll defined, take the shortest turn.
        {Vector3::Up(), Vector3::Up(), Quaternion::AngleAxis(-90.0f, Vector3::Right())},
        {-Vector3::Up(), Vector3::Up(), Quaternion::AngleAxis(90.0f, Vector3::Right())},
        {Vector3::Zero(), Vector3::Up(), Quaternion::Identity()},
    };
    for (const auto& c : cases) {
        Quaternion q = Quaternion::LookRotation(c.forward, c.up);
        // The rotation is compared and not the components, so either sign of the quaternion
        // passes.
        EXPECT_TRUE(MathCheck::SameRotation(q, c.expected, 0.01f))
            << "forward " << MathCheck::Text(c.forward) << " up " << MathCheck::Text(c.up);
        // Checked for every case, including the parallel and zero ones, where a cross product of
        // zero length could otherwise produce a quaternion that is not a rotation.
        EXPECT_TRUE(MathCheck::IsUnit(q));
    }
}

TEST(QuaternionTest, LookRotationKeepsUpInThePlaneOfTheHint) {
    // Forward must be met exactly, while up is only a hint. The expected up is the hint with its
    // part along forward removed, then normalized.
    struct Case { Vector3 forward, up, expectedUp; };
    // Each component of a unit vector halfway between two axes. For forward (0, 1, 1) and hint (0,
    // 1, 0), half of forward is taken away, leaving (0, 0.5, -0.5), which normalizes to (0, h,
    // -h).
    const float h = std::sqrt(0.5f);
    const Case cases[] = {
        {Vector3(1.0f, 0.0f, 1.0f), Vector3::Up(), Vector3::Up()},
        {Vector3(0.0f, 1.0f, 1.0f), Vector3::Up(), Vector3(0.0f, h, -h)},
        {Vector3(0.0f, -1.0f, 1.0f), Vector3(0.0f, 2.0f, 0.0f), Vector3(0.0f, h, h)},
        // The hint minus its part along forward.
        {Vector3(-3.0f, 0.0f, -3.0f), Vector3(0.3f, 1.0f, 0.2f), Vector3(0.05f, 1.0f, -0.05f).Normalized()},
    };
    for (const auto& c : cases) {
        // In the last case the hint (0.3, 1, 0.2) has the part (0.25, 0, 0.25) along forward, and
        // removing it leaves (0.05, 1, -0.05).
        Quaternion q = Quaternion::LookRotation(c.forward, c.up);
        EXPECT_TRUE(MathCheck::Near(q * Vector3::Forward(), c.forward.Normalized(), 1e-5f));
        EXPECT_TRUE(MathCheck::Near(q * Vector3::Up(), c.expectedUp, 1e-5f)) << MathCheck::Text(c.forward);
    }
}

TEST(QuaternionTest, SlerpAndLerpMidpoints) {
    Quaternion a = Quaternion::Identity();
    Quaternion b = Quaternion::AngleAxis(90.0f, Vector3::Up());
    // Slerp turns at an even rate, so t = 0.25 of 90 degrees is 22.5. Values of t outside 0 to 1
    // are clamped: -1 gives the start and 2 gives the end.
    struct Case { float t; float slerpDegrees; };
    const Case cases[] = {{0.0f, 0.0f}, {0.25f, 22.5f}, {0.5f, 45.0f}, {0.75f, 67.5f}, {1.0f, 90.0f},
                          {-1.0f, 0.0f}, {2.0f, 90.0f}};
    for (const auto& c : cases) {
        Quaternion s = Quaternion::Slerp(a, b, c.t);
        EXPECT_TRUE(MathCheck::SameRotation(s, Quaternion::AngleAxis(c.slerpDegrees, Vector3::Up()), 0.01f))
            << "t " << c.t;
        EXPECT_TRUE(MathCheck::IsUnit(s));
    }
    // Lerp is compared with an exact angle at the middle only, where symmetry makes it agree with
    // Slerp. Elsewhere a normalized straight blend turns unevenly: at t = 0.25 it reaches about
    // 21.6 degrees and not 22.5.
    EXPECT_TRUE(MathCheck::SameRotation(Quaternion::Lerp(a, b, 0.5f), Quaternion::AngleAxis(45.0f, Vector3::Up())));
    EXPECT_TRUE(MathCheck::SameRotation(Quaternion::Lerp(a, b, 3.0f), b));
    EXPECT_TRUE(MathCheck::SameRotation(Quaternion::Lerp(a, b, -3.0f), a));
    // A straight blend of two unit quaternions is shorter than 1 between its ends, so this holds
    // only if Lerp normalizes its result.
    EXPECT_TRUE(MathCheck::IsUnit(Quaternion::Lerp(a, b, 0.3f)));
}

TEST(QuaternionTest, SlerpAndLerpTakeTheShortestPath) {
    // 10 and 350 degrees are 20 apart through zero, not 340 through 180.
    Quaternion a = Quaternion::AngleAxis(10.0f, Vector3::Up());
    Quaternion b = Quaternion::AngleAxis(350.0f, Vector3::Up());
    // Guards the premise of the test. The half angles are 5 and 175 degrees, so the dot product is
    // about cos(170) = -0.98. If it were positive, the blends below would pass without the sign
    // ever being handled.
    ASSERT_LT(Quaternion::Dot(a, b), 0.0f);
    EXPECT_TRUE(MathCheck::SameRotation(Quaternion::Slerp(a, b, 0.5f), Quaternion::Identity(), 0.01f));
    EXPECT_TRUE(MathCheck::SameRotation(Quaternion::Lerp(a, b, 0.5f), Quaternion::Identity(), 0.01f));
    // A quarter of the 20 degree way back from 10 is 5 degrees, which leaves 5. This also shows
    // the direction, which the midpoint alone does not.
    EXPECT_TRUE(MathCheck::SameRotation(Quaternion::Slerp(a, b, 0.25f), Quaternion::AngleAxis(5.0f, Vector3::Up()),
                                        0.01f));

    // The same target written with the opposite sign blends the same way.
    Quaternion c = Negated(Quaternion::AngleAxis(90.0f, Vector3::Right()));
    EXPECT_TRUE(MathCheck::SameRotation(Quaternion::Slerp(Quaternion::Identity(), c, 0.5f),
                                        Quaternion::AngleAxis(45.0f, Vector3::Right()), 0.01f));
    EXPECT_TRUE(MathCheck::SameRotation(Quaternion::Lerp(Quaternion::Identity(), c, 0.5f),
                                        Quaternion::AngleAxis(45.0f, Vector3::Right()), 0.01f));
}

TEST(QuaternionTest, RotateTowardsNeverOvershoots) {
    Quaternion from = Quaternion::Identity();
    Quaternion to = Quaternion::AngleAxis(90.0f, Vector3::Up());
    // The limit is an angle in degrees and not a fraction. Limits past the 90 degree gap stop at
    // the target, and a negative limit stays at the start instead of turning away.
    struct Case { float maxDegrees; float expectedDegrees; };
    const Case cases[] = {{30.0f, 30.0f}, {89.0f, 89.0f}, {90.0f, 90.0f}, {200.0f, 90.0f}, {0.0f, 0.0f},
                          {-10.0f, 0.0f}};
    for (const auto& c : cases) {
        Quaternion r = Quaternion::RotateTowards(from, to, c.maxDegrees);
        EXPECT_TRUE(MathCheck::SameRotation(r, Quaternion::AngleAxis(c.expectedDegrees, Vector3::Up()), 0.01f))
            << "max " << c.maxDegrees;
        EXPECT_TRUE(MathCheck::IsUnit(r));
        // No result may lie farther from the target than the start did, with a little room for
        // float error.
        EXPECT_LE(Quaternion::Angle(r, to), 90.0f + 1e-3f);
    }

    // Repeated small steps arrive and stay.
    Quaternion current = Quaternion::Euler(10.0f, 20.0f, 30.0f);
    Quaternion target = Quaternion::Euler(-40.0f, 170.0f, 5.0f);
    // No two rotations are more than 180 degrees apart, so at most 26 steps of 7 reach the target.
    // The remaining steps check that it stays there without swinging past.
    for (int i = 0; i < 100; ++i) current = Quaternion::RotateTowards(current, target, 7.0f);
    EXPECT_TRUE(MathCheck::SameRotation(current, target, 0.01f));
}

TEST(QuaternionTest, RotateTowardsGoesTheShortWayAndNormalizesInput) {
    // 350 degrees is 10 the other way round, so a step of 5 ends at -5 and not at +5.
    Quaternion r = Quaternion::RotateTowards(Quaternion::Identity(), Quaternion::AngleAxis(350.0f, Vector3::Up()), 5.0f);
    EXPECT_TRUE(MathCheck::SameRotation(r, Quaternion::AngleAxis(-5.0f, Vector3::Up()), 0.01f));

    Quaternion t = Quaternion::AngleAxis(40.0f, Vector3::Forward());
    // The same turn of 40 degrees with length 2. The limit of 90 is larger than the gap, so the
    // call ends on the target and must still return it at unit length, not as it was passed in.
    Quaternion scaled(t.x * 2.0f, t.y * 2.0f, t.z * 2.0f, t.w * 2.0f);
    Quaternion done = Quaternion::RotateTowards(Quaternion::Identity(), scaled, 90.0f);
    EXPECT_TRUE(MathCheck::IsUnit(done));
    EXPECT_TRUE(MathCheck::SameRotation(done, t, 0.01f));
}

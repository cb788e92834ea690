/*
 * Gives the math tests comparison helpers that return a gtest AssertionResult, so they sit inside
 * EXPECT_TRUE and callers can stream extra context. Each check measures one distance, angle or
 * length against a tolerance and formats the values with Text when it fails. The functions are
 * static members defined in the class and therefore inline, so several test files can include the
 * header.
 */
#pragma once
// Tolerance checks for the math tests, with messages that show both values.
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>

#include "platform/math/Quaternion.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"

struct MathCheck {
    static ::testing::AssertionResult Near(float actual, float expected, float tolerance = 1e-4f) {
        // A NaN makes this comparison false and so fails the check. Two equal infinities fail as
        // well, because their difference is NaN.
        if (std::fabs(actual - expected) <= tolerance) return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << actual << " is not within " << tolerance << " of " << expected;
    }

    // The tolerance limits the distance between the points, not the error of each component.
    static ::testing::AssertionResult Near(const Vector2& actual, const Vector2& expected, float tolerance = 1e-4f) {
        if (Vector2::Distance(actual, expected) <= tolerance) return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << Text(actual) << " is not within " << tolerance << " of "
                                             << Text(expected);
    }

    static ::testing::AssertionResult Near(const Vector3& actual, const Vector3& expected, float tolerance = 1e-4f) {
        if (Vector3::Distance(actual, expected) <= tolerance) return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << Text(actual) << " is not within " << tolerance << " of "
                                             << Text(expected);
    }

    // Same rotation (q and -q count as equal), judged by the angle between them.
    static ::testing::AssertionResult SameRotation(const Quaternion& actual, const Quaternion& expected,
                                                   float toleranceDegrees = 0.05f) {
        float angle = Quaternion::Angle(actual, expected);
        if (angle <= toleranceDegrees) return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << Text(actual) << " is " << angle << " degrees from " << Text(expected);
    }

    static ::testing::AssertionResult IsUnit(const Quaternion& q, float tolerance = 1e-5f) {
        // Takes the root of the squared length, so the tolerance applies to the length itself.
        float length = std::sqrt(Quaternion::Dot(q, q));
        if (std::fabs(length - 1.0f) <= tolerance) return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << Text(q) << " has length " << length;
    }

    // Angle difference on a circle, so 359.99 and 0 count as close.
    static ::testing::AssertionResult NearDegrees(float actual, float expected, float tolerance = 0.01f) {
        // fmod drops whole turns, so 725 and 5 differ by 0. The smaller way round then counts: 350
        // and 10 give 340, and 360 - 340 = 20.
        float d = std::fmod(std::fabs(actual - expected), 360.0f);
        if (std::fmin(d, 360.0f - d) <= tolerance) return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << actual << " degrees is not within " << tolerance << " of " << expected;
    }

    // Streams print six significant digits by default, so values that differ by less can look the
    // same in a failure message.
    static std::string Text(const Vector2& v) {
        std::ostringstream s;
        s << "(" << v.x << ", " << v.y << ")";
        return s.str();
    }
    static std::string Text(const Vector3& v) {
        std::ostringstream s;
        s << "(" << v.x << ", " << v.y << ", " << v.z << ")";
        return s.str();
    }
    static std::string Text(const Quaternion& q) {
        std::ostringstream s;
        s << "(" << q.x << ", " << q.y << ", " << q.z << ", " << q.w << ")";
        return s.str();
    }
};

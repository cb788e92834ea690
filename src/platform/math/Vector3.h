/*
 * Three floats used for positions, directions and scales, with the small operations inline and the
 * longer ones in the source file. The named axes and Cross fix the handedness that the quaternion
 * code builds on, so changing either one changes how rotations come out. Vectors are plain values
 * without shared state.
 */
#pragma once
// Left-handed: +x right, +y up, +z forward.
#include <cmath>

#include "platform/math/Mathf.h"

struct Vector3 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

    constexpr Vector3() = default;
    constexpr Vector3(float x_, float y_, float z_) : x(x_), y(y_), z(z_) {}

    static constexpr Vector3 Zero() { return {0.0f, 0.0f, 0.0f}; }
    static constexpr Vector3 One() { return {1.0f, 1.0f, 1.0f}; }
    static constexpr Vector3 Up() { return {0.0f, 1.0f, 0.0f}; }
    static constexpr Vector3 Forward() { return {0.0f, 0.0f, 1.0f}; }
    static constexpr Vector3 Right() { return {1.0f, 0.0f, 0.0f}; }

    constexpr Vector3 operator+(const Vector3& o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vector3 operator-(const Vector3& o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vector3 operator-() const { return {-x, -y, -z}; }
    constexpr Vector3 operator*(float s) const { return {x * s, y * s, z * s}; }
    // A zero divisor isn't checked and yields infinities or NaN; Normalized tests the length
    // before it divides.
    constexpr Vector3 operator/(float s) const { return {x / s, y / s, z / s}; }
    constexpr Vector3& operator+=(const Vector3& o) { x += o.x; y += o.y; z += o.z; return *this; }
    constexpr Vector3& operator-=(const Vector3& o) { x -= o.x; y -= o.y; z -= o.z; return *this; }
    constexpr Vector3& operator*=(float s) { x *= s; y *= s; z *= s; return *this; }
    constexpr Vector3& operator/=(float s) { x /= s; y /= s; z /= s; return *this; }
    // Exact, with no tolerance. The rotation code compares a normalised vector with Zero() to
    // detect a missing direction, which works because Normalized returns exactly Zero() when the
    // input is too short.
    constexpr bool operator==(const Vector3& o) const { return x == o.x && y == o.y && z == o.z; }
    constexpr bool operator!=(const Vector3& o) const { return !(*this == o); }

    // Cheaper than Magnitude because it skips the square root; a limit compared with it must be
    // squared too, so 1e-12 here stands for a length of 1e-6.
    float SqrMagnitude() const { return x * x + y * y + z * z; }
    float Magnitude() const { return std::sqrt(SqrMagnitude()); }
    // Too short to have a direction -> zero.
    Vector3 Normalized() const;

    static float Dot(const Vector3& a, const Vector3& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
    // Cross(Up, Forward) == Right.
    static Vector3 Cross(const Vector3& a, const Vector3& b) {
        // Perpendicular to both inputs, with length |a| |b| sin(angle), so parallel or zero inputs
        // give zero. Swapping a and b flips the sign.
        return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    }
    // Component-wise product.
    static Vector3 Scale(const Vector3& a, const Vector3& b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
    static float Distance(const Vector3& a, const Vector3& b) { return (a - b).Magnitude(); }
    // t isn't limited, so values below 0 or above 1 continue along the line past a or b.
    static Vector3 LerpUnclamped(const Vector3& a, const Vector3& b, float t) { return a + (b - a) * t; }
    static Vector3 Lerp(const Vector3& a, const Vector3& b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }
    static Vector3 MoveTowards(const Vector3& current, const Vector3& target, float maxDistanceDelta);
    // Turns current's direction toward target's by at most maxRadiansDelta and moves its length
    // toward target's by at most maxMagnitudeDelta. Neither part overshoots.
    static Vector3 RotateTowards(const Vector3& current, const Vector3& target, float maxRadiansDelta,
                                 float maxMagnitudeDelta);
};

// Lets the scalar stand on the left, as in 2.0f * v.
constexpr Vector3 operator*(float s, const Vector3& v) { return v * s; }

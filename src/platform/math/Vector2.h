/*
 * A pair of floats with value-style arithmetic, lengths, blending and stepping toward a target.
 * Operators return new values except the compound ones, which change the vector in place.
 * Normalized and MoveTowards build on Magnitude, and Lerp is LerpUnclamped with t limited first.
 */
#pragma once
#include <cmath>

#include "platform/math/Mathf.h"

struct Vector2 {
    float x = 0.0f;
    float y = 0.0f;

    constexpr Vector2() = default;
    constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}

    static constexpr Vector2 Zero() { return {0.0f, 0.0f}; }
    static constexpr Vector2 One() { return {1.0f, 1.0f}; }
    static constexpr Vector2 Up() { return {0.0f, 1.0f}; }
    static constexpr Vector2 Right() { return {1.0f, 0.0f}; }

    constexpr Vector2 operator+(const Vector2& o) const { return {x + o.x, y + o.y}; }
    constexpr Vector2 operator-(const Vector2& o) const { return {x - o.x, y - o.y}; }
    constexpr Vector2 operator-() const { return {-x, -y}; }
    constexpr Vector2 operator*(float s) const { return {x * s, y * s}; }
    // Dividing by zero isn't checked and gives infinities or NaN.
    constexpr Vector2 operator/(float s) const { return {x / s, y / s}; }
    constexpr Vector2& operator+=(const Vector2& o) { x += o.x; y += o.y; return *this; }
    constexpr Vector2& operator-=(const Vector2& o) { x -= o.x; y -= o.y; return *this; }
    constexpr Vector2& operator*=(float s) { x *= s; y *= s; return *this; }
    // s is a copy, so v /= v.x divides both components by the original x.
    constexpr Vector2& operator/=(float s) { x /= s; y /= s; return *this; }
    // Exact comparison: values that differ by rounding are unequal, and NaN isn't equal to itself.
    constexpr bool operator==(const Vector2& o) const { return x == o.x && y == o.y; }
    constexpr bool operator!=(const Vector2& o) const { return !(*this == o); }

    float SqrMagnitude() const { return x * x + y * y; }
    float Magnitude() const { return std::sqrt(SqrMagnitude()); }
    // Too short to have a direction -> zero.
    Vector2 Normalized() const {
        float m = Magnitude();
        // (3, 4) has length 5 and becomes (0.6, 0.8).
        return m > 1e-6f ? *this / m : Zero();
    }

    static float Dot(const Vector2& a, const Vector2& b) { return a.x * b.x + a.y * b.y; }
    static float Distance(const Vector2& a, const Vector2& b) { return (a - b).Magnitude(); }
    // t outside 0..1 extrapolates: from 0 to 10 with t = 1.5 gives 15.
    static Vector2 LerpUnclamped(const Vector2& a, const Vector2& b, float t) { return a + (b - a) * t; }
    static Vector2 Lerp(const Vector2& a, const Vector2& b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }
    static Vector2 MoveTowards(const Vector2& current, const Vector2& target, float maxDistanceDelta) {
        Vector2 delta = target - current;
        float distance = delta.Magnitude();
        // The zero test matters when maxDistanceDelta is negative, since the first test then fails
        // and delta / distance would be 0 / 0. A negative step otherwise moves away from target.
        if (distance <= maxDistanceDelta || distance == 0.0f) return target;
        return current + delta / distance * maxDistanceDelta;
    }
};

constexpr Vector2 operator*(float s, const Vector2& v) { return v * s; }

#pragma once
// Rotations. Angles are in degrees; Euler angles apply Z, then X, then Y.
#include "platform/math/Vector3.h"

struct Quaternion {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 1.0f;

    constexpr Quaternion() = default;
    constexpr Quaternion(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}

    static constexpr Quaternion Identity() { return {0.0f, 0.0f, 0.0f, 1.0f}; }

    // a * b rotates by b first, then by a. Inline: world poses and shapes compute them on every move.
    Quaternion operator*(const Quaternion& o) const {
        return {w * o.x + x * o.w + y * o.z - z * o.y, w * o.y - x * o.z + y * o.w + z * o.x,
                w * o.z + x * o.y - y * o.x + z * o.w, w * o.w - x * o.x - y * o.y - z * o.z};
    }
    Vector3 operator*(const Vector3& v) const {
        Vector3 q(x, y, z);
        Vector3 t = Vector3::Cross(q, v) * 2.0f;
        return v + t * w + Vector3::Cross(q, t);
    }

    Quaternion Inverse() const;
    // A zero quaternion normalises to identity.
    Quaternion Normalized() const;
    // Each angle in [0, 360).
    Vector3 EulerAngles() const;

    static float Dot(const Quaternion& a, const Quaternion& b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }
    // Angle between the two rotations, 0..180 degrees.
    static float Angle(const Quaternion& a, const Quaternion& b);
    static Quaternion Euler(const Vector3& degrees);
    static Quaternion Euler(float x, float y, float z) { return Euler(Vector3(x, y, z)); }
    // A zero axis gives identity.
    static Quaternion AngleAxis(float degrees, const Vector3& axis);
    // Normalised linear blend; t clamped, takes the shorter way round.
    static Quaternion Lerp(const Quaternion& a, const Quaternion& b, float t);
    static Quaternion Slerp(const Quaternion& a, const Quaternion& b, float t);
    // Rotation that turns Forward to forward with its up as close to up as possible.
    static Quaternion LookRotation(const Vector3& forward, const Vector3& up = Vector3::Up());
    // Turns from toward to by at most maxDegrees; never past to.
    static Quaternion RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegrees);
    // Shortest rotation that turns direction from onto direction to.
    static Quaternion FromToRotation(const Vector3& from, const Vector3& to);
};

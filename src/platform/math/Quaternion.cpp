/*
 * Builds, blends and converts rotations held as quaternions. Euler and FromToRotation go through
 * AngleAxis, while LookRotation builds three perpendicular axes and hands them to FromBasis.
 * RotateTowards measures the gap with Angle and passes a fraction of it to Slerp, which falls back
 * to Lerp when the two ends almost coincide. Input without a usable length or direction gives
 * identity rather than NaN, so callers can't tell it from a real "no rotation".
 */
#include "platform/math/Quaternion.h"

#include <algorithm>
#include <cmath>

// Expects r, u and f to be unit length and perpendicular. Each branch divides by four times one
// component of the result, so the branch is picked to make that component large. The basis Right,
// Up, Forward has trace 3, so s = 4 and w = 1.
static Quaternion FromBasis(const Vector3& r, const Vector3& u, const Vector3& f) {
    // Columns of the rotation matrix are r, u, f.
    float m00 = r.x, m01 = u.x, m02 = f.x;
    float m10 = r.y, m11 = u.y, m12 = f.y;
    float m20 = r.z, m21 = u.z, m22 = f.z;
    float trace = m00 + m11 + m22;
    Quaternion q;
    if (trace > 0.0f) {
        float s = std::sqrt(trace + 1.0f) * 2.0f;
        q = {(m21 - m12) / s, (m02 - m20) / s, (m10 - m01) / s, 0.25f * s};
    } else if (m00 > m11 && m00 > m22) {
        float s = std::sqrt(1.0f + m00 - m11 - m22) * 2.0f;
        q = {0.25f * s, (m01 + m10) / s, (m02 + m20) / s, (m21 - m12) / s};
    } else if (m11 > m22) {
        // Half a turn about y has diagonal -1, 1, -1 and trace -1, so it lands here: s = 4, y = 1
        // and w = 0. The trace branch would have divided by zero.
        float s = std::sqrt(1.0f + m11 - m00 - m22) * 2.0f;
        q = {(m01 + m10) / s, 0.25f * s, (m12 + m21) / s, (m02 - m20) / s};
    } else {
        float s = std::sqrt(1.0f + m22 - m00 - m11) * 2.0f;
        q = {(m02 + m20) / s, (m12 + m21) / s, 0.25f * s, (m10 - m01) / s};
    }
    return q.Normalized();
}

static float WrapDegrees(double degrees) { return Mathf::Repeat(static_cast<float>(degrees), 360.0f); }

// Dividing by the squared length makes this a true inverse for quaternions that aren't unit
// length; for unit ones it just negates x, y and z.
Quaternion Quaternion::Inverse() const {
    float n = Dot(*this, *this);
    if (n <= 0.0f) return Identity();
    return {-x / n, -y / n, -z / n, w / n};
}

Quaternion Quaternion::Normalized() const {
    float n = std::sqrt(Dot(*this, *this));
    if (n <= 1e-12f) return Identity();
    return {x / n, y / n, z / n, w / n};
}

// Reads the angles back in the order Euler composes them, so the two must change together. The
// work is done in double to limit rounding near the poles.
Vector3 Quaternion::EulerAngles() const {
    Quaternion q = Normalized();
    double qx = q.x, qy = q.y, qz = q.z, qw = q.w;
    // Matrix entries of R = Ry * Rx * Rz that the angles can be read from.
    double m12 = 2.0 * (qy * qz - qw * qx);   // -sin(x)
    double m02 = 2.0 * (qx * qz + qw * qy);   // sin(y)cos(x)
    double m22 = 1.0 - 2.0 * (qx * qx + qy * qy);  // cos(y)cos(x)
    double m10 = 2.0 * (qx * qy + qw * qz);   // cos(x)sin(z)
    double m11 = 1.0 - 2.0 * (qx * qx + qz * qz);  // cos(x)cos(z)
    // Rounding can push the value just past 1, where asin would return NaN.
    double sinX = std::clamp(-m12, -1.0, 1.0);
    double ax = std::asin(sinX);
    double ay, az;
    // The limit is reached within about 0.08 degrees of vertical, where cos(x) is too small for
    // m02, m22, m10 and m11 to give reliable angles.
    if (std::fabs(sinX) < 0.999999) {
        ay = std::atan2(m02, m22);
        az = std::atan2(m10, m11);
    } else {
        // Looking straight up or down: y and z turn about the same axis, so put it all in y.
        double m00 = 1.0 - 2.0 * (qy * qy + qz * qz);
        double m20 = 2.0 * (qx * qz - qw * qy);
        // Euler angles (90, 30, 10) come back as (90, 20, 0), which is the same rotation.
        ay = std::atan2(-m20, m00);
        az = 0.0;
    }
    constexpr double toDeg = 180.0 / 3.14159265358979323846;
    return {WrapDegrees(ax * toDeg), WrapDegrees(ay * toDeg), WrapDegrees(az * toDeg)};
}

float Quaternion::Angle(const Quaternion& a, const Quaternion& b) {
    // The rotation left over between a and b: its vector part has length sin(half angle) and its w
    // is cos(half angle), both times the same scale, which atan2 cancels. Taking |w| treats q and
    // -q as the same rotation.
    Quaternion d = a.Inverse() * b;
    float vectorLength = std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
    // atan2 stays accurate for tiny angles where acos of the dot would not.
    return 2.0f * std::atan2(vectorLength, std::fabs(d.w)) * Mathf::Rad2Deg;
}

// The rightmost factor acts first, so z turns before x and x before y.
Quaternion Quaternion::Euler(const Vector3& degrees) {
    return AngleAxis(degrees.y, Vector3::Up()) * AngleAxis(degrees.x, Vector3::Right()) *
           AngleAxis(degrees.z, Vector3::Forward());
}

Quaternion Quaternion::AngleAxis(float degrees, const Vector3& axis) {
    Vector3 n = axis.Normalized();
    if (n == Vector3::Zero()) return Identity();
    // A quaternion stores half the angle: 90 degrees about Up gives (0, 0.707, 0, 0.707).
    float half = degrees * Mathf::Deg2Rad * 0.5f;
    float s = std::sin(half);
    return {n.x * s, n.y * s, n.z * s, std::cos(half)};
}

Quaternion Quaternion::Lerp(const Quaternion& a, const Quaternion& b, float t) {
    t = Mathf::Clamp01(t);
    // b and -b are the same rotation, and a negative dot means b as given lies the long way round.
    float sign = Dot(a, b) < 0.0f ? -1.0f : 1.0f;
    float u = 1.0f - t;
    return Quaternion(a.x * u + b.x * sign * t, a.y * u + b.y * sign * t, a.z * u + b.z * sign * t,
                      a.w * u + b.w * sign * t)
        .Normalized();
}

Quaternion Quaternion::Slerp(const Quaternion& a, const Quaternion& b, float t) {
    t = Mathf::Clamp01(t);
    Quaternion qa = a.Normalized();
    Quaternion qb = b.Normalized();
    // Cosine of half the rotation angle between the two, so 0.9995 below is about 3.6 degrees of
    // rotation.
    float cosTheta = Dot(qa, qb);
    if (cosTheta < 0.0f) {
        qb = {-qb.x, -qb.y, -qb.z, -qb.w};
        cosTheta = -cosTheta;
    }
    // Nearly the same rotation: the sine below would be too small to divide by.
    if (cosTheta > 0.9995f) return Lerp(qa, qb, t);
    float theta = std::acos(std::min(cosTheta, 1.0f));
    float sinTheta = std::sin(theta);
    // The weights keep the turning speed even over t, which Lerp doesn't. With theta at 60 degrees
    // and t = 0.5 both are 0.577.
    float wa = std::sin((1.0f - t) * theta) / sinTheta;
    float wb = std::sin(t * theta) / sinTheta;
    return Quaternion(qa.x * wa + qb.x * wb, qa.y * wa + qb.y * wb, qa.z * wa + qb.z * wb, qa.w * wa + qb.w * wb)
        .Normalized();
}

Quaternion Quaternion::FromToRotation(const Vector3& from, const Vector3& to) {
    Vector3 a = from.Normalized();
    Vector3 b = to.Normalized();
    if (a == Vector3::Zero() || b == Vector3::Zero()) return Identity();
    float cosAngle = Mathf::Clamp(Vector3::Dot(a, b), -1.0f, 1.0f);
    // Its length is the sine of the angle, so it vanishes for equal and for opposite directions;
    // the sign of cosAngle tells them apart.
    Vector3 axis = Vector3::Cross(a, b);
    if (axis.SqrMagnitude() < 1e-12f) {
        if (cosAngle > 0.0f) return Identity();
        // Opposite: half a turn about any perpendicular axis.
        axis = Vector3::Cross(a, std::fabs(a.y) < 0.99f ? Vector3::Up() : Vector3::Right());
    }
    return AngleAxis(std::acos(cosAngle) * Mathf::Rad2Deg, axis);
}

Quaternion Quaternion::LookRotation(const Vector3& forward, const Vector3& up) {
    Vector3 f = forward.Normalized();
    if (f == Vector3::Zero()) return Identity();
    Vector3 r = Vector3::Cross(up, f);
    if (r.SqrMagnitude() < 1e-12f) {
        // Up is parallel to forward (or zero), so no roll is defined; take the shortest turn.
        return FromToRotation(Vector3::Forward(), f);
    }
    r = r.Normalized();
    // Recomputed because the given up needn't be perpendicular to f. f and r are perpendicular
    // unit vectors, so this needs no normalising.
    Vector3 u = Vector3::Cross(f, r);
    return FromBasis(r, u, f);
}

Quaternion Quaternion::RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegrees) {
    float angle = Angle(from, to);
    // Also keeps the division below from dividing by zero.
    if (angle <= 0.0f) return to.Normalized();
    // With 90 degrees to go and maxDegrees 30, t is 1/3. A negative maxDegrees counts as 0, so it
    // doesn't turn away from the target.
    float t = std::min(1.0f, std::max(maxDegrees, 0.0f) / angle);
    if (t >= 1.0f) return to.Normalized();
    return Slerp(from, to, t);
}

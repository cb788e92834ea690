/*
 * Holds the longer vector routines: normalising, stepping toward a point, and turning one vector
 * toward another. RotateTowards handles direction and length separately, then multiplies them back
 * together.
 */
#include "platform/math/Vector3.h"

#include <algorithm>

Vector3 Vector3::Normalized() const {
    float m = Magnitude();
    return m > 1e-6f ? *this / m : Zero();
}

Vector3 Vector3::MoveTowards(const Vector3& current, const Vector3& target, float maxDistanceDelta) {
    Vector3 delta = target - current;
    float distance = delta.Magnitude();
    if (distance <= maxDistanceDelta || distance == 0.0f) return target;
    return current + delta / distance * maxDistanceDelta;
}

Vector3 Vector3::RotateTowards(const Vector3& current, const Vector3& target, float maxRadiansDelta,
                               float maxMagnitudeDelta) {
    float currentLength = current.Magnitude();
    float targetLength = target.Magnitude();
    // Without two directions there is nothing to turn; just move.
    if (currentLength <= 1e-6f || targetLength <= 1e-6f)
        return MoveTowards(current, target, maxMagnitudeDelta);

    Vector3 from = current / currentLength;
    Vector3 to = target / targetLength;
    // Rounding could leave the dot just outside -1..1, where acos gives NaN.
    float cosAngle = Mathf::Clamp(Dot(from, to), -1.0f, 1.0f);
    float angle = std::acos(cosAngle);
    // A negative maxRadiansDelta counts as 0, so the direction stays put.
    float step = std::min(std::max(maxRadiansDelta, 0.0f), angle);
    float length = Mathf::MoveTowards(currentLength, targetLength, maxMagnitudeDelta);

    if (step >= angle) return to * length;

    // Unit vector in the plane of from/to, perpendicular to from.
    Vector3 side = to - from * cosAngle;
    if (side.SqrMagnitude() < 1e-12f) {
        // Opposite directions: any perpendicular works.
        side = Cross(from, std::fabs(from.y) < 0.99f ? Up() : Right());
    }
    // from and side are now perpendicular unit vectors, so the cosine and sine mix below is a unit
    // vector too. Forward turned toward Right by 0.5 radians gives (0.479, 0, 0.878).
    side = side.Normalized();
    return (from * std::cos(step) + side * std::sin(step)) * length;
}

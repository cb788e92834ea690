/*
 * Builds placement, projection and view matrices and applies them to points and vectors. Elements
 * are addressed as (row, column) and vectors are treated as columns, so translation sits in column
 * 3 and a product applies its right-hand matrix first. Cameras look along positive z, and both
 * projections map near to -1 and far to 1.
 */
#include "platform/math/Matrix4x4.h"

#include <cmath>

#include "platform/math/Mathf.h"

Matrix4x4 Matrix4x4::Zero() {
    Matrix4x4 r;
    for (float& v : r.m) v = 0.0f;
    return r;
}

// Scales, then rotates, then translates: the first three columns are the scaled axes after
// rotation. The bottom row is left as the default constructor sets it and must be 0, 0, 0, 1.
Matrix4x4 Matrix4x4::TRS(const Vector3& position, const Quaternion& rotation, const Vector3& scale) {
    Vector3 right = rotation * Vector3(scale.x, 0.0f, 0.0f);
    Vector3 up = rotation * Vector3(0.0f, scale.y, 0.0f);
    Vector3 forward = rotation * Vector3(0.0f, 0.0f, scale.z);
    Matrix4x4 r;
    r(0, 0) = right.x;   r(1, 0) = right.y;   r(2, 0) = right.z;
    r(0, 1) = up.x;      r(1, 1) = up.y;      r(2, 1) = up.z;
    r(0, 2) = forward.x; r(1, 2) = forward.y; r(2, 2) = forward.z;
    r(0, 3) = position.x; r(1, 3) = position.y; r(2, 3) = position.z;
    return r;
}

Matrix4x4 Matrix4x4::Perspective(float fovDegrees, float aspect, float nearPlane, float farPlane) {
    // The angle is the full vertical field of view; 90 degrees gives f = 1.
    float f = 1.0f / std::tan(fovDegrees * Mathf::Deg2Rad * 0.5f);
    float depth = farPlane - nearPlane;
    Matrix4x4 r = Zero();
    r(0, 0) = f / aspect;
    r(1, 1) = f;
    r(2, 2) = (farPlane + nearPlane) / depth;
    r(2, 3) = -2.0f * farPlane * nearPlane / depth;
    // Copies z into w for the later divide. With near 1 and far 3, row 2 is 2z - 3, so z = 1 gives
    // -1 / 1 and z = 3 gives 3 / 3.
    r(3, 2) = 1.0f;
    return r;
}

Matrix4x4 Matrix4x4::Orthographic(float left, float right, float bottom, float top, float nearPlane, float farPlane) {
    Matrix4x4 r;
    r(0, 0) = 2.0f / (right - left);
    r(1, 1) = 2.0f / (top - bottom);
    r(2, 2) = 2.0f / (farPlane - nearPlane);
    // Shifts the middle of the range to 0: left 0 and right 10 give 0.2x - 1.
    r(0, 3) = -(right + left) / (right - left);
    r(1, 3) = -(top + bottom) / (top - bottom);
    r(2, 3) = -(farPlane + nearPlane) / (farPlane - nearPlane);
    return r;
}

Matrix4x4 Matrix4x4::View(const Vector3& position, const Quaternion& rotation) {
    Quaternion inverse = rotation.Normalized().Inverse();
    Vector3 right = inverse * Vector3::Right();
    Vector3 up = inverse * Vector3::Up();
    Vector3 forward = inverse * Vector3::Forward();
    // The view undoes the camera's placement, so the position is negated and rotated too. An
    // unrotated camera at z = -5 sees the world origin at z = 5.
    Vector3 offset = inverse * -position;
    Matrix4x4 r;
    r(0, 0) = right.x;   r(1, 0) = right.y;   r(2, 0) = right.z;
    r(0, 1) = up.x;      r(1, 1) = up.y;      r(2, 1) = up.z;
    r(0, 2) = forward.x; r(1, 2) = forward.y; r(2, 2) = forward.z;
    r(0, 3) = offset.x;  r(1, 3) = offset.y;  r(2, 3) = offset.z;
    return r;
}

// Gives a view matrix for a camera at eye, not the placement of an object there.
Matrix4x4 Matrix4x4::LookAt(const Vector3& eye, const Vector3& target, const Vector3& up) {
    return View(eye, Quaternion::LookRotation(target - eye, up));
}

Matrix4x4 Matrix4x4::operator*(const Matrix4x4& o) const {
    Matrix4x4 r = Zero();
    for (int row = 0; row < 4; ++row)
        for (int column = 0; column < 4; ++column) {
            float sum = 0.0f;
            for (int k = 0; k < 4; ++k) sum += (*this)(row, k) * o(k, column);
            r(row, column) = sum;
        }
    return r;
}

Vector3 Matrix4x4::MultiplyPoint(const Vector3& p) const {
    const Matrix4x4& a = *this;
    Vector3 r(a(0, 0) * p.x + a(0, 1) * p.y + a(0, 2) * p.z + a(0, 3),
              a(1, 0) * p.x + a(1, 1) * p.y + a(1, 2) * p.z + a(1, 3),
              a(2, 0) * p.x + a(2, 1) * p.y + a(2, 2) * p.z + a(2, 3));
    float w = a(3, 0) * p.x + a(3, 1) * p.y + a(3, 2) * p.z + a(3, 3);
    // Only a projection needs the divide. With w = 0 the undivided result is returned.
    if (w != 0.0f && w != 1.0f) r /= w;
    return r;
}

// Leaves out column 3 and the divide, so directions and offsets are not translated.
Vector3 Matrix4x4::MultiplyVector(const Vector3& v) const {
    const Matrix4x4& a = *this;
    return {a(0, 0) * v.x + a(0, 1) * v.y + a(0, 2) * v.z,
            a(1, 0) * v.x + a(1, 1) * v.y + a(1, 2) * v.z,
            a(2, 0) * v.x + a(2, 1) * v.y + a(2, 2) * v.z};
}

#pragma once
// 4x4 float matrix stored column-major (m[column * 4 + row]), ready to hand to OpenGL as is.
// Cameras look down +z in view space; the projections map that to OpenGL clip space
// (depth -1 at near, +1 at far).
#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"

struct Matrix4x4 {
    float m[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

    float& operator()(int row, int column) { return m[column * 4 + row]; }
    float operator()(int row, int column) const { return m[column * 4 + row]; }
    const float* Data() const { return m; }

    static Matrix4x4 Identity() { return Matrix4x4(); }
    static Matrix4x4 Zero();
    // Scale, then rotate, then translate.
    static Matrix4x4 TRS(const Vector3& position, const Quaternion& rotation, const Vector3& scale);
    static Matrix4x4 Perspective(float fovDegrees, float aspect, float nearPlane, float farPlane);
    static Matrix4x4 Orthographic(float left, float right, float bottom, float top, float nearPlane, float farPlane);
    // World to view for a camera placed at position with rotation (the inverse of its TRS without scale).
    static Matrix4x4 View(const Vector3& position, const Quaternion& rotation);
    // View matrix of a camera at eye looking at target.
    static Matrix4x4 LookAt(const Vector3& eye, const Vector3& target, const Vector3& up = Vector3::Up());

    Matrix4x4 operator*(const Matrix4x4& o) const;
    // Full transform with the divide by w (for projections too).
    Vector3 MultiplyPoint(const Vector3& point) const;
    // Direction only: no translation.
    Vector3 MultiplyVector(const Vector3& vector) const;
};

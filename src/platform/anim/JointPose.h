#pragma once
// One joint's local transform in a pose: translation, rotation and scale relative to its parent.
#include "platform/math/Matrix4x4.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"

struct JointPose {
    Vector3 position;
    Quaternion rotation = Quaternion::Identity();
    Vector3 scale = Vector3::One();

    Matrix4x4 Matrix() const { return Matrix4x4::TRS(position, rotation, scale); }
};

#pragma once
// A character's joints in parent-first order, their rest pose and the inverse bind matrices the
// skin was bound with. A pose is one JointPose per joint, in the same order.
#include <string>
#include <string_view>
#include <vector>

#include "platform/anim/JointPose.h"
#include "platform/math/Matrix4x4.h"

class Skeleton {
public:
    struct Joint {
        std::string name;
        int parent = -1;  // index of an earlier joint, -1 for a root
        JointPose rest;
        Matrix4x4 inverseBind;
    };

    std::vector<Joint> joints;
    // Model space of the roots' parent (the nodes above the skeleton in the file).
    Matrix4x4 rootMatrix;

    int JointCount() const { return static_cast<int>(joints.size()); }
    // -1 when no joint has that name.
    int IndexOf(std::string_view name) const;
    std::vector<JointPose> RestPose() const;
    // Each joint's model-space matrix for `pose`.
    void ModelMatrices(const std::vector<JointPose>& pose, std::vector<Matrix4x4>& out) const;
    // Model space to skinned model space per joint: model matrix times inverse bind.
    void SkinMatrices(const std::vector<Matrix4x4>& model, std::vector<Matrix4x4>& out) const;
};

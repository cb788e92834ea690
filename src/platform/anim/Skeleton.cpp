/*
 * Turns local joint poses into matrices by walking the joint list once; the result of
 * ModelMatrices is what SkinMatrices takes as its model input.
 */
#include "platform/anim/Skeleton.h"

int Skeleton::IndexOf(std::string_view name) const {
    for (size_t i = 0; i < joints.size(); ++i)
        if (joints[i].name == name) return static_cast<int>(i);
    return -1;
}

std::vector<JointPose> Skeleton::RestPose() const {
    std::vector<JointPose> pose;
    pose.reserve(joints.size());
    for (const Joint& joint : joints) pose.push_back(joint.rest);
    return pose;
}

void Skeleton::ModelMatrices(const std::vector<JointPose>& pose, std::vector<Matrix4x4>& out) const {
    out.resize(joints.size());
    for (size_t i = 0; i < joints.size(); ++i) {
        // A pose shorter than the skeleton leaves the remaining joints at rest.
        Matrix4x4 local = i < pose.size() ? pose[i].Matrix() : joints[i].rest.Matrix();
        int parent = joints[i].parent;
        // The parent's matrix is read back from out, so it must already be written: a parent needs
        // a lower index than its child.
        out[i] = (parent >= 0 ? out[static_cast<size_t>(parent)] : rootMatrix) * local;
    }
}

void Skeleton::SkinMatrices(const std::vector<Matrix4x4>& model, std::vector<Matrix4x4>& out) const {
    out.resize(joints.size());
    for (size_t i = 0; i < joints.size() && i < model.size(); ++i) out[i] = model[i] * joints[i].inverseBind;
}

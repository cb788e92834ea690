/*
 * Turns a character's neck and head toward a point by rewriting their local rotations in the pose.
 * Solve works out one limited turn in model space, gives the neck its share, then measures the
 * face again and turns the head the rest of the way. Joints are addressed by index, and the pose
 * needs one entry for each skeleton joint.
 */
#include "platform/anim/HeadLookAt.h"

#include <algorithm>
#include <cmath>

#include "platform/anim/Skeleton.h"
#include "platform/anim/TwoBoneIK.h"
#include "platform/math/Mathf.h"

namespace {

// Multiplies rest rotations from the joint up to the root, each parent on the left.
Quaternion RestModelRotation(const Skeleton& skeleton, int joint) {
    Quaternion rotation = Quaternion::Identity();
    for (int j = joint; j >= 0; j = skeleton.joints[static_cast<size_t>(j)].parent)
        rotation = skeleton.joints[static_cast<size_t>(j)].rest.rotation * rotation;
    return rotation;
}

// Applies a model-space turn to one joint. The turned model rotation is brought back to local
// space by undoing the parent's rotation, so the joints above stay put.
void Turn(const Skeleton& skeleton, std::vector<JointPose>& pose, int joint, const Quaternion& turn) {
    int parent = skeleton.joints[static_cast<size_t>(joint)].parent;
    Quaternion above = parent >= 0 ? TwoBoneIK::ModelRotation(skeleton, pose, parent) : Quaternion::Identity();
    Quaternion model = above * pose[static_cast<size_t>(joint)].rotation;
    pose[static_cast<size_t>(joint)].rotation = (above.Inverse() * (turn * model)).Normalized();
}

}  // namespace

Vector3 HeadLookAt::Facing(const Skeleton& skeleton, const std::vector<JointPose>& pose, int head) {
    Quaternion now = TwoBoneIK::ModelRotation(skeleton, pose, head);
    // The inverse rest rotation gives the face's +z in the head joint's own axes; the posed
    // rotation then carries it to where it points now.
    return now * (RestModelRotation(skeleton, head).Inverse() * Vector3::Forward());
}

void HeadLookAt::Solve(const Skeleton& skeleton, std::vector<JointPose>& pose, int neck, int head,
                       const Vector3& target, float weight) {
    weight = Mathf::Clamp01(weight);
    int count = skeleton.JointCount();
    if (weight <= 0.0f || head < 0 || head >= count || neck >= count || pose.size() != skeleton.joints.size()) return;
    std::vector<Matrix4x4> model;
    skeleton.ModelMatrices(pose, model);
    const Matrix4x4& at = model[static_cast<size_t>(head)];
    Vector3 toTarget = target - Vector3{at(0, 3), at(1, 3), at(2, 3)};
    // A target almost on the head joint gives no usable direction.
    if (toTarget.SqrMagnitude() < 1e-8f) return;
    Vector3 facing = Facing(skeleton, pose, head);
    Vector3 wanted = toTarget.Normalized();
    Vector3 axis = Vector3::Cross(facing, wanted);
    // The cross product vanishes when the face points along the target line, toward it or directly
    // away, so there is no axis to turn about.
    if (axis.SqrMagnitude() < 1e-10f) return;
    float angle = std::acos(std::clamp(Vector3::Dot(facing, wanted), -1.0f, 1.0f)) * Mathf::Rad2Deg;
    // The limit comes before the weight: a target 100 degrees off at weight 0.5 gives min(100, 70)
    // * 0.5 = 35 degrees, of which the neck takes 35 * 0.4 = 14.
    float turnBy = std::min(angle, MaxDegrees) * weight;
    axis = axis.Normalized();
    Vector3 goal = Quaternion::AngleAxis(turnBy, axis) * facing;
    if (neck >= 0) Turn(skeleton, pose, neck, Quaternion::AngleAxis(turnBy * NeckShare, axis));
    // Facing is measured again because the neck may have carried the head along; the head adds
    // just what is left to reach `goal`, or all of it without a neck.
    Turn(skeleton, pose, head, Quaternion::FromToRotation(Facing(skeleton, pose, head), goal));
}

/*
 * Solves a limb with the law of cosines and stores the answer as local joint rotations. Solve
 * measures the limb from model matrices, places the elbow and hand, turns the upper joint,
 * measures again and then turns the lower one. This happens on a copy of the pose, which is
 * blended into the caller's pose at the end. Orient sets a single joint against its parents'
 * current rotations, so it belongs after any change to them.
 */
#include "platform/anim/TwoBoneIK.h"

#include <algorithm>
#include <cmath>

#include "platform/anim/Skeleton.h"
#include "platform/math/Mathf.h"

namespace {

Vector3 PositionOf(const std::vector<Matrix4x4>& model, int joint) {
    const Matrix4x4& m = model[static_cast<size_t>(joint)];
    return {m(0, 3), m(1, 3), m(2, 3)};
}

bool Valid(const Skeleton& skeleton, TwoBoneIK::Chain c) {
    int n = skeleton.JointCount();
    // The range tests come first because the parent checks index joints with the same numbers.
    return c.upper >= 0 && c.lower >= 0 && c.end >= 0 && c.upper < n && c.lower < n && c.end < n &&
           skeleton.joints[static_cast<size_t>(c.lower)].parent == c.upper &&
           skeleton.joints[static_cast<size_t>(c.end)].parent == c.lower;
}

// Turns joint `joint` by the model-space rotation `turn`.
void TurnInModelSpace(const Skeleton& skeleton, std::vector<JointPose>& pose, int joint, const Quaternion& turn) {
    int parent = skeleton.joints[static_cast<size_t>(joint)].parent;
    Quaternion parentRotation = parent >= 0 ? TwoBoneIK::ModelRotation(skeleton, pose, parent) : Quaternion::Identity();
    Quaternion world = parentRotation * pose[static_cast<size_t>(joint)].rotation;
    // The turn is applied to the left of the accumulated rotation, then the parent's inverse takes
    // the ancestors off again to leave a local rotation.
    pose[static_cast<size_t>(joint)].rotation = (parentRotation.Inverse() * (turn * world)).Normalized();
}

}  // namespace

Quaternion TwoBoneIK::ModelRotation(const Skeleton& skeleton, const std::vector<JointPose>& pose, int joint) {
    Quaternion rotation = Quaternion::Identity();
    // Climbing to the root puts each ancestor on the left, so the product runs from root to joint.
    for (int j = joint; j >= 0; j = skeleton.joints[static_cast<size_t>(j)].parent)
        rotation = pose[static_cast<size_t>(j)].rotation * rotation;
    return rotation;
}

void TwoBoneIK::Solve(const Skeleton& skeleton, std::vector<JointPose>& pose, Chain chain, const Vector3& target,
                      const Vector3* hint, float weight) {
    weight = Mathf::Clamp01(weight);
    if (weight <= 0.0f || !Valid(skeleton, chain) || pose.size() != skeleton.joints.size()) return;
    std::vector<Matrix4x4> model;
    skeleton.ModelMatrices(pose, model);
    Vector3 a = PositionOf(model, chain.upper), b = PositionOf(model, chain.lower), c = PositionOf(model, chain.end);
    float upper = (b - a).Magnitude(), lower = (c - b).Magnitude();
    Vector3 toTarget = target - a;
    // A bone without length or a target on the upper joint gives no direction to aim along, and a
    // zero would reach the divisor below.
    if (upper < 1e-6f || lower < 1e-6f || toTarget.Magnitude() < 1e-6f) return;
    Vector3 dir = toTarget.Normalized();
    // The small margins keep the triangle from going quite flat: bones of 3 and 2 allow a reach
    // from 1.0001 to 4.9999.
    float reach = std::clamp(toTarget.Magnitude(), std::fabs(upper - lower) + 1e-4f, upper + lower - 1e-4f);

    // the bend goes toward the hint, else the way the limb bends now
    Vector3 bendFrom = hint ? *hint - a : b - a;
    // Only the part of the bend at right angles to the target line counts; it sets the plane the
    // elbow lies in.
    Vector3 side = bendFrom - dir * Vector3::Dot(bendFrom, dir);
    // A straight limb or a hint on the target line leaves no side, so some perpendicular is taken.
    // Up is no use when dir is nearly vertical, as their cross product shrinks to nothing.
    if (side.SqrMagnitude() < 1e-10f) side = Vector3::Cross(dir, std::fabs(dir.y) < 0.99f ? Vector3::Up() : Vector3::Right());
    side = side.Normalized();
    // Bones of 3 and 4 with a reach of 5 give (9 + 25 - 16) / 30 = 0.6, which puts the elbow 1.8
    // along dir and 2.4 to the side.
    float cosUpper = std::clamp((upper * upper + reach * reach - lower * lower) / (2 * upper * reach), -1.0f, 1.0f);
    Vector3 elbow = a + (dir * cosUpper + side * std::sqrt(1 - cosUpper * cosUpper)) * upper;
    Vector3 hand = a + dir * reach;

    std::vector<JointPose> solved = pose;
    TurnInModelSpace(skeleton, solved, chain.upper, Quaternion::FromToRotation(b - a, elbow - a));
    // The first turn carried the lower joint and the end along, so both positions are stale until
    // the matrices are rebuilt.
    skeleton.ModelMatrices(solved, model);
    Vector3 newEnd = PositionOf(model, chain.end), newLower = PositionOf(model, chain.lower);
    TurnInModelSpace(skeleton, solved, chain.lower, Quaternion::FromToRotation(newEnd - newLower, hand - newLower));
    for (int joint : {chain.upper, chain.lower}) {
        auto j = static_cast<size_t>(joint);
        pose[j].rotation = Quaternion::Slerp(pose[j].rotation, solved[j].rotation, weight);
    }
}

void TwoBoneIK::Orient(const Skeleton& skeleton, std::vector<JointPose>& pose, int joint, const Quaternion& rotation,
                       float weight) {
    weight = Mathf::Clamp01(weight);
    if (weight <= 0.0f || joint < 0 || joint >= skeleton.JointCount() || pose.size() != skeleton.joints.size()) return;
    int parent = skeleton.joints[static_cast<size_t>(joint)].parent;
    Quaternion parentRotation = parent >= 0 ? ModelRotation(skeleton, pose, parent) : Quaternion::Identity();
    auto j = static_cast<size_t>(joint);
    // The goal is made local to the parent before blending, since the pose holds local rotations.
    pose[j].rotation = Quaternion::Slerp(pose[j].rotation, (parentRotation.Inverse() * rotation).Normalized(), weight);
}

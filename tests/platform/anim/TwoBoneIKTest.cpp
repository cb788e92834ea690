/*
 * Bends the left arm of a real body with TwoBoneIK and measures where the joints end up. Solve
 * edits a pose in place, and At turns that pose back into joint positions in model space, the same
 * space targets and hints are given in. The tests cover a reachable target, one out of reach, the
 * side the elbow bends to, and a weight of zero.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/anim/TwoBoneIK.h"
#include "platform/anim/ModelLoader.h"

namespace {

struct Arm {
    CharacterModel model;
    TwoBoneIK::Chain chain;
};

Arm LeftArm() {
    std::vector<std::string> errors;
    auto model = ModelLoader::Load(std::filesystem::path(RECESS_TEST_CONTENT) / "models" / "Adult.glb", errors);
    EXPECT_TRUE(model);
    Arm arm{model ? *model : CharacterModel{}, {}};
    const Skeleton& s = arm.model.skeleton;
    // Shoulder end first, then elbow, then hand. The indices belong to this model's skeleton,
    // which is why Arm keeps both together.
    arm.chain = {s.IndexOf("LeftUpperArm"), s.IndexOf("LeftLowerArm"), s.IndexOf("LeftHand")};
    return arm;
}

Vector3 At(const Skeleton& skeleton, const std::vector<JointPose>& pose, int joint) {
    std::vector<Matrix4x4> model;
    skeleton.ModelMatrices(pose, model);
    const Matrix4x4& m = model[static_cast<size_t>(joint)];
    // The last column of the matrix holds the translation, which is the joint's origin.
    return {m(0, 3), m(1, 3), m(2, 3)};
}

TEST(TwoBoneIK, AReachableTargetIsReachedWithinACentimetre) {
    Arm arm = LeftArm();
    const Skeleton& s = arm.model.skeleton;
    std::vector<JointPose> rest = s.RestPose();
    Vector3 shoulder = At(s, rest, arm.chain.upper);
    // in front of the chest, to the side, and up by the head
    for (Vector3 offset : {Vector3(0.1f, -0.2f, 0.3f), Vector3(-0.3f, 0.0f, 0.2f), Vector3(-0.1f, 0.25f, 0.25f)}) {
        // Packs the offset into one number to tell the cases apart: (0.1, -0.2, 0.3) shows as
        // about 8.3.
        SCOPED_TRACE(offset.x * 100 + offset.y * 10 + offset.z);
        // Every case starts again from the rest pose, so that one solution does not feed the next.
        std::vector<JointPose> pose = rest;
        Vector3 target = shoulder + offset;
        Vector3 hint = shoulder + Vector3(-0.2f, -0.3f, -0.3f);
        TwoBoneIK::Solve(s, pose, arm.chain, target, &hint, 1.0f);
        EXPECT_LT(Vector3::Distance(At(s, pose, arm.chain.end), target), 0.01f);
        // the bones keep their lengths, so the elbow stays where the upper arm reaches
        EXPECT_NEAR(Vector3::Distance(At(s, pose, arm.chain.lower), shoulder),
                    Vector3::Distance(At(s, rest, arm.chain.lower), shoulder), 1e-3f);
    }
}

TEST(TwoBoneIK, AnUnreachableTargetGetsTheStraightArmPointingAtIt) {
    Arm arm = LeftArm();
    const Skeleton& s = arm.model.skeleton;
    std::vector<JointPose> pose = s.RestPose();
    Vector3 shoulder = At(s, pose, arm.chain.upper);
    // Measured before Solve, while the pose is still at rest.
    float length = Vector3::Distance(shoulder, At(s, pose, arm.chain.lower)) +
                   Vector3::Distance(At(s, pose, arm.chain.lower), At(s, pose, arm.chain.end));
    Vector3 target = shoulder + Vector3(-1.5f, 0.5f, 1.0f);
    TwoBoneIK::Solve(s, pose, arm.chain, target, nullptr, 1.0f);
    // A straight arm aimed at the target leaves exactly the distance minus its length. The target
    // is about 1.87 away, so an arm of 0.5 would leave 1.37; any bend or wrong direction leaves
    // more.
    EXPECT_NEAR(Vector3::Distance(At(s, pose, arm.chain.end), target), Vector3::Distance(shoulder, target) - length, 0.01f);
}

TEST(TwoBoneIK, TheElbowBendsTowardItsHintAndWeightZeroChangesNothing) {
    Arm arm = LeftArm();
    const Skeleton& s = arm.model.skeleton;
    std::vector<JointPose> rest = s.RestPose();
    Vector3 shoulder = At(s, rest, arm.chain.upper);
    Vector3 target = shoulder + Vector3(0, -0.1f, 0.3f);
    for (float side : {-1.0f, 1.0f}) {
        std::vector<JointPose> pose = rest;
        Vector3 hint = shoulder + Vector3(0, side, 0);
        TwoBoneIK::Solve(s, pose, arm.chain, target, &hint, 1.0f);
        // Multiplying by `side` serves both cases: the elbow must be over 5 cm below the shoulder
        // for -1 and over 5 cm above it for 1.
        EXPECT_GT((At(s, pose, arm.chain.lower).y - shoulder.y) * side, 0.05f) << side;
    }
    std::vector<JointPose> pose = rest;
    TwoBoneIK::Solve(s, pose, arm.chain, target, nullptr, 0.0f);
    EXPECT_LT(Vector3::Distance(At(s, pose, arm.chain.end), At(s, rest, arm.chain.end)), 1e-6f);
}

}  // namespace

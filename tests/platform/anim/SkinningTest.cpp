/*
 * Checks skinning and clip sampling against numbers worked out by hand, using a two-joint skeleton
 * and three vertices built in code, so no model file is needed. A pose goes through ModelMatrices,
 * then SkinMatrices, then SkinPositions, each step using the result of the one before. The
 * sampling tests write clip channels into a pose and read the joints back.
 */
#include <gtest/gtest.h>

#include "platform/anim/AnimationClip.h"
#include "platform/anim/Skeleton.h"
#include "platform/anim/SkinnedMesh.h"

namespace {

// Two joints: "Root" at the origin and "Tip" one metre above it, bound in that rest pose.
Skeleton TwoJoints() {
    Skeleton skeleton;
    Skeleton::Joint root{"Root", -1, {}, {}};
    Skeleton::Joint tip{"Tip", 0, {}, {}};
    tip.rest.position = {0, 1, 0};
    // Undoes the tip's rest position: (0, 1, 0) goes back to the origin. The two must stay
    // opposite, or the rest pose would no longer leave the mesh in place.
    tip.inverseBind = Matrix4x4::TRS({0, -1, 0}, Quaternion::Identity(), Vector3::One());
    skeleton.joints = {root, tip};
    return skeleton;
}

SkinnedMesh::Primitive ThreeVertices() {
    SkinnedMesh::Primitive p;
    p.positions = {{0, 1.5f, 0}, {1, 1, 0}, {0.5f, 0, 0}};
    // Each vertex has four joint slots, with the weights below in the same order. The first
    // follows the tip alone, the second root and tip by half each, the third the root alone;
    // unused slots name joint 0 with weight 0.
    p.joints = {{{1, 0, 0, 0}}, {{0, 1, 0, 0}}, {{0, 0, 0, 0}}};
    p.weights = {{{1, 0, 0, 0}}, {{0.5f, 0.5f, 0, 0}}, {{1, 0, 0, 0}}};
    p.indices = {0, 1, 2};
    return p;
}

void ExpectNear(const Vector3& got, const Vector3& want) {
    EXPECT_NEAR(got.x, want.x, 1e-5f);
    EXPECT_NEAR(got.y, want.y, 1e-5f);
    EXPECT_NEAR(got.z, want.z, 1e-5f);
}

TEST(Skinning, TwoJointsMoveTheirVerticesAsWorkedByHand) {
    Skeleton skeleton = TwoJoints();
    std::vector<JointPose> pose = skeleton.RestPose();
    // the tip turns a quarter about z; the root moves 2 m along x
    pose[1].rotation = Quaternion::AngleAxis(90, {0, 0, 1});
    pose[0].position = {2, 0, 0};
    std::vector<Matrix4x4> model, skin;
    skeleton.ModelMatrices(pose, model);
    skeleton.SkinMatrices(model, skin);
    std::vector<Vector3> out = SkinnedMesh::SkinPositions(ThreeVertices(), skin);
    ASSERT_EQ(out.size(), 3u);
    // half a metre up the tip, turned to point along -x, then carried with the root: (2 - 0.5, 1, 0)
    ExpectNear(out[0], {1.5f, 1, 0});
    // half root (3, 1, 0), half tip: (1, 0, 0) from the tip turned to (0, 1, 0), so (2, 2, 0)
    ExpectNear(out[1], {2.5f, 1.5f, 0});
    // Bound to the root alone, so it only slides from x 0.5 to 2.5; the tip's turn does not reach
    // it.
    ExpectNear(out[2], {2.5f, 0, 0});
}

TEST(Skinning, RestPoseLeavesTheMeshWhereItWasBound) {
    Skeleton skeleton = TwoJoints();
    std::vector<Matrix4x4> model, skin;
    skeleton.ModelMatrices(skeleton.RestPose(), model);
    skeleton.SkinMatrices(model, skin);
    SkinnedMesh::Primitive mesh = ThreeVertices();
    std::vector<Vector3> out = SkinnedMesh::SkinPositions(mesh, skin);
    for (size_t v = 0; v < out.size(); ++v) ExpectNear(out[v], mesh.positions[v]);
}

TEST(AnimationClipSampling, BetweenKeysBeforeAndAfter) {
    AnimationClip clip;
    clip.name = "Turn";
    clip.duration = 2;
    AnimationClip::Channel turn;
    turn.joint = 1;
    turn.path = AnimationClip::Path::Rotation;
    turn.times = {0, 2};
    Quaternion end = Quaternion::AngleAxis(90, {0, 1, 0});
    // Values lie flat, four floats per rotation key in x, y, z, w order, starting from no
    // rotation; translation and scale keys take three.
    turn.values = {0, 0, 0, 1, end.x, end.y, end.z, end.w};
    AnimationClip::Channel slide;
    slide.joint = 0;
    slide.path = AnimationClip::Path::Translation;
    slide.times = {0, 1, 2};
    slide.values = {0, 0, 0, 2, 0, 0, 2, 4, 0};
    AnimationClip::Channel hop = slide;
    hop.path = AnimationClip::Path::Scale;
    // A stepped channel holds the last key passed. At 1.5 s the slide has reached (2, 2, 0), while
    // this one still gives (2, 0, 0).
    hop.step = true;
    clip.channels = {turn, slide, hop};

    struct Case {
        float time;
        float degrees;
        Vector3 position;
        Vector3 scale;
    };
    // At 0.5 s the turn is a quarter done, 90 * 0.5 / 2 = 22.5 degrees, and the slide is halfway
    // to its second key. Times -1 and 5 hold the first and last key; sampling does not loop.
    for (const Case& c : {Case{0.5f, 22.5f, {1, 0, 0}, {0, 0, 0}}, Case{1.5f, 67.5f, {2, 2, 0}, {2, 0, 0}},
                          Case{-1, 0, {0, 0, 0}, {0, 0, 0}}, Case{5, 90, {2, 4, 0}, {2, 4, 0}}}) {
        SCOPED_TRACE(c.time);
        std::vector<JointPose> pose(2);
        clip.Sample(c.time, pose);
        EXPECT_NEAR(Quaternion::Angle(pose[1].rotation, Quaternion::AngleAxis(c.degrees, {0, 1, 0})), 0, 0.05f);
        ExpectNear(pose[0].position, c.position);
        ExpectNear(pose[0].scale, c.scale);
    }
}

TEST(AnimationClipSampling, JointsTheClipDoesNotKeyKeepTheirPose) {
    AnimationClip clip;
    AnimationClip::Channel far;
    far.joint = 7;  // beyond the pose: ignored
    far.times = {0};
    far.values = {0, 0, 0, 1};
    clip.channels = {far};
    std::vector<JointPose> pose(1);
    pose[0].position = {1, 2, 3};
    clip.Sample(0, pose);
    ExpectNear(pose[0].position, {1, 2, 3});
}

}  // namespace

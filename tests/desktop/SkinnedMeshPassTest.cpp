// Characters as the GPU skins them: the pass must put each vertex where SkinnedMesh::SkinPositions
// does, move the face by its morph weights, colour each material by the pose's tint, and hang an
// attachment at its socket joint. Drawn unlit and flat, seen square on, 50 pixels to the metre.
#ifdef RECESS_HAS_DESKTOP
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "app/desktop/FrameCapture.h"
#include "app/desktop/SkinnedMeshPass.h"
#include "desktop/OffscreenWindow.h"

namespace {
const char* const FlatSkinFragment = R"(#version 330 core
in vec3 vNormal;
in vec2 vUv;
in vec4 vColor;
in vec4 vShadow;
in float vEmissive;
out vec4 fragColor;
void main() { fragColor = vColor; }
)";

// x from -3.2 to 3.2 m and y from -0.8 to 2.8 m fill the 320 × 180 picture.
const Matrix4x4 SquareView = Matrix4x4::Orthographic(-3.2f, 3.2f, -0.8f, 2.8f, -10.0f, 10.0f);

// "Root" at the origin and "Tip" one metre above it, bound in that rest pose.
Skeleton BoundTwoJoints() {
    Skeleton skeleton;
    Skeleton::Joint root{"Root", -1, {}, {}};
    Skeleton::Joint tip{"Tip", 0, {}, {}};
    tip.rest.position = {0, 1, 0};
    tip.inverseBind = Matrix4x4::TRS({0, -1, 0}, Quaternion::Identity(), Vector3::One());
    skeleton.joints = {root, tip};
    return skeleton;
}

// A 0.2 m square facing the camera about `centre`, wound as the models are (clockwise seen from
// its front in the game's space), every vertex on `joints` with `weights`.
SkinnedMesh::Primitive SquareAt(const Vector3& centre, std::array<uint16_t, 4> joints, std::array<float, 4> weights,
                                const std::string& material, const Color& color) {
    SkinnedMesh::Primitive p;
    p.material = material;
    p.baseColor = color;
    for (Vector3 corner : {Vector3(-0.1f, -0.1f, 0), Vector3(0.1f, -0.1f, 0), Vector3(0.1f, 0.1f, 0), Vector3(-0.1f, 0.1f, 0)}) {
        p.positions.push_back(centre + corner);
        p.normals.push_back({0, 0, -1});
        p.uvs.push_back({0, 0});
        p.joints.push_back(joints);
        p.weights.push_back(weights);
    }
    p.indices = {0, 2, 1, 0, 3, 2};
    return p;
}

class SkinnedMeshPassTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_NE(OffscreenWindow(), nullptr);
        ASSERT_TRUE(pass.Init(FlatSkinFragment));
        ASSERT_TRUE(capture.Create(OffscreenWidth, OffscreenHeight));
        model.path = "Fixture.glb";
        model.skeleton = BoundTwoJoints();
    }

    // Poses the fixture (`turn` degrees about z at the tip, the root moved by `shift`) and draws it.
    void Pose(float turn, const Vector3& shift = Vector3::Zero()) {
        std::vector<JointPose> joints = model.skeleton.RestPose();
        joints[1].rotation = Quaternion::AngleAxis(turn, {0, 0, 1});
        joints[0].position = shift;
        pose.model = &model;
        model.skeleton.ModelMatrices(joints, pose.jointModel);
        model.skeleton.SkinMatrices(pose.jointModel, pose.skin);
    }
    std::vector<uint8_t> Draw(const Matrix4x4& world = Matrix4x4::Identity()) {
        capture.Bind();
        glViewport(0, 0, OffscreenWidth, OffscreenHeight);
        glClearColor(0, 0, 0, 1);
        glEnable(GL_DEPTH_TEST);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        pass.Clear();
        pass.Add(pose, world, SkinnedMeshPass::Dress{});
        SkinnedMeshPass::Lighting lighting{SquareView, Matrix4x4::Identity(), {0, -1, 0}, {}, {}, {}, 0};
        pass.Draw(lighting);
        return capture.ReadPixels();
    }
    // The colour drawn where the world point `at` lands.
    static std::array<int, 3> ColorAt(const std::vector<uint8_t>& pixels, const Vector3& at) {
        const int x = static_cast<int>((at.x + 3.2f) * 50), y = OffscreenHeight - 1 - static_cast<int>((at.y + 0.8f) * 50);
        if (x < 0 || y < 0 || x >= OffscreenWidth || y >= OffscreenHeight) return {-1, -1, -1};
        const uint8_t* p = &pixels[(static_cast<size_t>(y) * OffscreenWidth + x) * 4];
        return {p[0], p[1], p[2]};
    }
    static Vector3 Centre(const std::vector<Vector3>& points) {
        Vector3 sum;
        for (const Vector3& p : points) sum += p;
        return sum / static_cast<float>(points.size());
    }

    SkinnedMeshPass pass;
    FrameCapture capture;
    CharacterModel model;
    PosedSkeleton pose;
};

const std::array<int, 3> SkinRed = {255, 0, 0}, SkinBlack = {0, 0, 0};

// Within a step of rounding, channel by channel.
::testing::AssertionResult NearColor(const std::array<int, 3>& got, const std::array<int, 3>& want) {
    for (size_t i = 0; i < 3; ++i)
        if (std::abs(got[i] - want[i]) > 2)
            return ::testing::AssertionFailure() << "got " << got[0] << "," << got[1] << "," << got[2] << " for " << want[0]
                                                 << "," << want[1] << "," << want[2];
    return ::testing::AssertionSuccess();
}

struct SkinDrawCase {
    const char* what;
    std::array<uint16_t, 4> joints;
    std::array<float, 4> weights;
    float turn;
    Vector3 shift;
};

TEST_F(SkinnedMeshPassTest, VerticesLandWhereTheReferenceSkinningPutsThem) {
    const SkinDrawCase cases[] = {
        {"on the tip, turned", {1, 0, 0, 0}, {1, 0, 0, 0}, 90, {}},
        {"on the tip, turned and carried", {1, 0, 0, 0}, {1, 0, 0, 0}, 90, {1.5f, 0.2f, 0}},
        {"half root, half tip", {0, 1, 0, 0}, {0.5f, 0.5f, 0, 0}, 90, {}},
        {"weights not summing to one", {0, 1, 0, 0}, {0.25f, 0.25f, 0, 0}, -90, {}},
        {"a joint past the skeleton counts for nothing", {1, 7, 0, 0}, {0.5f, 0.5f, 0, 0}, 90, {}},
        {"on the root, moved", {0, 0, 0, 0}, {1, 0, 0, 0}, 0, {-2, 0, 0}},
    };
    const Vector3 rest(0, 1.8f, 0);
    for (const SkinDrawCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Another file each time, so the pass uploads it afresh.
        model.path = std::string("Fixture ") + c.what;
        model.meshes = {SkinnedMesh{"Body", {SquareAt(rest, c.joints, c.weights, "Skin", Color(1, 0, 0, 1))}}};
        Pose(c.turn, c.shift);
        const Vector3 want = Centre(SkinnedMesh::SkinPositions(model.meshes[0].primitives[0], pose.skin));
        ASSERT_GT((want - rest).Magnitude(), 0.3f) << "the case moves the square";
        std::vector<uint8_t> pixels = Draw();
        EXPECT_TRUE(NearColor(ColorAt(pixels, want), SkinRed));
        EXPECT_TRUE(NearColor(ColorAt(pixels, rest), SkinBlack));
        model.meshes.clear();
        pose = {};
    }
}

// The near face of a thin box and its far face, which turns its back to the camera: only the near
// one shows, as a body seen from behind shows its back and not the inside of its face.
TEST_F(SkinnedMeshPassTest, FacesTurnedAwayAreNotDrawn) {
    SkinnedMesh::Primitive nearFace = SquareAt({0, 1, -0.05f}, {0, 0, 0, 0}, {1, 0, 0, 0}, "Front", Color(1, 0, 0, 1));
    SkinnedMesh::Primitive farFace = SquareAt({0, 1, 0.05f}, {0, 0, 0, 0}, {1, 0, 0, 0}, "Back", Color(0, 0, 1, 1));
    farFace.indices = {0, 1, 2, 0, 2, 3};
    for (Vector3& n : farFace.normals) n = {0, 0, 1};
    model.meshes = {SkinnedMesh{"Box", {nearFace, farFace}}};
    Pose(0);
    EXPECT_TRUE(NearColor(ColorAt(Draw(), {0, 1, 0}), SkinRed));
}

TEST_F(SkinnedMeshPassTest, ATurnedTipCarriesItsSquareAsWorkedByHand) {
    model.meshes = {SkinnedMesh{"Body", {SquareAt({0, 1.4f, 0}, {1, 0, 0, 0}, {1, 0, 0, 0}, "Skin", Color(1, 0, 0, 1))}}};
    // a quarter turn about z at the tip: 0.4 m up the tip points along -x; the node stands 1 m right
    Pose(90);
    std::vector<uint8_t> pixels = Draw(Matrix4x4::TRS({1, 0, 0}, Quaternion::Identity(), Vector3::One()));
    EXPECT_TRUE(NearColor(ColorAt(pixels, {0.6f, 1.0f, 0}), SkinRed));
    EXPECT_TRUE(NearColor(ColorAt(pixels, {1.0f, 1.4f, 0}), SkinBlack));
}

TEST_F(SkinnedMeshPassTest, TheFaceMovesByItsMorphWeightsOnly) {
    SkinnedMesh::Primitive mouth = SquareAt({0, 1.4f, 0}, {1, 0, 0, 0}, {1, 0, 0, 0}, "Mouth", Color(1, 0, 0, 1));
    mouth.morphs = {{"Talk", std::vector<Vector3>(4, Vector3(1, 0, 0))}, {"Blink", std::vector<Vector3>(4, Vector3(0, 1, 0))},
                    {"Frown", std::vector<Vector3>(4, Vector3(-1, 0, 0))}};
    model.meshes = {SkinnedMesh{"Head", {mouth}}};
    struct Case {
        const char* what;
        std::array<float, FaceMorphCount> face;
        Vector3 at;
    } cases[] = {
        {"neutral", {0, 0, 0, 0}, {0, 1.4f, 0}},
        {"talking", {0, 0, 1, 0}, {1, 1.4f, 0}},
        {"half a talk", {0, 0, 0.5f, 0}, {0.5f, 1.4f, 0}},
        {"talking while blinking", {0, 0, 1, 1}, {1, 2.4f, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Pose(0);
        pose.face = c.face;
        std::vector<uint8_t> pixels = Draw();
        EXPECT_TRUE(NearColor(ColorAt(pixels, c.at), SkinRed));
        if (c.at.x != 0 || c.at.y != 1.4f) {
            EXPECT_TRUE(NearColor(ColorAt(pixels, {0, 1.4f, 0}), SkinBlack));
        }
    }
}

TEST_F(SkinnedMeshPassTest, EachPrimitiveTakesItsTint) {
    // Tints go by primitive over all the meshes; a see-through one blends over black.
    model.meshes = {SkinnedMesh{"Body", {SquareAt({-1, 1, 0}, {0, 0, 0, 0}, {1, 0, 0, 0}, "Skin", Color(1, 1, 1, 1)),
                                         SquareAt({0, 1, 0}, {0, 0, 0, 0}, {1, 0, 0, 0}, "Top", Color(1, 1, 1, 1))}},
                    SkinnedMesh{"Head", {SquareAt({1, 1, 0}, {0, 0, 0, 0}, {1, 0, 0, 0}, "Skin", Color(1, 1, 1, 1)),
                                         SquareAt({2, 1, 0}, {0, 0, 0, 0}, {1, 0, 0, 0}, "Lens", Color(0, 1, 0, 1))}}};
    Pose(0);
    pose.tints = {Color(1, 0.5f, 0, 1), Color(0, 0, 1, 1), Color(1, 0.5f, 0, 1), Color(1, 1, 1, 0.5f)};
    std::vector<uint8_t> pixels = Draw();
    EXPECT_TRUE(NearColor(ColorAt(pixels, {-1, 1, 0}), (std::array<int, 3>{255, 128, 0})));
    EXPECT_TRUE(NearColor(ColorAt(pixels, {1, 1, 0}), (std::array<int, 3>{255, 128, 0})));
    EXPECT_TRUE(NearColor(ColorAt(pixels, {0, 1, 0}), (std::array<int, 3>{0, 0, 255})));
    const std::array<int, 3> lens = ColorAt(pixels, {2, 1, 0});
    EXPECT_NEAR(lens[1], 128, 2) << "half green over black";
    pose.tints.clear();
    EXPECT_TRUE(NearColor(ColorAt(Draw(), {0, 1, 0}), (std::array<int, 3>{255, 255, 255}))) << "no tints: as authored";
}

TEST_F(SkinnedMeshPassTest, AnAttachmentHangsAtItsSocketJointTimesItsOffset) {
    model.meshes = {SkinnedMesh{"Body", {SquareAt({0, 0.5f, 0}, {0, 0, 0, 0}, {1, 0, 0, 0}, "Skin", Color(1, 0, 0, 1))}}};
    CharacterModel glasses;
    glasses.path = "Glasses.glb";
    SkinnedMesh::Primitive frame = SquareAt({0, 0, 0}, {}, {}, "Frame", Color(0, 0, 1, 1));
    frame.joints.clear();
    frame.weights.clear();
    glasses.meshes = {SkinnedMesh{"Glasses", {frame}}};
    Pose(90, {0.5f, 0, 0});
    pose.attachments = {{&glasses, 1, Matrix4x4::TRS({0, 0.5f, 0}, Quaternion::Identity(), Vector3::One()), Color(0, 1, 1, 1)}};
    std::vector<uint8_t> pixels = Draw();
    // the tip stands at (0.5, 1) turned a quarter, so half a metre up it is (0, 1); the tint leaves blue
    EXPECT_TRUE(NearColor(ColorAt(pixels, {0, 1, 0}), (std::array<int, 3>{0, 0, 255})));
    EXPECT_TRUE(NearColor(ColorAt(pixels, {0.5f, 1.5f, 0}), SkinBlack));
    EXPECT_EQ(pass.ModelsUploaded(), 2);
    Draw();
    EXPECT_EQ(pass.ModelsUploaded(), 2) << "each model is uploaded once";
}
TEST_F(SkinnedMeshPassTest, ASkeletonPastTheJointsTheShaderHoldsIsNamedOnce) {
    model.path = "models/Centipede.glb";
    model.skeleton.joints.resize(SkinnedMeshPass::MaxJoints + 1);
    model.meshes = {SkinnedMesh{"Body", {SquareAt({0, 1, 0}, {0, 0, 0, 0}, {1, 0, 0, 0}, "Skin", Color(1, 0, 0, 1))}}};
    pose.model = &model;
    pose.skin.assign(model.skeleton.joints.size(), Matrix4x4::Identity());
    ::testing::internal::CaptureStderr();
    const std::vector<uint8_t> pixels = Draw();
    Draw();
    const std::string said = ::testing::internal::GetCapturedStderr();
    const std::string line = "renderer: models/Centipede.glb has 65 joints";
    EXPECT_NE(said.find(line), std::string::npos) << said;
    EXPECT_EQ(said.find(line), said.rfind(line)) << "once, not every frame";
    EXPECT_TRUE(NearColor(ColorAt(pixels, {0, 1, 0}), SkinRed)) << "the rest is drawn";
}
}  // namespace
#endif

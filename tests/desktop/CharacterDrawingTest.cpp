// Characters as the renderer draws them: the model their animator poses, skinned, with a soft
// shadow on the floor under each, a cast shadow under a shadow-casting light, and dust under
// running feet; an animator without a model draws nothing of its own.
#ifdef RECESS_HAS_DESKTOP
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "desktop/OffscreenRendererTest.h"
#include "platform/anim/Animator.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneNode.h"

namespace fs = std::filesystem;

namespace {
constexpr const char* KidController = R"({"assets": [
  {"id": "Kid", "type": "AnimatorController", "defaultState": "Idle",
   "states": [{"name": "Idle", "length": 2.0, "loop": true}, {"name": "Cheer", "length": 1.5, "loop": true}]}]})";

// CAMERA, the kid's ANIMATOR fields and LIGHT filled in per test; a grey floor whose top is at 0.
constexpr const char* KidOnAFloor = R"({"nodes": [
  {"name": "Main Camera", CAMERA},
  {"name": "Floor", "position": [0, -0.5, 0], "scale": [30, 1, 30],
   "components": [{"type": "ShapeRenderer", "color": "#B0B0B0"}]},
  {"name": "Kid", "rotation": [0, 180, 0], "components": [{"type": "Animator", "controller": "Kid"ANIMATOR}]}
  LIGHT
]})";

const std::string FromAbove = R"("position": [0, 8, 0], "rotation": [90, 0, 0])";
// 2.5 m in front of the kid, at the height of its waist.
const std::string FromTheFront = R"("position": [0, 0.9, -2.5])";
const std::string Student = R"(, "model": "models/Student0.glb")";

class CharacterDrawingTest : public OffscreenRendererTest {
public:
    void DrawOnce() { Draw(); }

protected:
    void Start(const std::string& camera, const std::string& animator, const std::string& light = "") {
        fs::create_directories(engine.ContentFolder() / "models");
        fs::copy_file(fs::path(RECESS_TEST_CONTENT) / "models/Student0.glb", engine.ContentFolder() / "models/Student0.glb",
                      fs::copy_options::overwrite_existing);
        std::string scene = KidOnAFloor;
        scene.replace(scene.find("CAMERA"), 6, camera);
        scene.replace(scene.find("ANIMATOR"), 8, animator);
        scene.replace(scene.find("LIGHT"), 5, light);
        engine.WriteContent("scenes/Room.json", scene);
        engine.WriteContent("assets/kid.json", KidController);
        ASSERT_TRUE(engine.Start());
        engine.Frames(2);
    }
    // Pixels above `row` (rows from the top, all above the horizon) unlike the background.
    static int CharacterAbove(const std::vector<uint8_t>& pixels, int row) {
        const uint8_t* sky = At(pixels, 0, 0);
        int count = 0;
        for (int y = 0; y < row; ++y) {
            for (int x = 0; x < OffscreenWidth; ++x) {
                const uint8_t* p = At(pixels, x, y);
                count += std::abs(p[0] - sky[0]) + std::abs(p[1] - sky[1]) + std::abs(p[2] - sky[2]) > 60;
            }
        }
        return count;
    }
};
}  // namespace

TEST_F(CharacterDrawingTest, ACharacterCastsASoftShadowOnTheFloorUnderIt) {
    Start(FromAbove, Student);
    std::vector<uint8_t> pixels = Draw();
    EXPECT_EQ(renderer.CharactersDrawn(), 1);
    EXPECT_EQ(renderer.ShadowsDrawn(), 1);
    EXPECT_EQ(renderer.ShapesDrawn(), 1) << "the character and its shadow are not shapes of the scene";
    // Beside the feet (the body hides the middle), darker than the bare floor further out.
    const int near = Brightness(pixels, OffscreenWidth / 2 + 4, OffscreenHeight / 2 + 4), away = Brightness(pixels, 20, 20);
    EXPECT_LT(near, away - 30);
}

TEST_F(CharacterDrawingTest, AnAnimatorWithoutAModelDrawsNothingOfItsOwn) {
    Start(FromAbove, "");
    std::vector<uint8_t> pixels = Draw();
    EXPECT_EQ(renderer.CharactersDrawn(), 0);
    EXPECT_EQ(renderer.ShadowsDrawn(), 0);
    EXPECT_EQ(Brightness(pixels, OffscreenWidth / 2, OffscreenHeight / 2), Brightness(pixels, 20, 20));
}

// 2.5 m away with a 60° view, a metre is about 62 rows: the top of the head (1.38 m) is near row 60.
TEST_F(CharacterDrawingTest, ACheerRaisesTheArmsOverTheHeadInThePicture) {
    Start(FromTheFront, Student);
    ASSERT_GT(CharacterAbove(Draw(), 90), 300) << "the character is drawn";
    EXPECT_LT(CharacterAbove(Draw(), 56), 5) << "standing, nothing is above the head";
    engine->Scenes().FindNode("Kid")->GetComponent<Animator>()->Play("Cheer");
    engine.Frames(30);
    EXPECT_GT(CharacterAbove(Draw(), 56), 20) << "cheering, the arms are up";
}

// The drawing places the skin where SkinnedMesh::SkinPositions does (SkinnedMeshPassTest), so the
// feet stand where the lowest skinned vertex is.
TEST_F(CharacterDrawingTest, TheFeetStandOnTheFloorWhereTheCharacterIs) {
    Start(FromTheFront, Student);
    const Animator& animator = *engine->Scenes().FindNode("Kid")->GetComponent<Animator>();
    ASSERT_NE(animator.Pose().model, nullptr);
    float lowest = 1e9f;
    for (const SkinnedMesh& mesh : animator.Pose().model->meshes)
        for (const SkinnedMesh::Primitive& primitive : mesh.primitives)
            for (const Vector3& v : SkinnedMesh::SkinPositions(primitive, animator.Pose().skin)) lowest = std::min(lowest, v.y);
    EXPECT_NEAR(lowest, 0.0f, 0.02f) << "the soles at the animator's node, the floor's top";
}

// A light shining along +x at 45° down lays the standing kid's shadow on the floor to its +x side:
// in a room, and in a yard whose far post widens the shadow map's texels past the coarse bodies' cells.
struct ShadowYard {
    const char* name;
    std::string extra;
};
class CharacterShadowCases : public CharacterDrawingTest, public ::testing::WithParamInterface<ShadowYard> {};

TEST_P(CharacterShadowCases, UnderAShadowCastingLightTheCharacterShadesTheFloorBesideIt) {
    Start(FromAbove, Student, R"(, {"name": "Sun", "rotation": [45, 90, 0], "components": [{"type": "Light"}]})" + GetParam().extra);
    std::vector<uint8_t> pixels = Draw();
    EXPECT_GT(renderer.ShadowCastersDrawn(), 0);
    // About a metre out along +x (13 pixels a metre from 8 m up), against the same distance along -x.
    const int shaded = Brightness(pixels, OffscreenWidth / 2 + 12, OffscreenHeight / 2);
    const int open = Brightness(pixels, OffscreenWidth / 2 - 12, OffscreenHeight / 2);
    EXPECT_LT(shaded, open - 40);
    renderer.SetCastShadows(false);
    pixels = Draw();
    EXPECT_NEAR(Brightness(pixels, OffscreenWidth / 2 + 12, OffscreenHeight / 2),
                Brightness(pixels, OffscreenWidth / 2 - 12, OffscreenHeight / 2), 6);
}

INSTANTIATE_TEST_SUITE_P(
    Places, CharacterShadowCases,
    ::testing::Values(ShadowYard{"Room", ""},
                      ShadowYard{"WideYard", R"(, {"name": "FarPost", "position": [60, 0.5, 60], "components": [{"type": "ShapeRenderer"}]})"}),
    [](const auto& info) { return std::string(info.param.name); });

namespace {
// Moves the kid along x at `speed` m/s for `seconds`, drawing every frame; the most dust puffs seen.
int MostPuffs(CharacterDrawingTest& test, TestEngine& engine, Renderer& renderer, float speed, double seconds) {
    SceneNode* kid = engine->Scenes().FindNode("Kid");
    int most = 0;
    for (int frame = 0; frame < static_cast<int>(seconds * 60); ++frame) {
        kid->SetPosition(kid->Position() + Vector3(speed / 60.0f, 0, 0));
        engine.Frames(1);
        test.DrawOnce();
        most = std::max(most, renderer.DustPuffsDrawn());
    }
    return most;
}
}  // namespace

TEST_F(CharacterDrawingTest, RunningFeetKickUpDustThatSettles) {
    Start(FromAbove, Student);
    EXPECT_EQ(MostPuffs(*this, engine, renderer, 1.2f, 1.5), 0) << "a walk raises no dust";
    EXPECT_GE(MostPuffs(*this, engine, renderer, 6.0f, 1.5), 2) << "a run leaves a puff at its footfalls";
    MostPuffs(*this, engine, renderer, 0.0f, 1.0);
    EXPECT_EQ(renderer.DustPuffsDrawn(), 0) << "standing still, the dust has settled";
}
#endif

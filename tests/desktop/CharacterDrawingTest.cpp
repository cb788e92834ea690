// Characters as the renderer draws them: a soft shadow on the floor under each, dust under running
// feet, and parts that move with the body's motion while the scene's nodes stay where the game put
// them.
#ifdef RECESS_HAS_DESKTOP
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "app/desktop/FrameCapture.h"
#include "app/desktop/Renderer.h"
#include "desktop/OffscreenRendererTest.h"
#include "desktop/OffscreenWindow.h"
#include "platform/anim/Animator.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneNode.h"
#include "support/TestEngine.h"

namespace {
class CharacterDrawingTest : public OffscreenRendererTest {
public:
    void DrawOnce() { Draw(); }

protected:
    int RedAbove(int row) {
        std::vector<uint8_t> pixels = Draw();
        int count = 0;
        for (int y = 0; y < row; ++y) {
            for (int x = 0; x < OffscreenWidth; ++x) {
                const uint8_t* p = At(pixels, x, y);
                count += p[0] > 100 && p[0] > p[1] * 2 && p[0] > p[2] * 2;
            }
        }
        return count;
    }
};

// Seen from straight above: a grey floor, a body with no shapes of its own standing at the centre.
constexpr const char* FloorAndBody = R"({"nodes": [
  {"name": "Main Camera", "position": [0, 8, 0], "rotation": [90, 0, 0]},
  {"name": "Floor", "position": [0, -0.5, 0], "scale": [20, 1, 20],
   "components": [{"type": "ShapeRenderer", "color": "#B0B0B0"}]},
  {"name": "Kid", "active": ACTIVE, "components": [{"type": "Animator"}], "children": [{"name": "Hips", "position": [0, 0.95, 0]}]}
]})";

std::string DrawingScene(bool kid) {
    std::string text = FloorAndBody;
    text.replace(text.find("ACTIVE"), 6, kid ? "true" : "false");
    return text;
}
}  // namespace

TEST_F(CharacterDrawingTest, ABodyCastsASoftShadowOnTheFloorUnderIt) {
    engine.WriteContent("scenes/Room.json", DrawingScene(true));
    ASSERT_TRUE(engine.Start());
    std::vector<uint8_t> pixels = Draw();
    const int under = Brightness(pixels, OffscreenWidth / 2, OffscreenHeight / 2), away = Brightness(pixels, 20, 20);
    EXPECT_LT(under, away - 60) << "dark under the body";
    // Soft: half a metre out, lighter than the middle but still darker than the bare floor.
    const int edge = Brightness(pixels, OffscreenWidth / 2 + 7, OffscreenHeight / 2);
    EXPECT_GT(edge, under);
    EXPECT_LT(edge, away);
    EXPECT_EQ(renderer.ShadowsDrawn(), 1);
    EXPECT_EQ(renderer.ShapesDrawn(), 1) << "the shadow is not a shape of the scene";
}

TEST_F(CharacterDrawingTest, NoBodyNoShadow) {
    engine.WriteContent("scenes/Room.json", DrawingScene(false));
    ASSERT_TRUE(engine.Start());
    std::vector<uint8_t> pixels = Draw();
    EXPECT_EQ(Brightness(pixels, OffscreenWidth / 2, OffscreenHeight / 2), Brightness(pixels, 20, 20));
    EXPECT_EQ(renderer.ShadowsDrawn(), 0);
}

// A body facing the camera with a red arm hanging from its shoulder, 1.4 m up: a cheer raises it
// over the shoulder in the picture, while the arm's node stays where the scene has it.
TEST_F(CharacterDrawingTest, ACheerRaisesTheArmInThePictureOnly) {
    engine.WriteContent("assets/kid.json", R"({"assets": [
      {"id": "Kid", "type": "AnimatorController", "defaultState": "Idle",
       "states": [{"name": "Idle", "length": 2.0, "loop": true}, {"name": "Happy", "length": 1.5}]}]})");
    engine.WriteContent("scenes/Room.json", R"({"nodes": [
      {"name": "Main Camera", "position": [0, 1.2, -4]},
      {"name": "Kid", "rotation": [0, 180, 0], "components": [{"type": "Animator", "controller": "Kid"}], "children": [
        {"name": "Hips", "position": [0, 0.95, 0], "children": [
          {"name": "Spine", "position": [0, 0.2, 0], "children": [
            {"name": "LeftArm", "position": [-0.3, 0.25, 0], "children": [
              {"name": "Sleeve", "position": [0, -0.3, 0], "scale": [0.12, 0.6, 0.12],
               "components": [{"type": "ShapeRenderer", "color": "#E02020"}]}]}]}]}]}
    ]})");
    ASSERT_TRUE(engine.Start());
    engine.Frames(2);
    SceneNode* arm = engine->Scenes().FindNode("LeftArm");
    ASSERT_NE(arm, nullptr);
    const Vector3 shoulder = arm->Position();
    // 4 m away with a 60° view, the shoulder is 0.2 m over the centre: about row 82 of 180.
    EXPECT_EQ(RedAbove(78), 0) << "standing, the arm hangs below the shoulder";
    engine->Scenes().FindNode("Kid")->GetComponent<Animator>()->Play("Happy");
    engine.Frames(10);
    EXPECT_GT(RedAbove(78), 30) << "cheering, the arm is up";
    EXPECT_EQ(arm->Position(), shoulder);
    EXPECT_EQ(engine->Scenes().FindNode("Sleeve")->Position(), shoulder + Vector3(0, -0.3f, 0));
}
#endif

#ifdef RECESS_HAS_DESKTOP
namespace {
// Moves the body along x at `speed` m/s for `seconds`, drawing every frame; the most dust puffs seen.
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
    engine.WriteContent("scenes/Room.json", DrawingScene(true));
    ASSERT_TRUE(engine.Start());
    EXPECT_EQ(MostPuffs(*this, engine, renderer, 1.2f, 1.5), 0) << "a walk raises no dust";
    EXPECT_GE(MostPuffs(*this, engine, renderer, 6.0f, 1.5), 2) << "a run leaves a puff at its footfalls";
    MostPuffs(*this, engine, renderer, 0.0f, 1.0);
    EXPECT_EQ(renderer.DustPuffsDrawn(), 0) << "standing still, the dust has settled";
}
#endif

/*
 * Checks how a character's choices reach its animated model: hair and glasses as models attached
 * to joints, the dress as a tint on the clothes' material. Each test spawns a body in the bundled
 * game, runs a frame and reads the animator, then changes an item and runs another frame before
 * reading again. Hung and TopTint reduce the animator's state to plain values that can be
 * compared.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/EventManager.h"
#include "core/GamePrefsHandler.h"
#include "platform/anim/Animator.h"
#include "platform/content/ContentLibrary.h"
#include "platform/render/Texture.h"
#include "player/PlayerCustomization.h"
#include "player/WardrobeFixture.h"

namespace {
using P = GamePrefsHandler;

// Gives one "model path at joint name" entry per attachment in the pose's order, so comparing
// lists also checks that hair comes before glasses. The joint number indexes the model's own
// skeleton, so the animator must have a model.
std::vector<std::string> Hung(const Animator& animator) {
    std::vector<std::string> hung;
    const Skeleton& skeleton = animator.Model()->skeleton;
    for (const PosedSkeleton::Attachment& a : animator.Pose().attachments)
        hung.push_back(a.model->path + " at " + skeleton.joints[static_cast<size_t>(a.joint)].name);
    return hung;
}

// The three bodies use different models but must offer the same joint names, HeadTop and Eyes.
TEST(WornAttachments, EveryBodyWearsTheChosenHairAndGlassesAtItsSockets) {
    for (int body = 0; body < 3; ++body) {
        SCOPED_TRACE(body);
        TestEngine engine{TestEngine::Options{.bundledContent = true}};
        ASSERT_TRUE(engine.Start());
        ASSERT_TRUE(menutest::ReachMainMenu(engine));
        GamePlayUIManager* screens = menutest::AddGameplayRegistry(engine, {"HUD"}, {"TryPopUp"});
        ASSERT_NE(screens, nullptr);
        P::UnlockPlayerHair(3);
        P::SetPlayerHairNo(3);
        P::UnlockPlayerGlasses(1);
        P::SetPlayerGlassesNo(1);
        SceneNode* node = engine->Content().Instantiate("Players/Body" + std::to_string(body), nullptr);
        ASSERT_NE(node, nullptr);
        node->SetActive(true);
        engine.Frames(1);
        Animator* animator = node->GetComponent<Animator>();
        ASSERT_NE(animator, nullptr);
        ASSERT_NE(animator->Model(), nullptr);
        EXPECT_EQ(animator->Model()->path, "models/Student" + std::to_string(body) + ".glb");
        EXPECT_EQ(Hung(*animator), (std::vector<std::string>{"models/Hair3.glb at HeadTop", "models/Glasses1.glb at Eyes"}));
        // a hair tried on in a level takes the place of the worn one
        screens->ItemIndexNumber = 5;
        EventManager::OnInGameHairsRewardEvent.Raise();
        engine.Frames(1);
        EXPECT_EQ(Hung(*animator), (std::vector<std::string>{"models/Hair5.glb at HeadTop", "models/Glasses1.glb at Eyes"}));
        EXPECT_TRUE(engine.Errors().empty());
    }
}

// Returns the first tint for the material Top. Without one it returns -1 in each channel, outside
// the 0 to 1 range, so it cannot be mistaken for a dress colour.
Color TopTint(const Animator& animator) {
    for (const MaterialTint& tint : animator.tints)
        if (tint.material == "Top") return tint.color;
    return Color{-1, -1, -1, -1};
}

TEST(WornAttachments, TheClothesTakeTheDressColourAndFollowANewDress) {
    TestEngine engine{TestEngine::Options{.bundledContent = true}};
    ASSERT_TRUE(engine.Start());
    ASSERT_TRUE(menutest::ReachMainMenu(engine));
    P::SetCurrentPlayerNo(0);
    SceneNode* node = engine->Content().Instantiate("Players/Body0", nullptr);
    ASSERT_NE(node, nullptr);
    node->SetActive(true);
    engine.Frames(1);
    Animator* animator = node->GetComponent<Animator>();
    auto* orange = engine->Content().Asset<Texture>("Dress2");
    ASSERT_NE(orange, nullptr);
    // The hex channels are scaled to the range 0 to 1: 0xE8 is 232, and 232 / 255 is about 0.91.
    EXPECT_EQ(TopTint(*animator), (Color{0xE8 / 255.0f, 0x45 / 255.0f, 0x2C / 255.0f, 1}));  // Dress0's stripes
    node->GetComponent<PlayerCustomization>()->ApplyNewClothes(orange);
    engine.Frames(1);
    // The clothes take the first entry of the texture's colour list.
    EXPECT_EQ(TopTint(*animator), orange->colors.front());
    // drawn: the clothes' primitives show it over their own colour
    const PosedSkeleton& pose = animator->Pose();
    // The pose keeps its tints in one flat list, one per primitive across all meshes in order, so
    // the counter runs on from mesh to mesh.
    size_t primitive = 0;
    for (const SkinnedMesh& mesh : animator->Model()->meshes)
        for (const SkinnedMesh::Primitive& p : mesh.primitives) {
            ASSERT_LT(primitive, pose.tints.size());
            const Color& by = pose.tints[primitive++];
            if (p.material == "Top") {
                // The drawn colour is base times tint, so the tint has to make up for the base: a
                // base of 0.5 needs a tint of 0.8 to show 0.4.
                EXPECT_NEAR(p.baseColor.r * by.r, orange->colors.front().r, 1e-4f);
                EXPECT_NEAR(p.baseColor.b * by.b, orange->colors.front().b, 1e-4f);
            } else {
                // White multiplies by 1, so primitives of other materials keep their own colour.
                EXPECT_EQ(by, Color::White()) << p.material;
            }
        }
}

}  // namespace

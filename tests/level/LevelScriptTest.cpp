/*
 * Enters a small written level through the game's own flow and checks what the level's script
 * calls do, both at the moment of the call and after their delays. The fixture enters level 2 and
 * confirms its opening screen before it reads currentLevel. The tests then act through `level` or
 * the manager and step the engine to just before and just after a deadline, so a delay that is too
 * short or too long fails.
 */
#include "level/LevelBasedParams.h"

#include <gtest/gtest.h>

#include "core/GameManager.h"
#include "level/GameplayWorld.h"
#include "platform/engine/Engine.h"

namespace {
using P = GamePrefsHandler;

class LevelScript : public ::testing::Test {
protected:
    void SetUp() override {
        // Lamp and Chair end up under PlayArea and the two cut scenes directly under the level, as
        // the paths given to Node show. Lamp and both scenes start inactive so that switching them
        // on can be observed.
        world.WriteLevel(2, gameplay_world::Level(R"({"name": "Lamp", "active": false}, {"name": "Chair"})", "",
                                                  R"({"name": "WinnerScene", "active": false}, {"name": "OtherScene", "active": false}, )"));
        // A fatal failure here makes googletest skip the test body, so no test runs with `level`
        // still null.
        ASSERT_TRUE(world.Enter(0, 2));
        world.Screens().OkBtnClicked(nullptr);
        world.engine.Frames(1);
        level = world.Manager().currentLevel.Get();
    }
    SceneNode* Node(const char* path) { return level->Node().Find(path); }
    GameplayWorld world;
    LevelBasedParams* level = nullptr;
};

TEST_F(LevelScript, EnableAndDisableObjectWaitOneSecond) {
    level->EnableObject(Node("PlayArea/Lamp"));
    level->DisableObject(Node("PlayArea/Chair"));
    // 0.9 s and then 1.1 s in total bracket the one-second wait from both sides.
    world.engine.Seconds(0.9);
    EXPECT_FALSE(Node("PlayArea/Lamp")->ActiveSelf());
    EXPECT_TRUE(Node("PlayArea/Chair")->ActiveSelf());
    world.engine.Seconds(0.2);
    EXPECT_TRUE(Node("PlayArea/Lamp")->ActiveSelf());
    EXPECT_FALSE(Node("PlayArea/Chair")->ActiveSelf());
}

TEST_F(LevelScript, CutSceneSwitchAfterTheFadeOrAtOnce) {
    level->StartCutScene(Node("WinnerScene"));
    EXPECT_EQ(level->RememberedCutScene(), Node("WinnerScene"));
    world.engine.Seconds(0.9);
    EXPECT_FALSE(Node("WinnerScene")->ActiveSelf());
    EXPECT_TRUE(level->playArea->ActiveSelf());
    world.engine.Seconds(0.2);
    EXPECT_TRUE(Node("WinnerScene")->ActiveSelf());
    EXPECT_FALSE(level->playArea->ActiveSelf());
    // The player, its camera and the HUD are checked one frame after the play area goes off, not
    // in the same step.
    world.engine.Frames(1);
    EXPECT_FALSE(world.Manager().currentPlayer->Node().ActiveSelf());
    EXPECT_FALSE(world.Manager().playerCamera->Node().ActiveSelf());
    EXPECT_FALSE(world.MenuActive("HUD"));

    // The direct variant skips the wait and leaves the remembered scene as StartCutScene set it.
    level->StartCutSceneWithoutDelay(Node("OtherScene"));
    EXPECT_TRUE(Node("OtherScene")->ActiveSelf());
    EXPECT_EQ(level->RememberedCutScene(), Node("WinnerScene"));
}

TEST_F(LevelScript, OpenSceneSavesTheSwitchAndLoadsTheLocationTwoSecondsLater) {
    level->OpenScene("MainMenu");
    // The flag is stored at the call, so it is already in place when the next scene loads.
    EXPECT_TRUE(P::GetBool("SceneChangerTask"));
    world.engine.Seconds(1.9);
    EXPECT_EQ(world.engine->Scenes().ActiveSceneName(), "ClassRoom");
    world.engine.Seconds(0.2);
    EXPECT_EQ(world.engine->Scenes().ActiveSceneName(), "MainMenu");
}

TEST_F(LevelScript, TriedOutfitOfAnotherModelSwapsThePlayerAfterAMoment) {
    PlayerController* old = world.Manager().currentPlayer.Get();
    old->Node().SetPosition(Vector3(1, 0, 1));
    world.Manager().CheckPlayerModelCorrect(4);
    EXPECT_TRUE(GameManager::Instance->ClothesTryReward.active);
    EXPECT_EQ(GameManager::Instance->ClothesTryReward.index, 4);
    // Outfit 4 is recorded at once, but the swap lands between 0.25 s and 0.35 s. The old player
    // is deactivated and can still be read afterwards, while the new one takes over its place at
    // (1, 0, 1).
    world.engine.Seconds(0.25);
    EXPECT_EQ(world.Manager().currentPlayer.Get(), old);
    world.engine.Seconds(0.1);
    PlayerController* swapped = world.Manager().currentPlayer.Get();
    ASSERT_NE(swapped, old);
    EXPECT_FALSE(old->Node().ActiveSelf());
    EXPECT_TRUE(swapped->Node().ActiveSelf());
    EXPECT_EQ(GameManager::Instance->CurrentPlayerNumber, 1);
    EXPECT_LT((swapped->Node().Position() - Vector3(1, 0, 1)).Magnitude(), 1e-4f);

    // An outfit of the model in play keeps the player.
    world.Manager().CheckPlayerModelCorrect(5);
    world.engine.Seconds(0.7);
    EXPECT_EQ(world.Manager().currentPlayer.Get(), swapped);
}

TEST_F(LevelScript, PlayerVerbsReachTheCurrentPlayer) {
    PlayerController* player = world.Manager().currentPlayer.Get();
    level->StopMovement(true);
    EXPECT_TRUE(player->IsMovementStopped());
    Node("PlayArea/Chair")->SetPosition(Vector3(2, 0, 3));
    Node("PlayArea/Chair")->SetEulerAngles(Vector3(0, 45, 0));
    level->SetPositionToAnimate(Node("PlayArea/Chair"));
    // After three frames the player is still more than 0.1 away, so the move is gradual. Within
    // the next second it takes on the chair's position and its 45 degree yaw.
    world.engine.Frames(3);
    EXPECT_GT((player->Node().Position() - Vector3(2, 0, 3)).Magnitude(), 0.1f);
    world.engine.Seconds(1.0);
    EXPECT_LT((player->Node().Position() - Vector3(2, 0, 3)).Magnitude(), 1e-3f);
    EXPECT_NEAR(player->Node().EulerAngles().y, 45.0f, 0.1f);
    world.Manager().EnablePlayer();
    EXPECT_FALSE(player->IsMovementStopped());
}

}  // namespace

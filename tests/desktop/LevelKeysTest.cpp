// The window's keys in a level of the bundled game: Escape pauses, Shift sprints.
#ifdef RECESS_HAS_DESKTOP
#include <gtest/gtest.h>

#include "app/desktop/DesktopControls.h"
#include "level/GamePlayManager.h"
#include "platform/scene/SceneManager.h"
#include "platform/store/PrefsStore.h"
#include "platform/kit/ThirdPersonController.h"
#include "platform/ui/UiInput.h"
#include "player/PlayerController.h"
#include "support/TestEngine.h"
#include "ui/SharedUI.h"

namespace {

// Walks the real menus to a running level, then sends keys through DesktopControls and reads the
// outcome from the game's own singletons.
class LevelKeysTest : public ::testing::Test {
protected:
    // Chapter 1, level 1 from its objective screen to the HUD, without the opening cut-scene or the tutorial.
    void SetUp() override {
        ASSERT_TRUE(engine.Start());
        // Set before any menu button is tapped, so both flags are in place by the time the level
        // opens.
        engine->Prefs().SetInt("StartingCutScene", 1);
        engine->Prefs().SetInt("Tutorial", 1);
        engine.Seconds(3.5);
        ASSERT_TRUE(SharedUI::Instance && SharedUI::Instance->GetActiveMenu("MainMenu"));
        // Each button leads to the next, so the order matters; Tap runs a frame after each.
        for (const char* button : {"Chapter 1", "Play", "Render"}) Tap(button);
        engine.Seconds(5);
        Tap("OK");
        engine.Frames(2);
        ASSERT_TRUE(SharedUI::Instance->GetActiveMenu("HUD"));
    }

    void Tap(const char* name) {
        SceneNode* node = engine->Scenes().FindNode(name);
        // A failure here leaves only Tap, before the null node is used; SetUp itself runs on to
        // its next check.
        ASSERT_NE(node, nullptr) << name;
        UiInput::Of(*engine).Tap(*node);
        engine.Frames(1);
    }

    // Down and up each get a frame of their own, so the game runs once with the key held and once
    // after its release.
    void Press(DesktopKey key) {
        controls.Key(key, true);
        engine.Frames(1);
        controls.Key(key, false);
        engine.Frames(1);
    }

    // Must stay above `controls`, which is built from it and destroyed before it.
    TestEngine engine{TestEngine::Options{.bundledContent = true}};
    DesktopControls controls{*engine};
};

TEST_F(LevelKeysTest, EscapeOpensThePauseScreenAndAgainResumes) {
    Press(DesktopKey::Back);
    EXPECT_TRUE(SharedUI::Instance->GetActiveMenu("Pause"));
    EXPECT_TRUE(GamePlayManager::Instance->gamePauseFlag);
    Press(DesktopKey::Back);
    EXPECT_FALSE(SharedUI::Instance->GetActiveMenu("Pause"));
    EXPECT_TRUE(SharedUI::Instance->GetActiveMenu("HUD"));
    EXPECT_TRUE(GamePlayManager::Instance->IsGameReadyToPlay());
    // Resuming must also leave game time running at normal speed.
    EXPECT_EQ(engine->GetClock().TimeScale(), 1.0f);
}

TEST_F(LevelKeysTest, ShiftRunsWhileHeldAndWalksWhenLetGo) {
    PlayerController* player = GamePlayManager::Instance->currentPlayer.Get();
    ASSERT_TRUE(player && player->tpsController);
    // Uses Key rather than Press, which would let go again before the check.
    controls.Key(DesktopKey::Sprint, true);
    engine.Frames(2);
    EXPECT_TRUE(player->tpsController->isSprinting);
    controls.Key(DesktopKey::Sprint, false);
    engine.Frames(2);
    EXPECT_FALSE(player->tpsController->isSprinting);
}

}  // namespace
#endif

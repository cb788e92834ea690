/*
 * Follows a launch of the bundled content from the first frame to the main menu and through to the
 * engine's destruction. The tests look at what start-up writes to the preferences, what it leaves
 * alone, when the loading screen hands over, and whether the manager singletons survive the scene
 * change and end with their engine. Earlier progress is imitated by setting preferences before
 * Start(), since start-up reads and changes them.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "core/EventManager.h"
#include "core/GameManager.h"
#include "platform/scene/SceneManager.h"
#include "platform/sdk/GameAnalytics.h"
#include "platform/store/PrefsStore.h"
#include "services/FirebaseManager.h"
#include "services/PushNotification.h"
#include "support/TestEngine.h"

namespace {

TEST(StartUp, WritesOnlyTheLaunchDefaults) {
    TestEngine engine(TestEngine::Options{.bundledContent = true});
    ASSERT_TRUE(engine.Start());
    engine.Frames(1);
    // Vectors compare in order, so the keys are listed as the store returns them, with capitals
    // before small letters. An extra key fails the test as surely as a missing one.
    std::vector<std::pair<std::string, PrefValue>> expected = {
        {"NotificationCount", 1}, {"SceneChangerTask", 0}, {"currentPlayerNo0", 1}, {"playerHairNo0", 1}};
    EXPECT_EQ(engine->Prefs().All(), expected);
    EXPECT_EQ(engine->GetClock().TargetFrameRate(), 60);
    EXPECT_TRUE(engine->GameAnalyticsService().IsInitialized());
    EXPECT_TRUE(engine.Errors().empty()) << engine.Errors().front();
}

TEST(StartUp, KeepsSavedProgressAndClearsTheSceneSwitchFlag) {
    TestEngine engine(TestEngine::Options{.bundledContent = true});
    engine->Prefs().SetInt("SceneChangerTask", 1);
    engine->Prefs().SetInt("currentPlayerNo", 4);
    ASSERT_TRUE(engine.Start());
    EXPECT_EQ(engine->Prefs().GetInt("SceneChangerTask", -1), 0);
    EXPECT_EQ(engine->Prefs().GetInt("currentPlayerNo", -1), 4);
    // Outfit 0 is unlocked at launch even when another outfit, here 4, is the saved selection.
    EXPECT_EQ(engine->Prefs().GetInt("currentPlayerNo0", -1), 1);
    const GameManager& manager = *GameManager::Instance;
    for (const TryReward* pair : {&manager.GlassesTryReward, &manager.HairsTryReward, &manager.ClothesTryReward}) {
        EXPECT_FALSE(pair->active);
        EXPECT_EQ(pair->index, 0);
    }
}

// The navigator's loading screen loads the menu 2 s in, before the splash's own 3 s hand-over.
TEST(StartUp, LoadingScreenHandsOverToTheMenuAfterTwoSeconds) {
    TestEngine engine(TestEngine::Options{.bundledContent = true});
    ASSERT_TRUE(engine.Start());
    // The checks at 1.9 s and 2.1 s enclose the hand-over at 2 s.
    engine.Seconds(1.9);
    EXPECT_EQ(engine->Scenes().ActiveSceneIndex(), 0);
    EXPECT_EQ(engine->Scenes().ActiveSceneName(), "MySplash");
    engine.Seconds(0.2);
    EXPECT_EQ(engine->Scenes().ActiveSceneIndex(), 1);
    EXPECT_EQ(engine->Scenes().ActiveSceneName(), "MainMenu");
    // One load for the splash scene and one for the menu.
    EXPECT_EQ(engine->Scenes().LoadCount(), 2);

    // The managers came along, each once.
    ASSERT_NE(GameManager::Instance, nullptr);
    ASSERT_NE(EventManager::Instance, nullptr);
    ASSERT_NE(FirebaseManager::Instance, nullptr);
    ASSERT_NE(PushNotification::Instance, nullptr);
    // Comparing addresses shows that the node in the menu scene is the original manager, not a
    // second one created by the load.
    EXPECT_EQ(engine->Scenes().FindNode("/Managers/GameManager"), &GameManager::Instance->Node());
    EXPECT_EQ(engine->Scenes().FindNode("Splash"), nullptr);
    // By now the splash's 3 s have long passed. Its node is gone, so the load count must stay at 2
    // and the menu must not load again.
    engine.Seconds(5);
    EXPECT_EQ(engine->Scenes().LoadCount(), 2);
    EXPECT_EQ(engine->Notifications().Scheduled().size(), 1u);
}

TEST(StartUp, AFreshEngineStartsWithoutManagers) {
    {
        // The inner block destroys the engine before the checks. The instance pointers are static,
        // so one that was not cleared would point to a destroyed manager when the next engine
        // starts.
        TestEngine engine(TestEngine::Options{.bundledContent = true});
        ASSERT_TRUE(engine.Start());
        ASSERT_NE(GameManager::Instance, nullptr);
    }
    EXPECT_EQ(GameManager::Instance, nullptr);
    EXPECT_EQ(EventManager::Instance, nullptr);
    EXPECT_EQ(FirebaseManager::Instance, nullptr);
    EXPECT_EQ(PushNotification::Instance, nullptr);
}

}  // namespace

/*
 * Drives a level from entry to completion through GameplayWorld, which writes level content and
 * enters a mode and level. The tests call the manager and the screens' button handlers directly,
 * let frames or seconds pass for whatever is delayed, then read the outcome from saved
 * preferences, menus, the log and the analytics files. Modes and levels count from zero in the
 * code and from one in reported names, so mode 0 level 2 is Chapter 1 Level 3. Play begins when
 * the objective is accepted, or at once after a location switch.
 */
#include "level/GamePlayManager.h"

#include <gtest/gtest.h>

#include "core/GameManager.h"
#include "level/GameplayWorld.h"
#include "platform/engine/Engine.h"
#include "platform/kit/ThirdPersonCamera.h"
#include "player/Controls.h"
#include "services/Callbacks.h"
#include "ui/SkipLevel.h"

namespace {
using P = GamePrefsHandler;

// One completion: the progress saved before it, then the want fields for what must be saved after
// it. Levels count from zero while unlock counts are totals, so with 5 unlocked the last open
// level is 4.
struct UnlockCase {
    const char* name;
    int mode, unlocked, level;
    bool mode1Unlocked, mode2Unlocked;
    int mode0Count, mode1Count;  // unlock counts of modes 0 and 1 before the completion (the current one is `unlocked`)
    int wantUnlocked, wantLevel, wantMode, wantNewMode, wantChapter;
    bool wantEndFlag;
};

// Below ten unlocked, completing the last open level raises the count: level 4 of 5 leads to level
// 5 of 6, while level 2 of 5 just moves on to level 3. Level 9 ends a mode and wraps to level 0.
// The next mode follows if it is unlocked; otherwise the mode stays, UnlockNewMode names the one
// that is due and the player chapter is that mode counted from one. The end of mode 2 returns to
// mode 0 with the end flag set.
TEST(UnlockNextLevel, AdvancesSavedProgressInEveryCase) {
    const UnlockCase cases[] = {
        {"last unlocked level below ten", 1, 5, 4, true, false, 10, 5, 6, 5, 1, 0, 1, false},
        {"earlier level below ten", 1, 5, 2, true, false, 10, 5, 5, 3, 1, 0, 1, false},
        {"first level of a fresh mode", 0, 1, 0, false, false, 1, 1, 2, 1, 0, 0, 1, false},
        {"ninth unlocked, playing it", 0, 9, 8, false, false, 9, 1, 10, 9, 0, 0, 1, false},
        {"all ten unlocked, middle level", 0, 10, 4, true, false, 10, 1, 10, 5, 0, 0, 1, false},
        {"all ten unlocked, level out of range", 0, 10, 12, true, false, 10, 1, 10, 12, 0, 0, 1, false},
        {"above ten changes nothing", 0, 12, 3, true, false, 12, 1, 12, 3, 0, 0, 1, false},
        {"last level, next mode unlocked", 0, 10, 9, true, false, 10, 1, 10, 0, 1, 0, 1, false},
        {"last level, next mode locked", 0, 10, 9, false, false, 10, 1, 10, 0, 0, 1, 2, false},
        {"mode 1 last level, mode 2 unlocked", 1, 10, 9, true, true, 10, 10, 10, 0, 2, 0, 1, false},
        {"mode 1 last level, mode 2 locked", 1, 10, 9, true, false, 10, 10, 10, 0, 1, 2, 3, false},
        {"end of mode 2", 2, 10, 9, true, true, 10, 10, 10, 0, 0, 0, 1, true},
    };
    for (const UnlockCase& c : cases) {
        // Nothing below locks a mode again, so the row with mode 2 locked relies on a new world
        // starting without the unlock made by the row before it.
        GameplayWorld world;
        world.WriteLevel(0, gameplay_world::Level());
        ASSERT_TRUE(world.Enter(0, 0)) << c.name;
        GameManager& game = *GameManager::Instance;
        if (c.mode1Unlocked) P::UnlockMode(1);
        if (c.mode2Unlocked) P::UnlockMode(2);
        P::SetMode0UnlockLevel(c.mode0Count);
        P::SetMode1UnlockLevel(c.mode1Count);
        // SetTotalUnlockedLevels is told no mode, yet the count is read back for c.mode, so the
        // current mode has to be set before it.
        P::SetCurrentMode(c.mode);
        game.SetTotalUnlockedLevels(c.unlocked);
        P::SetCurrentLevel(c.level);
        P::SetPlayerChapter(1);
        // Taken before the call because a completion can raise a count: with nine unlocked and
        // level 8 played the count becomes 10, but PlayerLevel must be 9. A row that wants chapter
        // 2 is compared with before[1], the count of mode 1.
        int before[3] = {P::Mode0UnlockLevel(), P::Mode1UnlockLevel(), P::Mode2UnlockLevel()};

        world.Manager().UnlockNextLevel();

        EXPECT_EQ(game.GetTotalUnlockedLevels(c.mode), c.wantUnlocked) << c.name;
        EXPECT_EQ(P::CurrentLevel(), c.wantLevel) << c.name;
        EXPECT_EQ(P::CurrentMode(), c.wantMode) << c.name;
        EXPECT_EQ(game.UnlockNewMode, c.wantNewMode) << c.name;
        EXPECT_EQ(P::PlayerChapter(), c.wantChapter) << c.name;
        EXPECT_EQ(game.gameEndCutSceneFlag, c.wantEndFlag) << c.name;
        // The chapter's unlock count as it was before this completion.
        EXPECT_EQ(P::PlayerLevel(), before[c.wantChapter - 1]) << c.name;
    }
}

// The opening needs both level 0 and an unset StartingCutScene flag, which is what the false
// argument leaves. This entry sets the flag, and no level or player is in place while the opening
// node exists.
TEST(GamePlayStart, FirstEverEntryPlaysTheOpeningInsteadOfTheLevel) {
    GameplayWorld world;
    world.WriteLevel(0, gameplay_world::Level());
    ASSERT_TRUE(world.Enter(0, 0, false));
    EXPECT_TRUE(P::GetBool("StartingCutScene"));
    EXPECT_NE(world.engine->Scenes().FindNode("Opening"), nullptr);
    EXPECT_EQ(world.Manager().currentLevel.Get(), nullptr);
    EXPECT_EQ(world.Manager().currentPlayer.Get(), nullptr);
}

// The flag is set here as well although no opening was played, so it must not be read as proof
// that the opening was seen.
TEST(GamePlayStart, LaterLevelWithoutTheFlagSetsTheLevelUpDirectly) {
    GameplayWorld world;
    world.WriteLevel(3, gameplay_world::Level());
    ASSERT_TRUE(world.Enter(0, 3, false));
    EXPECT_TRUE(P::GetBool("StartingCutScene"));
    EXPECT_EQ(world.engine->Scenes().FindNode("Opening"), nullptr);
    EXPECT_NE(world.Manager().currentLevel.Get(), nullptr);
}

TEST(GamePlayStart, LevelWithoutCutSceneShowsTheObjectiveAndPlacesThePlayer) {
    GameplayWorld world;
    world.WriteLevel(1, gameplay_world::Level());
    ASSERT_TRUE(world.Enter(0, 1));
    GamePlayManager& manager = world.Manager();
    ASSERT_NE(manager.currentPlayer.Get(), nullptr);
    SceneNode& player = manager.currentPlayer->Node();
    EXPECT_TRUE(player.ActiveSelf());
    EXPECT_TRUE(manager.playerCamera->Node().ActiveSelf());
    // The numbers are the spawn point of the level content: x 3, z 4, turned 90 degrees about y,
    // which faces along +x.
    EXPECT_NEAR(player.Position().x, 3.0f, 1e-4);
    EXPECT_NEAR(player.Position().z, 4.0f, 1e-4);
    EXPECT_NEAR(player.EulerAngles().y, 90.0f, 1e-2);
    // The camera looks the way the spawn point faces, from behind the player.
    EXPECT_NEAR(manager.playerCamera->yaw, 90.0f, 1e-2);
    // One frame lets the camera take its place. With the player facing +x, behind means a smaller
    // x.
    world.engine.Frames(1);
    EXPECT_LT(manager.playerCamera->Node().Position().x, player.Position().x - 1.0f);
    EXPECT_TRUE(world.MenuActive("ObjectivesScreen"));
    EXPECT_FALSE(manager.IsGameReadyToPlay());

    // The objective is typed at 0.03 s a character: "Read." is whole after five characters.
    TextLabel* label = world.Screens().objectiveText.Get();
    // 0.07 s is time for about two characters, short of the five. With the next 0.2 s the total of
    // 0.27 s is well past the 0.15 s that five characters need.
    world.engine.Seconds(0.07);
    EXPECT_LT(label->Text().size(), 5u);
    world.engine.Seconds(0.2);
    EXPECT_EQ(label->Text(), "Read.");

    world.Screens().OkBtnClicked(nullptr);
    EXPECT_TRUE(manager.IsGameReadyToPlay());
    EXPECT_TRUE(world.MenuActive("HUD"));
    EXPECT_TRUE(manager.currentLevel->playArea->ActiveSelf());
}

TEST(GamePlayStart, StartingCutScenePlaysBeforeThePlayerAppears) {
    GameplayWorld world;
    // The extra arguments add a levelStartingCutScene field naming the node Intro, and the node
    // itself, written inactive. Finding it active after Enter therefore shows that the start of
    // the level switched it on.
    world.WriteLevel(0, gameplay_world::Level("", R"(, "levelStartingCutScene": "Intro")",
                                              R"({"name": "Intro", "active": false}, )"));
    ASSERT_TRUE(world.Enter(0, 0));
    GamePlayManager& manager = world.Manager();
    ASSERT_NE(manager.currentLevel.Get(), nullptr);
    EXPECT_TRUE(manager.currentLevel->levelStartingCutScene->ActiveSelf());
    EXPECT_FALSE(manager.currentPlayer->Node().ActiveSelf());
    EXPECT_FALSE(manager.playerCamera->Node().ActiveSelf());
    EXPECT_FALSE(world.MenuActive("ObjectivesScreen"));

    // Ending the cut scene leads into the same objective screen and Ok step as a level without
    // one, and the player and the camera must both be on once Ok is clicked.
    manager.currentLevel->EndLevelStartingCutScene();
    EXPECT_FALSE(manager.currentLevel->levelStartingCutScene->ActiveSelf());
    EXPECT_TRUE(world.MenuActive("ObjectivesScreen"));
    world.Screens().OkBtnClicked(nullptr);
    EXPECT_TRUE(manager.currentPlayer->Node().ActiveSelf());
    EXPECT_TRUE(manager.playerCamera->Node().ActiveSelf());
}

TEST(GamePlayStart, LocationSwitchClearsTheFlagAndStartsPlayAtOnce) {
    GameplayWorld world;
    world.WriteLevel(0, gameplay_world::Level());
    // Enter is not used here, because the flags below have to be set after the game has started
    // but before the location, scene 2, loads and its manager reads them.
    ASSERT_TRUE(world.engine.Start());
    world.engine.Frames(1);
    // Without this flag level 0 would play the opening instead of setting the level up.
    P::SetBool("StartingCutScene", true);
    P::SetBool("SceneChangerTask", true);
    // Marks the coming entry as a repeat. The mark is cleared during the start, so it holds for
    // one entry.
    GameManager::Instance->levelPlayingAgain = true;
    world.engine->Scenes().LoadScene(2);
    world.engine.Frames(2);
    GamePlayManager& manager = world.Manager();
    EXPECT_FALSE(P::GetBool("SceneChangerTask"));
    EXPECT_TRUE(manager.IsGameReadyToPlay());
    EXPECT_TRUE(world.MenuActive("HUD"));
    EXPECT_FALSE(GameManager::Instance->levelPlayingAgain);
    // Playing again reports no new start.
    for (const std::string& line : world.engine.ReadLines("analytics/app.jsonl")) {
        EXPECT_EQ(line.find("Start_Mode"), std::string::npos) << line;
    }
}

// Level 5 is not written. Enter still succeeds, since the scene itself loads; the level set-up
// then finds the resource missing, logs a single error and asks for scene 1 behind the loading
// screen.
TEST(GamePlayStart, MissingLevelResourceLogsThePathAndGoesBackToTheMenu) {
    GameplayWorld world;
    ASSERT_TRUE(world.Enter(0, 5));
    std::vector<std::string> errors = world.engine.Errors();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0], "No level resource at Levels/Chapter 1/ClassRoom/Level5; back to the menu");
    EXPECT_EQ(SharedUI::Instance->NextSceneIndex(), 1);
    EXPECT_TRUE(SharedUI::Instance->GetActiveMenu("Loading"));
    EXPECT_EQ(world.Manager().currentLevel.Get(), nullptr);
}

// Puts each test in the middle of play at mode 0, level 2, with the objective accepted. A failed
// ASSERT in SetUp keeps the test body from running, so the tests can use the manager and the level
// without checking the entry again.
class PlayingLevel : public ::testing::Test {
protected:
    void SetUp() override {
        world.WriteLevel(2, gameplay_world::Level());
        ASSERT_TRUE(world.Enter(0, 2));
        world.Screens().OkBtnClicked(nullptr);
        world.engine.Frames(1);
    }
    GameplayWorld world;
};

// Three steps are asked for when two tasks are left after the first, so the third must leave the
// line at "Sit down" and not run past the end.
TEST_F(PlayingLevel, TaskLineStopsAtTheLastTask) {
    Controls* controls = world.Screens().controls.Get();
    ASSERT_NE(controls, nullptr);
    EXPECT_EQ(controls->TaskText(), "Go to your seat");
    std::vector<std::string> shown;
    for (int i = 0; i < 3; ++i) {
        controls->SetCurrentTask(0.0f);
        world.engine.Frames(2);
        shown.push_back(controls->TaskText());
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"Pick up the book", "Sit down", "Sit down"}));

    // Task numbers count from zero, so 1 is the second task. The delayed step is then checked on
    // both sides of its 0.5 s: not there at 0.4 s, there at 0.6 s.
    controls->SetCurrentTaskNo(1);
    world.engine.Frames(2);
    EXPECT_EQ(controls->TaskText(), "Pick up the book");
    controls->SetCurrentTask(0.5f);
    world.engine.Seconds(0.4);
    EXPECT_EQ(controls->TaskText(), "Pick up the book");
    world.engine.Seconds(0.2);
    EXPECT_EQ(controls->TaskText(), "Sit down");
}

// A talk or a store hides the HUD while the level moves its task on; the line shows it on return.
TEST_F(PlayingLevel, ATaskStepAskedForWhileTheHudIsHiddenIsShownWhenItComesBack) {
    Controls* controls = world.Screens().controls.Get();
    ASSERT_NE(controls, nullptr);
    // The rows build on each other, as the task is not reset between them. The first goes from
    // task 0 to task 1; the second, due after 0.5 s of the 1 s spent hidden, goes from 1 to 2.
    struct Case {
        float delay;
        double hiddenFor;
        const char* onReturn;
    };
    // Tasks: "Go to your seat", "Pick up the book", "Sit down".
    for (const Case& c : {Case{0.0f, 1.0, "Pick up the book"}, Case{0.5f, 1.0, "Sit down"}}) {
        world.Screens().EnableHumanControlsScreen(false);
        controls->SetCurrentTask(c.delay);
        world.engine.Seconds(c.hiddenFor);
        world.Screens().EnableHumanControlsScreen(true);
        world.engine.Frames(1);
        EXPECT_EQ(controls->TaskText(), c.onReturn) << "delay " << c.delay;
    }
    // A step still due when the HUD returns comes at its time.
    controls->SetCurrentTaskNo(0);
    world.Screens().EnableHumanControlsScreen(false);
    controls->SetCurrentTask(1.0f);
    // Hidden time counts towards the delay of 1 s. After 0.5 s hidden and 0.4 s shown, 0.9 s have
    // passed and the old task still stands; 0.2 s more takes it past the limit.
    world.engine.Seconds(0.5);
    world.Screens().EnableHumanControlsScreen(true);
    world.engine.Seconds(0.4);
    EXPECT_EQ(controls->TaskText(), "Go to your seat");
    world.engine.Seconds(0.2);
    EXPECT_EQ(controls->TaskText(), "Pick up the book");
}

TEST_F(PlayingLevel, PauseStopsTheClockAndResumeShowsWhatShowedBefore) {
    GamePlayUIManager& screens = world.Screens();
    // A panel other than the HUD is put up first, so that restoring the earlier menu can be told
    // from simply showing the HUD.
    SharedUI::Instance->SwitchMenu("DialoguesPanel");
    screens.PauseBtnClicked();
    EXPECT_TRUE(world.MenuActive("Pause"));
    EXPECT_TRUE(world.Manager().gamePauseFlag);
    EXPECT_FALSE(world.Manager().IsGameReadyToPlay());
    EXPECT_EQ(world.engine->GetClock().TimeScale(), 0.0f);
    screens.PauseScreenBtnClicked("Resume");
    EXPECT_TRUE(world.MenuActive("DialoguesPanel"));
    EXPECT_FALSE(world.MenuActive("Pause"));
    EXPECT_TRUE(world.Manager().IsGameReadyToPlay());
    EXPECT_EQ(world.engine->GetClock().TimeScale(), 1.0f);
    EXPECT_FALSE(SharedUI::Instance->IsSpecialMenuActive("CoinsBar")) << "the talk had no coins bar";

    // A mini-game had put every menu away: Resume leaves them away, though a panel is remembered.
    screens.HideAll();
    screens.PauseBtnClicked();
    screens.PauseScreenBtnClicked("Resume");
    // The remembered panel alone does not decide what Resume shows. What was visible at the moment
    // of the pause does, and here that was nothing.
    EXPECT_EQ(screens.LastPanelName(), "DialoguesPanel");
    for (const char* menu : {"HUD", "Pause", "DialoguesPanel", "GamePlayStore"}) EXPECT_FALSE(world.MenuActive(menu)) << menu;
}

TEST_F(PlayingLevel, AResumeWithoutAPauseFollowsTheCustomTaskFlag) {
    // With no pause before the click there is no earlier state to restore, so this flag decides:
    // the menus stay away, while the coins bar is shown.
    world.Manager().currentLevel->SetCustomTaskFlag(true);
    world.Screens().PauseScreenBtnClicked("Resume");
    for (const char* menu : {"HUD", "Pause", "DialoguesPanel", "GamePlayStore"}) EXPECT_FALSE(world.MenuActive(menu)) << menu;
    EXPECT_TRUE(SharedUI::Instance->IsSpecialMenuActive("CoinsBar"));
}

TEST_F(PlayingLevel, CompletionReportsAdvancesAndShowsLevelComplete) {
    // The flag goes up within the call and the HUD is gone a frame later, but saved progress waits
    // out the delay: after about 0.8 s the level is still 2, after about 1.1 s it is 3.
    world.Manager().currentLevel->LevelComplete(1.0f);
    EXPECT_TRUE(world.Manager().gameCompleteFlag);
    world.engine.Frames(1);
    EXPECT_FALSE(world.MenuActive("HUD"));
    world.engine.Seconds(0.8);
    EXPECT_EQ(P::CurrentLevel(), 2);
    world.engine.Seconds(0.3);
    EXPECT_EQ(P::CurrentLevel(), 3);
    EXPECT_TRUE(world.MenuActive("LevelComplete"));

    // The start was reported when SetUp entered the level. Both events must name the level that
    // was played, index 2 written as Level_3, even though the saved level has moved on to 3 by
    // now.
    bool start = false, complete = false;
    for (const std::string& line : world.engine.ReadLines("analytics/app.jsonl")) {
        start = start || line.find("Start_Mode_Chapter 1_Level_3") != std::string::npos;
        complete = complete || line.find("Complete_Mode_Chapter 1_Level_3") != std::string::npos;
    }
    EXPECT_TRUE(start);
    EXPECT_TRUE(complete);
    bool progression = false;
    for (const std::string& line : world.engine.ReadLines("analytics/game.jsonl")) {
        progression = progression || (line.find("Chapter 1 Level 3") != std::string::npos && line.find("Complete") != std::string::npos);
    }
    EXPECT_TRUE(progression);
}

TEST_F(PlayingLevel, TriedLevelCompletesWithoutChangingProgress) {
    // A tried level runs through the same completion and ends on the same screen, but the current
    // level and the unlock count must stay as they were.
    GameManager::Instance->levelTry = true;
    int unlocked = GameManager::Instance->GetTotalUnlockedLevels();
    world.Manager().GameComplete(0.0f);
    world.engine.Frames(3);
    EXPECT_EQ(P::CurrentLevel(), 2);
    EXPECT_EQ(GameManager::Instance->GetTotalUnlockedLevels(), unlocked);
    EXPECT_TRUE(world.MenuActive("LevelComplete"));
}

TEST_F(PlayingLevel, ASecondCompletionOfTheSameLevelChangesNothing) {
    // A finishing button pressed twice, the second time while the first completion waits.
    world.Manager().GameComplete(0.5f);
    world.engine.Frames(2);
    world.Manager().GameComplete(0.5f);
    // Runs past the 0.5 s wait. A second advance would show as level 4, and a second report as a
    // count of 2 below.
    world.engine.Frames(60);
    EXPECT_EQ(P::CurrentLevel(), 3);
    EXPECT_TRUE(world.MenuActive("LevelComplete"));
    int completes = 0;
    for (const std::string& line : world.engine.ReadLines("analytics/app.jsonl"))
        completes += line.find("Complete_Mode_Chapter 1_Level_3") != std::string::npos;
    EXPECT_EQ(completes, 1);
    EXPECT_TRUE(world.engine.Logged("GamePlayManager: the level is already complete"));
}

TEST_F(PlayingLevel, ReplayAfterACompletionReloadsTheSameLevel) {
    world.Manager().GameComplete(0.0f);
    world.engine.Frames(3);
    // The completion has already moved the saved level on, so Replay has to step back to the level
    // just finished before it asks for scene 2 again.
    ASSERT_EQ(P::CurrentLevel(), 3);
    world.Screens().GameCompleteScreenBtnClicked("Replay");
    EXPECT_EQ(P::CurrentLevel(), 2);
    EXPECT_EQ(SharedUI::Instance->NextSceneIndex(), 2);
    EXPECT_TRUE(SharedUI::Instance->GetActiveMenu("Loading"));
}

TEST_F(PlayingLevel, ReplayAfterTheLastLevelOfAModeReplaysThatLevel) {
    // Ten unlocked levels, mode 1 open and current level 9 make this the last level of mode 0,
    // although level 2 is the one loaded: the completion goes by the saved progress.
    P::SetMode0UnlockLevel(10);
    P::UnlockMode(1);
    P::SetCurrentLevel(9);
    world.Manager().GameComplete(0.0f);
    world.engine.Frames(3);
    ASSERT_EQ(P::CurrentMode(), 1);
    ASSERT_EQ(P::CurrentLevel(), 0);
    world.Screens().GameCompleteScreenBtnClicked("Replay");
    // Both values have to come back. Level 9 with the mode left at 1 would be a different level.
    EXPECT_EQ(P::CurrentMode(), 0);
    EXPECT_EQ(P::CurrentLevel(), 9);
    EXPECT_EQ(SharedUI::Instance->NextSceneIndex(), 2);
    EXPECT_TRUE(world.engine.Errors().empty());
}

TEST_F(PlayingLevel, NextGoesWhereTheCompletionLeadsTo) {
    struct Case {
        const char* name;
        bool levelTry, endFlag;
        int unlockNewMode;
        int wantScene;
    };
    // The saved current level after the completion is 3, in "ClassRoom" (build index 2).
    const Case cases[] = {{"tried level", true, false, 0, 1}, {"end of the game", false, true, 0, 7},
                          {"new mode due", false, false, 1, 1}, {"next level", false, false, 0, 2}};
    // One completion serves all rows; each row then sets the three values that steer Next. A tried
    // level and a due mode lead to scene 1, the end of the game to scene 7, and with none of them
    // set the saved level's own scene is loaded.
    world.Manager().GameComplete(0.0f);
    world.engine.Frames(3);
    for (const Case& c : cases) {
        GameManager& game = *GameManager::Instance;
        game.levelTry = c.levelTry;
        game.gameEndCutSceneFlag = c.endFlag;
        game.UnlockNewMode = c.unlockNewMode;
        // Cleared before each click, so that an index left by the previous row cannot pass for
        // this row's result.
        SharedUI::Instance->SetNextSceneIndex(0);
        world.Screens().GameCompleteScreenBtnClicked("Next");
        EXPECT_EQ(SharedUI::Instance->NextSceneIndex(), c.wantScene) << c.name;
    }
    EXPECT_TRUE(world.engine.Logged("GameManager.Instance.UnlockNewMode 2: 1"));
}

TEST_F(PlayingLevel, SkipLevelRewardAdvancesAndLoadsTheNextLevel) {
    SceneNode* fail = world.Screens().GetMenu("LevelFail");
    // Added before GameOver, so that the component is in place when the fail menu comes up.
    fail->AddComponent<SkipLevel>();
    world.Manager().GameOver();
    world.engine.Frames(2);
    ASSERT_TRUE(world.MenuActive("LevelFail"));
    world.Screens().GameOverScreenBtnClicked("SkipLevel");
    EXPECT_EQ(Callbacks::AdType.Get(), std::optional<std::string>("SkipLevel"));
    // The click leaves the kind of advert in AdType; raising this event stands for the reward
    // being granted. After it the saved level is 3 although the level was failed and not
    // completed.
    Callbacks::OnSkipLevel.Raise();
    EXPECT_EQ(P::CurrentLevel(), 3);
    EXPECT_EQ(SharedUI::Instance->NextSceneIndex(), 2);
    EXPECT_TRUE(SharedUI::Instance->GetActiveMenu("Loading"));
}

TEST_F(PlayingLevel, FailingWithNoAdvertShowsLevelFailOneFrameLater) {
    // The flag is up when the call returns, while the menu waits for the next frame, so code
    // running in between sees a lost game without its screen.
    world.Manager().GameOver();
    EXPECT_TRUE(world.Manager().gameOverFlag);
    EXPECT_FALSE(world.MenuActive("LevelFail"));
    world.engine.Frames(1);
    EXPECT_TRUE(world.MenuActive("LevelFail"));
    EXPECT_FALSE(world.MenuActive("HUD"));
}

}  // namespace

namespace {
TEST_F(PlayingLevel, ASwappedBodyHoldsTheItemTheOldOneHeld) {
    world.Manager().currentLevel->InstantiateItem("Book");
    PlayerController* old = world.Manager().currentPlayer.Get();
    ASSERT_TRUE(old && old->GetObjectInHand());
    world.Manager().CheckPlayerModelCorrect(4);
    // The new body is not expected at once; the swap gets 0.35 s to finish. From here on the old
    // pointer is only compared and not followed, since the former body may be gone.
    world.engine.Seconds(0.35);
    PlayerController* swapped = world.Manager().currentPlayer.Get();
    ASSERT_TRUE(swapped && swapped != old);
    SceneNode* held = swapped->GetObjectInHand();
    ASSERT_NE(held, nullptr);
    EXPECT_EQ(held->Name(), "Book");
    EXPECT_EQ(held->Parent(), swapped->Node().Find("Hips/Spine/RightHand")) << "in the new body's hand";
    EXPECT_TRUE(held->ActiveInHierarchy());
}
}  // namespace

namespace {
TEST_F(PlayingLevel, AnItemPutInTheHandIsCarriedThroughTwoLocationSwitches) {
    world.Manager().currentLevel->InstantiateItem("Book");
    for (int trip = 0; trip < 3; ++trip) {
        // Fetched anew in each round, because the scene has been loaded again since the last one
        // and the item must be in the hand of the player that is there now. The item's name is
        // kept in the game manager meanwhile.
        PlayerController* player = world.Manager().currentPlayer.Get();
        ASSERT_NE(player, nullptr) << trip;
        SceneNode* held = player->GetObjectInHand();
        ASSERT_NE(held, nullptr) << trip;
        EXPECT_EQ(held->Parent(), player->Node().Find("Hips/Spine/RightHand")) << trip;
        EXPECT_EQ(GameManager::Instance->tempItemName, "Book") << trip;
        // Three rounds of checks have two switches between them, so the last round ends before
        // another one.
        if (trip == 2) break;
        // The switch names the location the player is already in, which still goes through a scene
        // change. Play must be ready again within the 2.2 s, without another Ok click.
        world.Manager().currentLevel->OpenScene("ClassRoom");
        world.engine.Seconds(2.2);
        ASSERT_TRUE(world.Manager().IsGameReadyToPlay()) << trip;
    }
}
}  // namespace

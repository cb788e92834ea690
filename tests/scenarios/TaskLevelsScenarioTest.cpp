// The task mini-game levels, each played from its objectives screen on player inputs only.
#include <gtest/gtest.h>

#include <string>

#include "support/HeadlessRun.h"

namespace {
using nlohmann::json;

// Saved progress that unlocks the level, then the menus a player goes through to open it.
std::string OpenTaskLevel(int mode, int level) {
    std::string chapter = "Chapter " + std::to_string(mode + 1);
    std::string setup = "pref StartingCutScene int 1\npref mode" + std::to_string(mode) + "_UnlockLevel int " +
                        std::to_string(level) + "\n";
    if (mode > 0) setup += "pref mode" + std::to_string(mode) + " int 1\n";
    return setup + "wait 3.5\nclick " + chapter + "\nclick Play\nclick Render#" + std::to_string(level) + "\nwait 4\n";
}

HeadlessRun PlayTaskLevel(int mode, int level, const std::string& script) {
    return HeadlessRun::ScriptFile(ScenarioScript(script), "--ads none", OpenTaskLevel(mode, level));
}

HeadlessRun PlayInline(int mode, int level, const std::string& commands) {
    return HeadlessRun::Script(OpenTaskLevel(mode, level) + commands, "--ads none");
}
}  // namespace

TEST(TaskLevelsScenario, TheSpyFollowsThroughTheCorridorAndThePlayerGetsAway) {
    HeadlessRun run = PlayTaskLevel(1, 3, "chapter2-level3.script");
    EXPECT_EQ(run.status, 0) << run.errors;
    ASSERT_EQ(run.dumps.size(), 5u) << run.output << run.errors;
    const auto& d = run.dumps;
    EXPECT_EQ(d[0]["scene"], "SchoolCorridor");
    EXPECT_EQ(d[0]["menus"], json::array({"ObjectivesScreen"}));
    EXPECT_EQ(d[0]["level"]["resource"], "Levels/Chapter 2/SchoolCorridor/Level2");
    // The prefect starts outside its radius: no warning while the player reads the task.
    EXPECT_EQ(d[1]["menus"], json::array({"HUD"}));
    EXPECT_EQ(d[1]["minigame"]["type"], "SpyDetector");
    EXPECT_EQ(d[1]["minigame"]["done"], false);
    EXPECT_EQ(d[1]["minigame"]["result"], nullptr);
    EXPECT_GT(d[1]["minigame"]["distance"].get<double>(), 6.0);
    EXPECT_EQ(d[1]["minigame"]["alert"], false);
    EXPECT_EQ(d[2]["task"], "Pin your poster on the notice board");
    EXPECT_EQ(d[3]["task"], "Slip into the music room");
    for (int i = 1; i < 4; ++i) {
        EXPECT_GT(d[i]["minigame"]["distance"].get<double>(), 0.55) << i;
        EXPECT_EQ(d[i]["playState"]["over"], false) << i;
    }
    EXPECT_EQ(d[4]["menus"], json::array({"LevelComplete"}));
    EXPECT_EQ(d[4]["prefs"]["mode1_UnlockLevel"], 4);
}

TEST(TaskLevelsScenario, WalkingIntoTheSpyFailsTheLevelAndTheFailScreenSaysWhy) {
    // A newcomer standing still for 2.5 s after OK is not caught yet.
    HeadlessRun run = PlayInline(1, 3, "click OK\nwait 2.5\ndump\naxis Vertical -1\nwait 2\naxis Vertical 0\nwait 1\ndump\n");
    EXPECT_EQ(run.status, 0) << run.errors;
    ASSERT_EQ(run.dumps.size(), 2u) << run.output << run.errors;
    EXPECT_EQ(run.dumps[0]["playState"]["over"], false);
    EXPECT_TRUE(run.dumps[0]["failReason"].is_null());
    EXPECT_EQ(run.dumps[1]["menus"], json::array({"LevelFail"}));
    EXPECT_EQ(run.dumps[1]["playState"]["over"], true);
    EXPECT_LT(run.dumps[1]["minigame"]["distance"].get<double>(), 0.55);
    EXPECT_EQ(run.dumps[1]["minigame"]["done"], true);
    EXPECT_EQ(run.dumps[1]["minigame"]["result"], "caught");
    EXPECT_EQ(run.dumps[1]["failReason"], "The prefect caught you!");
}

TEST(TaskLevelsScenario, ThePhotoIsZoomedCapturedShownAndTheLevelCompletes) {
    HeadlessRun run = PlayTaskLevel(1, 4, "chapter2-level4.script");
    EXPECT_EQ(run.status, 0) << run.errors;
    ASSERT_EQ(run.dumps.size(), 6u) << run.output << run.errors;
    const auto& d = run.dumps;
    EXPECT_EQ(d[0]["scene"], "Cafeteria");
    EXPECT_EQ(d[0]["level"]["resource"], "Levels/Chapter 2/Cafeteria/Level3");
    EXPECT_EQ(d[1]["minigame"], (json{{"type", "PhotoCapturing"}, {"done", false}, {"result", nullptr}, {"zoom", 0.0},
                                        {"fieldOfView", 34.0}, {"captureReady", false}}));
    EXPECT_EQ(d[1]["menus"], json::array());
    EXPECT_EQ(d[1]["task"], "Zoom in on your friends and take the photo");
    EXPECT_EQ(d[2]["minigame"]["fieldOfView"], 33.6);
    EXPECT_EQ(d[2]["minigame"]["captureReady"], false);
    EXPECT_EQ(d[3]["minigame"], (json{{"type", "PhotoCapturing"}, {"done", false}, {"result", nullptr}, {"zoom", 0.8},
                                        {"fieldOfView", 32.8}, {"captureReady", true}}));
    // The photo shows for two seconds before the level completes.
    EXPECT_EQ(d[4]["menus"], json::array());
    EXPECT_EQ(d[4]["playState"]["complete"], false);
    EXPECT_EQ(d[4]["minigame"]["done"], true);
    EXPECT_EQ(d[4]["minigame"]["result"], "captured");
    EXPECT_EQ(d[5]["menus"], json::array({"LevelComplete"}));
    EXPECT_EQ(d[5]["prefs"]["mode1_UnlockLevel"], 5);
}

TEST(TaskLevelsScenario, TheCaptureButtonCannotBePressedBeforeTheZoomIsClose) {
    HeadlessRun run = PlayInline(1, 4, "click OK\nwait 0.5\nwalk PhotoSpot\nwait 1.5\nslider ZoomSlider 0.5\nclick CaptureButton\ndump\n");
    EXPECT_NE(run.errors.find("click: no active interactable button 'CaptureButton'"), std::string::npos) << run.errors;
    ASSERT_EQ(run.dumps.size(), 1u) << run.output;
    EXPECT_EQ(run.dumps[0]["minigame"]["captureReady"], false);
}

TEST(TaskLevelsScenario, TheLunchListIsBoughtAtTheCounterAndTheLevelCompletesAtTheTable) {
    HeadlessRun run = PlayTaskLevel(0, 6, "chapter1-level6.script");
    EXPECT_EQ(run.status, 0) << run.errors;
    ASSERT_EQ(run.dumps.size(), 5u) << run.output << run.errors;
    const auto& d = run.dumps;
    EXPECT_EQ(d[0]["scene"], "Cafeteria");
    EXPECT_EQ(d[0]["level"]["resource"], "Levels/Chapter 1/Cafeteria/Level5");
    EXPECT_EQ(d[1]["menus"], json::array({"GamePlayStore"}));
    EXPECT_EQ(d[1]["foodStore"]["list"], (json::array({{{"item", "Sandwich"}, {"purchased", false}},
                                                       {{"item", "Apple"}, {"purchased", false}},
                                                       {{"item", "Milk"}, {"purchased", false}}})));
    // 1000 saved are enough for the list, so nothing is given; the three foods cost 110.
    EXPECT_EQ(d[1]["coins"], 1000);
    EXPECT_EQ(d[2]["coins"], 890);
    for (const json& entry : d[2]["foodStore"]["list"]) EXPECT_EQ(entry["purchased"], true) << entry;
    EXPECT_EQ(d[3]["menus"], json::array({"HUD"}));
    EXPECT_EQ(d[3]["task"], "Sit with your friends");
    EXPECT_EQ(d[4]["menus"], json::array({"LevelComplete"}));
    EXPECT_EQ(d[4]["prefs"]["mode0_UnlockLevel"], 7);
}

TEST(TaskLevelsScenario, WithoutAdvertsAnOffListPurchaseNeverStrandsTheShopper) {
    // 50 saved: the cashier gives the list's 110. A pizza (80) off the list leaves too little for
    // the milk (30); the refused milk brings the 30 the rest of the list costs, and a second press buys it.
    HeadlessRun run = PlayInline(0, 6,
                                 "pref Coins int 50\nclick OK\nwait 0.5\nwalk CounterMark\nwait 9\ndump\n"
                                 "click Food6\nclick Food2\nclick Food0\nclick Food4\nwait 1.5\ndump\n"
                                 "click Food4\nwait 1.5\nwalk FriendsTable\nwait 2\ndump\n");
    EXPECT_EQ(run.status, 0) << run.errors;
    ASSERT_EQ(run.dumps.size(), 3u) << run.output << run.errors;
    EXPECT_EQ(run.dumps[0]["coins"], 160);
    EXPECT_EQ(run.dumps[1]["coins"], 30);
    EXPECT_EQ(run.dumps[1]["subMenus"], json::array());  // no "no coins" offer that only an advert could answer
    EXPECT_EQ(run.dumps[1]["foodStore"]["list"][2], (json{{"item", "Milk"}, {"purchased", false}}));
    EXPECT_EQ(run.dumps[2]["menus"], json::array({"LevelComplete"}));
    EXPECT_EQ(run.dumps[2]["coins"], 0);
}

TEST(TaskLevelsScenario, AStoreClosedBeforeTheListIsBoughtOpensAgainAtTheTill) {
    HeadlessRun run = PlayInline(0, 6,
                                 "click OK\nwait 0.5\nwalk CounterMark\nwait 9\nclick CloseStore\nwait 1.5\ndump\n"
                                 "walk Friend0\nwalk TillMark\nwait 0.5\ndump\n"
                                 "click Food2\nclick Food0\nclick Food4\nwait 1.5\nwalk FriendsTable\nwait 2\ndump\n");
    EXPECT_EQ(run.status, 0) << run.errors;
    ASSERT_EQ(run.dumps.size(), 3u) << run.output << run.errors;
    EXPECT_EQ(run.dumps[0]["menus"], json::array({"HUD"}));
    // The task moved on while the talk and the store hid the task line.
    EXPECT_EQ(run.dumps[0]["task"], "Buy a sandwich, an apple and some milk");
    EXPECT_EQ(run.dumps[1]["menus"], json::array({"GamePlayStore"}));
    EXPECT_EQ(run.dumps[2]["menus"], json::array({"LevelComplete"}));
    EXPECT_EQ(run.dumps[2]["coins"], 890);
}

TEST(TaskLevelsScenario, APlayerWithTooFewCoinsAndNoAdvertIsGivenTheListsPriceBeforeTheStoreOpens) {
    HeadlessRun run = PlayInline(0, 6, "pref Coins int 50\nclick OK\nwait 0.5\nwalk CounterMark\nwait 9\ndump\n");
    EXPECT_EQ(run.status, 0) << run.errors;
    ASSERT_EQ(run.dumps.size(), 1u) << run.output << run.errors;
    EXPECT_EQ(run.dumps[0]["menus"], json::array({"GamePlayStore"}));
    EXPECT_EQ(run.dumps[0]["coins"], 160);
}

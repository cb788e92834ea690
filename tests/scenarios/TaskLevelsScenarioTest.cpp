// The task mini-game levels, each played from its objectives screen on player inputs only.
#include <gtest/gtest.h>

#include <string>

#include "support/HeadlessRun.h"

namespace {
using nlohmann::json;

HeadlessRun PlayTaskLevel(const std::string& script) { return HeadlessRun::Walkthrough(script, "--ads none"); }

// Chapter 2, level 3, from its objectives screen to Leo's warning, when the prefect sets off.
constexpr const char* ToThePrefect =
    "click OK\nwait 0.5\nwalk LockerMark\nwait 1.2\nwalk Poster\nwait 1.2\nwalk MiaTalk\nwait 27\nwalk LeoTalk\nwait 22\n";

// Chapter 2, level 4, from its objectives screen to the photo spot.
constexpr const char* ToThePhotoSpot =
    "click OK\nwait 0.5\nwalk EditorTalk\nwait 30\nwalk PaperCamera\nwait 1.2\nwalk LeoTalk\nwait 21\nwait 8\nwalk PhotoSpot\n";

HeadlessRun PlayInline(int chapter, int level, const std::string& commands) {
    return HeadlessRun::Script("level " + std::to_string(chapter) + " " + std::to_string(level) + "\n" + commands,
                               "--ads none");
}
}  // namespace

TEST(TaskLevelsScenario, TheSpyFollowsThroughTheCorridorAndThePlayerGetsAway) {
    HeadlessRun run = PlayTaskLevel("chapter2-level3.script");
    EXPECT_EQ(run.status, 0) << run.errors;
    EXPECT_EQ(run.At("objectives")["scene"], "SchoolCorridor");
    EXPECT_EQ(run.At("objectives")["menus"], json::array({"ObjectivesScreen"}));
    EXPECT_EQ(run.At("objectives")["level"]["resource"], "Levels/Chapter 2/SchoolCorridor/Level2");
    // No prefect until Leo has warned the player; it sets off outside its radius, so no warning yet.
    EXPECT_TRUE(run.At("playing")["minigame"].is_null());
    EXPECT_EQ(run.At("LeoTalk")["menus"], json::array({"HUD"}));
    EXPECT_EQ(run.At("LeoTalk")["minigame"]["type"], "SpyDetector");
    EXPECT_EQ(run.At("LeoTalk")["minigame"]["done"], false);
    EXPECT_EQ(run.At("LeoTalk")["minigame"]["result"], nullptr);
    EXPECT_GT(run.At("LeoTalk")["minigame"]["distance"].get<double>(), 6.0);
    EXPECT_EQ(run.At("LeoTalk")["minigame"]["alert"], false);
    EXPECT_EQ(run.At("LeoTalk")["task"], "Pin the poster on the notice board");
    EXPECT_EQ(run.At("NoticeBoardMark")["task"], "Slip away towards the music room");
    // Past the board's moment the prefect is still on the player's heels; the music room's mark sends it away.
    EXPECT_EQ(run.At("poster up")["minigame"]["type"], "SpyDetector");
    EXPECT_TRUE(run.At("MusicRoomMark")["minigame"].is_null());
    for (const char* mark : {"LeoTalk", "NoticeBoardMark", "poster up"}) {
        EXPECT_GT(run.At(mark)["minigame"]["distance"].get<double>(), 0.55) << mark;
        EXPECT_EQ(run.At(mark)["playState"]["over"], false) << mark;
    }
    EXPECT_EQ(run.At("complete")["menus"], json::array({"LevelComplete"}));
    EXPECT_EQ(run.At("complete")["prefs"]["mode1_UnlockLevel"], 4);
}

TEST(TaskLevelsScenario, WalkingIntoTheSpyFailsTheLevelAndTheFailScreenSaysWhy) {
    // Standing still for 2.5 s once the prefect sets off is not caught yet; walking up to it is.
    HeadlessRun run = PlayInline(2, 3, std::string(ToThePrefect) + "wait 2.5\nmark standing\ndump\nwalk Prefect\nwait 1\nmark caught\ndump\n");
    EXPECT_EQ(run.status, 0) << run.errors;
    EXPECT_EQ(run.At("standing")["playState"]["over"], false);
    EXPECT_TRUE(run.At("standing")["failReason"].is_null());
    EXPECT_EQ(run.At("caught")["menus"], json::array({"LevelFail"}));
    EXPECT_EQ(run.At("caught")["playState"]["over"], true);
    EXPECT_LT(run.At("caught")["minigame"]["distance"].get<double>(), 0.55);
    EXPECT_EQ(run.At("caught")["minigame"]["done"], true);
    EXPECT_EQ(run.At("caught")["minigame"]["result"], "caught");
    EXPECT_EQ(run.At("caught")["failReason"], "The prefect caught you!");
}

TEST(TaskLevelsScenario, ThePhotoIsZoomedCapturedShownAndTheLevelCompletes) {
    HeadlessRun run = PlayTaskLevel("chapter2-level4.script");
    EXPECT_EQ(run.status, 0) << run.errors;
    EXPECT_EQ(run.At("objectives")["scene"], "Cafeteria");
    EXPECT_EQ(run.At("objectives")["level"]["resource"], "Levels/Chapter 2/Cafeteria/Level3");
    EXPECT_EQ(run.At("camera")["minigame"], (json{{"type", "PhotoCapturing"}, {"done", false}, {"result", nullptr}, {"zoom", 0.0},
                                                  {"fieldOfView", 34.0}, {"captureReady", false}}));
    EXPECT_EQ(run.At("camera")["menus"], json::array());
    EXPECT_EQ(run.At("camera")["task"], "Zoom in on your friends and take the photo");
    EXPECT_EQ(run.At("zoom 0.4")["minigame"]["fieldOfView"], 33.6);
    EXPECT_EQ(run.At("zoom 0.4")["minigame"]["captureReady"], false);
    EXPECT_EQ(run.At("zoom 0.8")["minigame"], (json{{"type", "PhotoCapturing"}, {"done", false}, {"result", nullptr}, {"zoom", 0.8},
                                                    {"fieldOfView", 32.8}, {"captureReady", true}}));
    // The photo shows for two seconds before the level completes.
    EXPECT_EQ(run.At("photo taken")["menus"], json::array());
    EXPECT_EQ(run.At("photo taken")["playState"]["complete"], false);
    EXPECT_EQ(run.At("photo taken")["minigame"]["done"], true);
    EXPECT_EQ(run.At("photo taken")["minigame"]["result"], "captured");
    EXPECT_EQ(run.At("complete")["menus"], json::array({"LevelComplete"}));
    EXPECT_EQ(run.At("complete")["prefs"]["mode1_UnlockLevel"], 5);
}

TEST(TaskLevelsScenario, TheCaptureButtonCannotBePressedBeforeTheZoomIsClose) {
    HeadlessRun run = PlayInline(2, 4, std::string(ToThePhotoSpot) + "wait 1.5\nslider ZoomSlider 0.5\nclick CaptureButton\nmark zoom 0.5\ndump\n");
    EXPECT_NE(run.errors.find("click: no active interactable button 'CaptureButton'"), std::string::npos) << run.errors;
    EXPECT_EQ(run.At("zoom 0.5")["minigame"]["captureReady"], false);
}

// Chapter 1 level 6 from its objectives screen to the cashier's store: the sink, Mia, a tray, the counter.
constexpr const char* IntoTheStore = "click OK\nwait 0.5\nwalk SinkStep\nwait 8\nwalk MiaMark\nwait 19\nwalk Tray\nwait 1\n"
                                     "walk CounterMark\nwait 11.5\n";

TEST(TaskLevelsScenario, TheLunchListIsBoughtAtTheCounterAndTheLevelCompletesAtTheTable) {
    HeadlessRun run = PlayTaskLevel("chapter1-level6.script");
    EXPECT_EQ(run.status, 0) << run.errors;
    EXPECT_EQ(run.At("objectives")["scene"], "Cafeteria");
    EXPECT_EQ(run.At("objectives")["level"]["resource"], "Levels/Chapter 1/Cafeteria/Level5");
    EXPECT_EQ(run.At("store")["menus"], json::array({"GamePlayStore"}));
    EXPECT_EQ(run.At("store")["foodStore"]["list"], (json::array({{{"item", "Sandwich"}, {"purchased", false}},
                                                       {{"item", "Apple"}, {"purchased", false}},
                                                       {{"item", "Milk"}, {"purchased", false}}})));
    // 1000 saved are enough for the list, so nothing is given; the three foods cost 110.
    EXPECT_EQ(run.At("store")["coins"], 1000);
    EXPECT_EQ(run.At("list bought")["coins"], 890);
    for (const json& entry : run.At("list bought")["foodStore"]["list"]) EXPECT_EQ(entry["purchased"], true) << entry;
    EXPECT_EQ(run.At("store closed")["menus"], json::array({"HUD"}));
    EXPECT_EQ(run.At("store closed")["task"], "Sit with your friends");
    EXPECT_EQ(run.At("complete")["menus"], json::array({"LevelComplete"}));
    EXPECT_EQ(run.At("complete")["prefs"]["mode0_UnlockLevel"], 7);
}

TEST(TaskLevelsScenario, WithoutAdvertsAnOffListPurchaseNeverStrandsTheShopper) {
    // 50 saved: the cashier gives the list's 110. A pizza (80) off the list leaves too little for
    // the milk (30); the refused milk brings the 30 the rest of the list costs, and a second press buys it.
    HeadlessRun run = PlayInline(1, 6,
                                 "pref Coins int 50\n" + std::string(IntoTheStore) + "mark store\ndump\n"
                                 "click Food6\nclick Food2\nclick Food0\nclick Food4\nwait 1.5\nmark pizza bought\ndump\n"
                                 "click Food4\nwait 1.5\nwalk FriendsTable\nwait 39.6\nmark complete\ndump\n");
    EXPECT_EQ(run.status, 0) << run.errors;
    EXPECT_EQ(run.At("store")["coins"], 160);
    EXPECT_EQ(run.At("pizza bought")["coins"], 30);
    EXPECT_EQ(run.At("pizza bought")["subMenus"], json::array());  // no "no coins" offer that only an advert could answer
    EXPECT_EQ(run.At("pizza bought")["foodStore"]["list"][2], (json{{"item", "Milk"}, {"purchased", false}}));
    EXPECT_EQ(run.At("complete")["menus"], json::array({"LevelComplete"}));
    EXPECT_EQ(run.At("complete")["coins"], 0);
}

TEST(TaskLevelsScenario, AStoreClosedBeforeTheListIsBoughtOpensAgainAtTheTill) {
    HeadlessRun run = PlayInline(1, 6,
                                 std::string(IntoTheStore) + "click CloseStore\nwait 1.5\nmark closed\ndump\n"
                                 "walk Friend0\nwalk TillMark\nwait 0.5\nmark till\ndump\n"
                                 "click Food2\nclick Food0\nclick Food4\nwait 1.5\nwalk FriendsTable\nwait 39.6\nmark complete\ndump\n");
    EXPECT_EQ(run.status, 0) << run.errors;
    EXPECT_EQ(run.At("closed")["menus"], json::array({"HUD"}));
    // The task moved on while the talk and the store hid the task line.
    EXPECT_EQ(run.At("closed")["task"], "Buy a sandwich, an apple and some milk");
    EXPECT_EQ(run.At("till")["menus"], json::array({"GamePlayStore"}));
    EXPECT_EQ(run.At("complete")["menus"], json::array({"LevelComplete"}));
    EXPECT_EQ(run.At("complete")["coins"], 890);
}

TEST(TaskLevelsScenario, APlayerWithTooFewCoinsAndNoAdvertIsGivenTheListsPriceBeforeTheStoreOpens) {
    HeadlessRun run = PlayInline(1, 6, "pref Coins int 50\n" + std::string(IntoTheStore) + "mark store\ndump\n");
    EXPECT_EQ(run.status, 0) << run.errors;
    EXPECT_EQ(run.At("store")["menus"], json::array({"GamePlayStore"}));
    EXPECT_EQ(run.At("store")["coins"], 160);
}

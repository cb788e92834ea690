/*
 * Plays the menus through scripted clicks in a headless run and checks the JSON snapshots it
 * leaves behind. A script names a moment with `mark` and records it with `dump`, and the test
 * fetches that moment by name with `At` to compare scene, menus, buttons and saved preferences. A
 * name used in `At` therefore has to match the script's mark exactly. Each test starts its own
 * run, and error cases are read from the run's status and error text.
 */
#include <gtest/gtest.h>

#include <string>

#include <nlohmann/json.hpp>

#include "support/HeadlessRun.h"

namespace {

// Comparison with a dump covers the whole object, so a button key missing from either side fails
// the test just as a wrong flag does.
nlohmann::json Buttons(bool exit, bool back, bool pause, bool settings) {
    return {{"exit", exit}, {"back", back}, {"pause", pause}, {"settings", settings}};
}

TEST(MenusScenario, FreshStartWalksFromTheMainMenuIntoLevelOne) {
    HeadlessRun run = HeadlessRun::ScriptFile(ScenarioScript("menus.script"));
    EXPECT_EQ(run.status, 0) << run.errors;
    const auto& main = run.At("main menu");
    EXPECT_EQ(main["scene"], "MainMenu");
    EXPECT_EQ(main["menus"], nlohmann::json::array({"MainMenu"}));
    EXPECT_EQ(main["heading"], "Main Menu");
    EXPECT_EQ(main["specialMenus"], nlohmann::json::array({"CoinsBar"}));
    EXPECT_EQ(main["buttons"], Buttons(true, false, false, true));
    // The label is text and the count a number, so the count is converted first. Comparing the two
    // fields with each other keeps the test free of any fixed starting balance.
    EXPECT_EQ(main["coinsLabel"], std::to_string(main["coins"].get<int>()));

    EXPECT_EQ(run.At("chapter 2 locked")["subMenus"], nlohmann::json::array({"ModeLocked"}));
    // `contains` tells a key that was never written from one holding 0, which is the value chapter
    // 1 stores further down.
    EXPECT_FALSE(run.At("chapter 2 locked")["prefs"].contains("currentMode"));

    EXPECT_EQ(run.At("characters")["menus"], nlohmann::json::array({"CharacterSelection"}));
    EXPECT_EQ(run.At("characters")["subMenus"], nlohmann::json::array());
    EXPECT_EQ(run.At("characters")["heading"], "Character Selection");
    EXPECT_EQ(run.At("characters")["buttons"], Buttons(false, true, false, true));
    EXPECT_EQ(run.At("characters")["prefs"]["currentMode"], 0);

    EXPECT_EQ(run.At("levels")["menus"], nlohmann::json::array({"LevelSelection"}));
    EXPECT_EQ(run.At("levels")["heading"], "Level Selection");

    const auto& loading = run.At("loading");
    EXPECT_EQ(loading["menus"], nlohmann::json::array({"Loading"}));
    EXPECT_EQ(loading["heading"], nullptr);
    EXPECT_EQ(loading["specialMenus"], nlohmann::json::array());
    EXPECT_EQ(loading["prefs"]["currentLevel"], 0);

    // The scene does not change with the click: the loading screen is still over the menu scene
    // here, and the level's scene comes later.
    EXPECT_EQ(run.At("loading a moment later")["scene"], "MainMenu");
    EXPECT_EQ(run.At("in the level")["scene"], "ClassRoom");
    EXPECT_EQ(run.At("in the level")["prefs"]["currentMode"], 0);
    EXPECT_EQ(run.At("in the level")["prefs"]["currentLevel"], 0);
}

TEST(MenusScenario, TenUnlockedLevelsOpenTheSecondChapterWithAnAnnouncement) {
    // The menu appears at 2 s; the mode check runs 0.7 s later.
    HeadlessRun run = HeadlessRun::Script(
        "pref mode0_UnlockLevel int 10\nwait 2.6\nmark menu\ndump\nwait 0.2\nmark mode check\ndump\n"
        "click Close\nclick Chapter 2\nmark chapter 2\ndump\n");
    // The check falls at 2 + 0.7 = 2.7 s. The first dump at 2.6 s comes just before it and the
    // second at 2.8 s just after, so changing either wait can put both on one side.
    EXPECT_EQ(run.At("menu")["subMenus"], nlohmann::json::array());
    EXPECT_FALSE(run.At("menu")["prefs"].contains("mode1"));
    EXPECT_EQ(run.At("mode check")["prefs"]["mode1"], 1);
    EXPECT_EQ(run.At("mode check")["subMenus"], nlohmann::json::array({"SpecialReward"}));
    EXPECT_EQ(run.At("chapter 2")["menus"], nlohmann::json::array({"CharacterSelection"}));
    EXPECT_EQ(run.At("chapter 2")["prefs"]["currentMode"], 1);
}

TEST(MenusScenario, ClickWithoutAMatchReportsOneError) {
    HeadlessRun run = HeadlessRun::Script("wait 2.5\nclick NoSuchButton\nclick Render#2\n");
    // Finding both names in the errors shows that a failed click does not end the script.
    EXPECT_NE(run.errors.find("NoSuchButton"), std::string::npos) << run.errors;
    // Level selection is not shown, so its buttons are not clickable either.
    EXPECT_NE(run.errors.find("Render#2"), std::string::npos) << run.errors;
    EXPECT_NE(run.status, 0);
}

// A finger on a full-screen advert touches the advert: the OK under the level's interstitial is not
// pressed until the advert is closed.
TEST(MenusScenario, AClickUnderAFullScreenAdvertIsAnErrorNamingTheAdvert) {
    HeadlessRun run = HeadlessRun::Script("pref mode0_UnlockLevel int 3\nwait 3.5\nclick Chapter 1\nclick Play\n"
                                          "click Render#3\nwait 4\nclick OK\nmark under the advert\ndump\nad close\nclick OK\nframes 2\nmark advert closed\ndump\n",
                                          "--seed 7");
    EXPECT_EQ(run.status, 1);
    // Equal positions mean that the first error reported is the advert one, not merely that it
    // occurs somewhere in the text.
    EXPECT_EQ(run.errors.find("error:"), run.errors.find("error: headless: click: the press on 'OK' lands on the "
                                                         "hopscotch interstitial advert\n"))
        << run.errors;
    // The search resumes one character past the first match, so a second error of any kind would
    // be found.
    EXPECT_EQ(run.errors.find("error:", run.errors.find("error:") + 1), std::string::npos) << run.errors;
    EXPECT_EQ(run.At("under the advert")["menus"], nlohmann::json::array({"ObjectivesScreen"}));
    EXPECT_EQ(run.At("under the advert")["ads"]["showing"]["format"], "interstitial");
    EXPECT_EQ(run.At("advert closed")["menus"], nlohmann::json::array({"HUD"}));
}

}  // namespace

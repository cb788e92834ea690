#include <gtest/gtest.h>

#include <string>

#include <nlohmann/json.hpp>

#include "support/HeadlessRun.h"

namespace {

nlohmann::json Buttons(bool exit, bool back, bool pause, bool settings) {
    return {{"exit", exit}, {"back", back}, {"pause", pause}, {"settings", settings}};
}

TEST(MenusScenario, FreshStartWalksFromTheMainMenuIntoLevelOne) {
    HeadlessRun run = HeadlessRun::ScriptFile(ScenarioScript("menus.script"));
    EXPECT_EQ(run.status, 0) << run.errors;
    const auto& dumps = run.dumps;
    ASSERT_EQ(dumps.size(), 7u);

    const auto& main = dumps[0];
    EXPECT_EQ(main["scene"], "MainMenu");
    EXPECT_EQ(main["menus"], nlohmann::json::array({"MainMenu"}));
    EXPECT_EQ(main["heading"], "Main Menu");
    EXPECT_EQ(main["specialMenus"], nlohmann::json::array({"CoinsBar"}));
    EXPECT_EQ(main["buttons"], Buttons(true, false, false, true));
    EXPECT_EQ(main["coinsLabel"], std::to_string(main["coins"].get<int>()));

    EXPECT_EQ(dumps[1]["subMenus"], nlohmann::json::array({"ModeLocked"}));
    EXPECT_FALSE(dumps[1]["prefs"].contains("currentMode"));

    EXPECT_EQ(dumps[2]["menus"], nlohmann::json::array({"CharacterSelection"}));
    EXPECT_EQ(dumps[2]["subMenus"], nlohmann::json::array());
    EXPECT_EQ(dumps[2]["heading"], "Character Selection");
    EXPECT_EQ(dumps[2]["buttons"], Buttons(false, true, false, true));
    EXPECT_EQ(dumps[2]["prefs"]["currentMode"], 0);

    EXPECT_EQ(dumps[3]["menus"], nlohmann::json::array({"LevelSelection"}));
    EXPECT_EQ(dumps[3]["heading"], "Level Selection");

    const auto& loading = dumps[4];
    EXPECT_EQ(loading["menus"], nlohmann::json::array({"Loading"}));
    EXPECT_EQ(loading["heading"], nullptr);
    EXPECT_EQ(loading["specialMenus"], nlohmann::json::array());
    EXPECT_EQ(loading["prefs"]["currentLevel"], 0);

    EXPECT_EQ(dumps[5]["scene"], "MainMenu");
    EXPECT_EQ(dumps[6]["scene"], "ClassRoom");
    EXPECT_EQ(dumps[6]["prefs"]["currentMode"], 0);
    EXPECT_EQ(dumps[6]["prefs"]["currentLevel"], 0);
}

TEST(MenusScenario, TenUnlockedLevelsOpenTheSecondChapterWithAnAnnouncement) {
    // The menu appears at 2 s; the mode check runs 0.7 s later.
    HeadlessRun run = HeadlessRun::Script(
        "pref mode0_UnlockLevel int 10\nwait 2.6\ndump\nwait 0.2\ndump\nclick Close\nclick Chapter 2\ndump\n");
    const auto& dumps = run.dumps;
    ASSERT_EQ(dumps.size(), 3u);
    EXPECT_EQ(dumps[0]["subMenus"], nlohmann::json::array());
    EXPECT_FALSE(dumps[0]["prefs"].contains("mode1"));
    EXPECT_EQ(dumps[1]["prefs"]["mode1"], 1);
    EXPECT_EQ(dumps[1]["subMenus"], nlohmann::json::array({"SpecialReward"}));
    EXPECT_EQ(dumps[2]["menus"], nlohmann::json::array({"CharacterSelection"}));
    EXPECT_EQ(dumps[2]["prefs"]["currentMode"], 1);
}

TEST(MenusScenario, ClickWithoutAMatchReportsOneError) {
    HeadlessRun run = HeadlessRun::Script("wait 2.5\nclick NoSuchButton\nclick Render#2\n");
    EXPECT_NE(run.errors.find("NoSuchButton"), std::string::npos) << run.errors;
    // Level selection is not shown, so its buttons are not clickable either.
    EXPECT_NE(run.errors.find("Render#2"), std::string::npos) << run.errors;
    EXPECT_NE(run.status, 0);
}

// A finger on a full-screen advert touches the advert: the OK under the level's interstitial is not
// pressed until the advert is closed.
TEST(MenusScenario, AClickUnderAFullScreenAdvertIsAnErrorNamingTheAdvert) {
    HeadlessRun run = HeadlessRun::Script("pref mode0_UnlockLevel int 3\nwait 3.5\nclick Chapter 1\nclick Play\n"
                                          "click Render#3\nwait 4\nclick OK\ndump\nad close\nclick OK\nframes 2\ndump\n",
                                          "--seed 7");
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.errors.find("error:"), run.errors.find("error: headless: click: the press on 'OK' lands on the "
                                                         "hopscotch interstitial advert\n"))
        << run.errors;
    EXPECT_EQ(run.errors.find("error:", run.errors.find("error:") + 1), std::string::npos) << run.errors;
    ASSERT_EQ(run.dumps.size(), 2u) << run.output;
    EXPECT_EQ(run.dumps[0]["menus"], nlohmann::json::array({"ObjectivesScreen"}));
    EXPECT_EQ(run.dumps[0]["ads"]["showing"]["format"], "interstitial");
    EXPECT_EQ(run.dumps[1]["menus"], nlohmann::json::array({"HUD"}));
}

}  // namespace

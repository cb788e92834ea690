// The level-complete screen pays what it says, once, whichever way the player leaves it.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "support/HeadlessRun.h"

namespace {
using nlohmann::json;

// Level 1 played up to its celebration, then `tail`.
HeadlessRun CompleteLevelOne(const std::string& tail) {
    std::ifstream file(ScenarioScript("chapter1-level1.script"));
    std::stringstream script;
    script << file.rdbuf() << "dump\n" << tail;
    return HeadlessRun::Script(script.str(), "--ads none --seed 3");
}

int PrizeCoinsOf(const json& spin) {
    if (!spin.is_object()) return 0;
    const json& won = spin["won"];
    return won.is_object() && won["kind"] == "Coins" ? won["amount"].get<int>() : 0;
}

TEST(LevelCompleteScenario, ShowsTheCoinsItPaysThreeStarsAndNoBackOrPause) {
    HeadlessRun run = CompleteLevelOne("wait 2.5\ndump\n");
    EXPECT_EQ(run.status, 0) << run.errors;
    ASSERT_EQ(run.dumps.size(), 2u) << run.output;
    for (const json& shown : run.dumps) {
        EXPECT_EQ(shown["menus"], json::array({"LevelComplete"}));
        EXPECT_EQ(shown["levelComplete"], (json{{"coins", 500}, {"stars", 3}}));
        EXPECT_EQ(shown["buttons"]["back"], false);
        EXPECT_EQ(shown["buttons"]["pause"], false);
    }
    EXPECT_TRUE(run.dumps[0]["spin"].is_null());  // still celebrating
    EXPECT_TRUE(run.dumps[1]["spin"].is_object());
    EXPECT_TRUE(run.dumps[1]["spin"]["freeIn"].is_null());
}

// Each way out, pressed as a player does; the completion coins arrive once, and stay once.
TEST(LevelCompleteScenario, EveryWayOutPaysTheCompletionCoinsExactlyOnce) {
    struct Case {
        const char* way;
        const char* tail;  // ends with two dumps after leaving
        const char* scene;
    };
    const Case cases[] = {
        {"Next during the celebration", "click Next\ndump\nwait 3\ndump\n", "ClassRoom"},
        {"Home during the celebration", "click Home\ndump\nwait 3\ndump\n", "MainMenu"},
        {"Replay during the celebration", "click Replay\ndump\nwait 3\ndump\n", "ClassRoom"},
        {"No Thanks on the wheel, then Next", "wait 2.5\nclick CrossCollect\ndump\nclick Next\nwait 3\ndump\n", "ClassRoom"},
        {"Collect after the round, then Next", "wait 8\ndump\nclick Collect\nclick Next\nwait 3\ndump\n", "ClassRoom"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.way);
        HeadlessRun run = CompleteLevelOne(c.tail);
        EXPECT_EQ(run.status, 0) << run.errors;
        ASSERT_GE(run.dumps.size(), 3u) << run.output;
        EXPECT_EQ(run.dumps[0]["coins"], 1000);  // nothing before the player leaves
        const int prize = PrizeCoinsOf(run.dumps[1]["spin"]);
        const json& left = run.dumps.back();
        EXPECT_EQ(left["scene"], c.scene);
        EXPECT_EQ(left["coins"], 1000 + 500 + prize);
        EXPECT_EQ(left["prefs"]["Coins"], 1000 + 500 + prize);
    }
}

// The first wheel's Collect waits for its round: a press before the spin pays nothing and leaves
// the wheel open, so the round's prize is not lost.
TEST(LevelCompleteScenario, TheFirstWheelsCollectIsNotPressableBeforeItsRound) {
    HeadlessRun run = CompleteLevelOne("wait 2.05\ndump\nclick Collect\ndump\nwait 6\ndump\nclick Collect\nwait 1\ndump\n");
    ASSERT_EQ(run.dumps.size(), 5u) << run.output;
    const json& before = run.dumps[1]["spin"];
    ASSERT_TRUE(before.is_object());
    EXPECT_FALSE(before["spinning"]);
    EXPECT_TRUE(before["won"].is_null());
    EXPECT_EQ(Count(run.errors, "click: no active interactable button 'Collect'"), 1) << run.errors;
    EXPECT_TRUE(run.dumps[2]["spin"].is_object());
    EXPECT_EQ(run.dumps[2]["coins"], 1000);
    // After the round the prize shows until Collect, which pays the level and the prize.
    const json& stopped = run.dumps[3]["spin"];
    ASSERT_TRUE(stopped["won"].is_object());
    const json& won = stopped["won"];
    const std::string kind = won["kind"];
    const std::string shown = kind == "Coins"   ? "+" + std::to_string(won["amount"].get<int>()) + " coins"
                              : kind == "Hairs" ? "New hair!"
                              : kind == "Glasses" ? "New glasses!"
                                                  : "New dress!";
    EXPECT_EQ(stopped["prize"], shown);
    EXPECT_TRUE(run.dumps[4]["spin"].is_null());
    EXPECT_EQ(run.dumps[4]["coins"], 1500 + PrizeCoinsOf(stopped));
}

}  // namespace

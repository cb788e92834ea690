// The level-complete screen pays what it says, once, whichever way the player leaves it.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "support/HeadlessRun.h"

namespace {
using nlohmann::json;

// Level 1's walkthrough, which ends on its celebration (marked "complete"), then `tail`.
HeadlessRun CompleteLevelOne(const std::string& tail) {
    std::ifstream file(ScenarioScript("chapter1-level1.script"));
    std::stringstream script;
    script << file.rdbuf() << tail;
    return HeadlessRun::Script(script.str(), "--ads none --seed 3");
}

int PrizeCoinsOf(const json& spin) {
    if (!spin.is_object()) return 0;
    const json& won = spin["won"];
    return won.is_object() && won["kind"] == "Coins" ? won["amount"].get<int>() : 0;
}

TEST(LevelCompleteScenario, ShowsTheCoinsItPaysThreeStarsAndNoBackOrPause) {
    HeadlessRun run = CompleteLevelOne("wait 2.5\nmark wheel\ndump\n");
    EXPECT_EQ(run.status, 0) << run.errors;
    for (const char* mark : {"complete", "wheel"}) {
        const json& shown = run.At(mark);
        EXPECT_EQ(shown["menus"], json::array({"LevelComplete"})) << mark;
        EXPECT_EQ(shown["levelComplete"], (json{{"coins", 500}, {"stars", 3}})) << mark;
        EXPECT_EQ(shown["buttons"]["back"], false) << mark;
        EXPECT_EQ(shown["buttons"]["pause"], false) << mark;
    }
    EXPECT_TRUE(run.At("complete")["spin"].is_null());  // still celebrating
    EXPECT_TRUE(run.At("wheel")["spin"].is_object());
    EXPECT_TRUE(run.At("wheel")["spin"]["freeIn"].is_null());
}

// Each way out, pressed as a player does; the completion coins arrive once, and stay once.
TEST(LevelCompleteScenario, EveryWayOutPaysTheCompletionCoinsExactlyOnce) {
    struct Case {
        const char* way;
        const char* tail;  // marks the moment the player leaves and a later one
        const char* scene;
    };
    const Case cases[] = {
        {"Next during the celebration", "click Next\nmark leaving\ndump\nwait 3\nmark left\ndump\n", "ClassRoom"},
        {"Home during the celebration", "click Home\nmark leaving\ndump\nwait 3\nmark left\ndump\n", "MainMenu"},
        {"Replay during the celebration", "click Replay\nmark leaving\ndump\nwait 3\nmark left\ndump\n", "ClassRoom"},
        {"No Thanks on the wheel, then Next",
         "wait 2.5\nclick CrossCollect\nmark leaving\ndump\nclick Next\nwait 3\nmark left\ndump\n", "ClassRoom"},
        {"Collect after the round, then Next",
         "wait 8\nmark leaving\ndump\nclick Collect\nclick Next\nwait 3\nmark left\ndump\n", "ClassRoom"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.way);
        HeadlessRun run = CompleteLevelOne(c.tail);
        EXPECT_EQ(run.status, 0) << run.errors;
        EXPECT_EQ(run.At("complete")["coins"], 1000);  // nothing before the player leaves
        const int prize = PrizeCoinsOf(run.At("leaving")["spin"]);
        const json& left = run.At("left");
        EXPECT_EQ(left["scene"], c.scene);
        EXPECT_EQ(left["coins"], 1000 + 500 + prize);
        EXPECT_EQ(left["prefs"]["Coins"], 1000 + 500 + prize);
    }
}

// The first wheel's Collect waits for its round: a press before the spin pays nothing and leaves
// the wheel open, so the round's prize is not lost.
TEST(LevelCompleteScenario, TheFirstWheelsCollectIsNotPressableBeforeItsRound) {
    HeadlessRun run = CompleteLevelOne("wait 2.05\nmark wheel\ndump\nclick Collect\nmark early collect\ndump\n"
                                       "wait 6\nmark round over\ndump\nclick Collect\nwait 1\nmark collected\ndump\n");
    const json& before = run.At("wheel")["spin"];
    ASSERT_TRUE(before.is_object());
    EXPECT_FALSE(before["spinning"]);
    EXPECT_TRUE(before["won"].is_null());
    EXPECT_EQ(Count(run.errors, "click: no active interactable button 'Collect'"), 1) << run.errors;
    EXPECT_TRUE(run.At("early collect")["spin"].is_object());
    EXPECT_EQ(run.At("early collect")["coins"], 1000);
    // After the round the prize shows until Collect, which pays the level and the prize.
    const json& stopped = run.At("round over")["spin"];
    ASSERT_TRUE(stopped["won"].is_object());
    const json& won = stopped["won"];
    const std::string kind = won["kind"];
    const std::string shown = kind == "Coins"   ? "+" + std::to_string(won["amount"].get<int>()) + " coins"
                              : kind == "Hairs" ? "New hair!"
                              : kind == "Glasses" ? "New glasses!"
                                                  : "New dress!";
    EXPECT_EQ(stopped["prize"], shown);
    EXPECT_TRUE(run.At("collected")["spin"].is_null());
    EXPECT_EQ(run.At("collected")["coins"], 1500 + PrizeCoinsOf(stopped));
}

}  // namespace

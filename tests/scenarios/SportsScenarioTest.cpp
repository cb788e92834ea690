#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "support/HeadlessRun.h"

namespace {
using nlohmann::json;

// Saved progress that reaches the chapter, then the menus: the chapter, Play, the level's button.
std::string IntoLevel(int mode, int level) {
    std::string m = std::to_string(mode);
    return "pref mode" + m + " int 1\npref PlayerChapter int " + std::to_string(mode + 1) + "\npref mode" + m +
           "_UnlockLevel int " + std::to_string(level + 1) + "\npref StartingCutScene int 1\nwait 3.5\nclick Chapter " +
           std::to_string(mode + 1) + "\nclick Play\nclick Render#" + std::to_string(level) + "\nwait 4\n";
}

TEST(SportsScenario, Chapter2Level1TheDanceContest) {
    HeadlessRun run = HeadlessRun::ScriptFile(ScenarioScript("chapter2-level1.script"), "", IntoLevel(1, 1));
    EXPECT_EQ(run.status, 0) << run.errors;
    EXPECT_EQ(run.errors.find("error:"), std::string::npos) << run.errors;
    ASSERT_EQ(run.dumps.size(), 8u) << run.output;
    const auto& d = run.dumps;
    EXPECT_EQ(d[0]["scene"], "DanceFloor");
    EXPECT_EQ(d[0]["level"]["resource"], "Levels/Chapter 2/DanceFloor/Level0");
    EXPECT_EQ(d[0]["menus"], json::array({"ObjectivesScreen"}));
    EXPECT_EQ(d[1]["task"], "Walk up to the stage");
    EXPECT_EQ(d[2]["minigame"]["type"], "DanceCompetition");
    EXPECT_EQ(d[2]["minigame"]["fill"], 0.0);
    EXPECT_EQ(d[2]["minigame"]["buttonReady"], false);  // until "Let's dance!"
    // Each press on the green adds 0.34; the third fills the bar.
    EXPECT_EQ(d[3]["minigame"]["grade"], "Goal");
    EXPECT_EQ(d[3]["minigame"]["fill"], 0.34);
    EXPECT_EQ(d[3]["minigame"]["buttonReady"], false);
    EXPECT_EQ(d[4]["minigame"]["fill"], 0.68);
    EXPECT_EQ(d[5]["minigame"]["fill"], 1.0);
    EXPECT_TRUE(d[6]["minigame"].is_null());  // the contest is over
    EXPECT_EQ(d[7]["menus"], json::array({"LevelComplete"}));
    EXPECT_EQ(d[7]["prefs"]["currentLevel"], 1);
}

TEST(SportsScenario, Chapter2Level2TheKarateMatch) {
    HeadlessRun run = HeadlessRun::ScriptFile(ScenarioScript("chapter2-level2.script"), "", IntoLevel(1, 2));
    EXPECT_EQ(run.status, 0) << run.errors;
    EXPECT_EQ(run.errors.find("error:"), std::string::npos) << run.errors;
    ASSERT_EQ(run.dumps.size(), 7u) << run.output;
    const auto& d = run.dumps;
    EXPECT_EQ(d[0]["level"]["resource"], "Levels/Chapter 2/DanceFloor/Level1");
    EXPECT_EQ(d[0]["task"], "Step into the ring");
    EXPECT_EQ(d[1]["minigame"]["type"], "KarateMatch");
    EXPECT_EQ(d[1]["minigame"]["announcement"], 1);
    EXPECT_EQ(d[2]["minigame"]["opponentHealth"], 100.0);
    // Four hits in reach; the opponent has struck back meanwhile.
    EXPECT_EQ(d[3]["minigame"]["opponentHealth"], 20.0);
    EXPECT_LT(d[3]["minigame"]["playerHealth"].get<double>(), 100.0);
    // The fifth hit: the second announcement marks the game complete while its panel shows.
    EXPECT_EQ(d[4]["minigame"]["announcement"], 2);
    EXPECT_EQ(d[4]["playState"]["complete"], true);
    EXPECT_EQ(d[4]["minigame"]["done"], false);
    EXPECT_EQ(d[5]["minigame"]["done"], true);
    EXPECT_EQ(d[5]["minigame"]["result"], "Fight complete!");
    EXPECT_EQ(d[6]["menus"], json::array({"LevelComplete"}));
    EXPECT_EQ(d[6]["prefs"]["currentLevel"], 2);
}

TEST(SportsScenario, Chapter3Level1ThePenaltyShootout) {
    HeadlessRun run = HeadlessRun::ScriptFile(ScenarioScript("chapter3-level1.script"), "", IntoLevel(2, 1));
    EXPECT_EQ(run.status, 0) << run.errors;
    EXPECT_EQ(run.errors.find("error:"), std::string::npos) << run.errors;
    EXPECT_EQ(run.errors.find("within 5 seconds"), std::string::npos) << run.errors;  // every shot was reported
    ASSERT_EQ(run.dumps.size(), 8u) << run.output;
    const auto& d = run.dumps;
    EXPECT_EQ(d[0]["level"]["resource"], "Levels/Chapter 3/SchoolExterior/Level0");
    EXPECT_EQ(d[1]["minigame"]["type"], "SportsMatch");
    EXPECT_EQ(d[1]["minigame"]["status"], "Start");
    EXPECT_TRUE(d[1]["minigame"]["winner"].is_null());
    // Three kicks through the middle score; the wide one is a miss; the last makes it 40.
    int scores[] = {0, 10, 20, 30, 30, 40};
    int throwsLeft[] = {5, 4, 3, 2, 1, 0};
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(d[1 + i]["minigame"]["score"], scores[i]) << i;
        EXPECT_EQ(d[1 + i]["minigame"]["throwsLeft"], throwsLeft[i]) << i;
    }
    EXPECT_EQ(d[5]["minigame"]["status"], "You Missed");
    EXPECT_EQ(d[6]["minigame"]["winner"], true);
    EXPECT_EQ(d[6]["minigame"]["done"], true);
    EXPECT_EQ(d[6]["minigame"]["result"], "Status: Winner");
    EXPECT_EQ(d[7]["menus"], json::array({"LevelComplete"}));
    EXPECT_EQ(d[7]["prefs"]["currentLevel"], 1);
}

// The drawn arrow starts at the ball and lies along the way the kick goes: one kicked with the
// arrow at the goal's middle scores, one at the far end goes wide on the side the arrow shows.
TEST(SportsScenario, TheAimArrowShowsWhereTheKickGoes) {
    struct Kick {
        const char* wait;  // from reaching the spot: 2.33 s the middle, 2.83 s the far end
        bool scores;
    };
    for (const Kick& kick : {Kick{"2.33", true}, Kick{"2.83", false}}) {
        SCOPED_TRACE(kick.wait);
        std::string script = IntoLevel(2, 1) + "wait 6\nclick OK\nwait 0.5\nwalk PenaltyMark\nwait " + kick.wait +
                             "\nclick ThrowButton\nwait 0.2\ndump\nwait 0.6\ndump\nwait 5\ndump\n";
        HeadlessRun run = HeadlessRun::Script(script, "--ads none");
        ASSERT_EQ(run.dumps.size(), 3u) << run.errors;
        const json& aimed = run.dumps[0]["minigame"];
        const json& rolling = run.dumps[1]["minigame"];
        ASSERT_TRUE(aimed["arrow"].is_array());
        double arrowX = aimed["arrow"][0].get<double>(), arrowZ = aimed["arrow"][1].get<double>();
        EXPECT_GT(arrowZ, 0.8);  // toward the goal, away from the camera
        const json& from = aimed["ball"];
        const json& to = rolling["ball"];
        double ballX = to[0].get<double>() - from[0].get<double>(), ballZ = to[2].get<double>() - from[2].get<double>();
        ASSERT_GT(ballZ, 0.3);
        EXPECT_NEAR(arrowX / arrowZ, ballX / ballZ, 0.05);
        if (kick.scores) {
            EXPECT_NEAR(arrowX, 0.0, 0.05);
        } else {
            EXPECT_GT(std::abs(arrowX), 0.4);
        }
        EXPECT_EQ(run.dumps[2]["minigame"]["score"], kick.scores ? 10 : 0);
    }
}

TEST(SportsScenario, Chapter3Level2TheBasketballShootout) {
    HeadlessRun run = HeadlessRun::ScriptFile(ScenarioScript("chapter3-level2.script"), "", IntoLevel(2, 2));
    EXPECT_EQ(run.status, 0) << run.errors;
    EXPECT_EQ(run.errors.find("error:"), std::string::npos) << run.errors;
    EXPECT_EQ(run.errors.find("GoalKeeper"), std::string::npos) << run.errors;  // no keeper on the basketball ground
    EXPECT_EQ(run.errors.find("within 5 seconds"), std::string::npos) << run.errors;
    ASSERT_EQ(run.dumps.size(), 8u) << run.output;
    const auto& d = run.dumps;
    EXPECT_EQ(d[0]["level"]["resource"], "Levels/Chapter 3/SchoolExterior/Level1");
    int scores[] = {0, 10, 20, 20, 30, 40};
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(d[1 + i]["minigame"]["score"], scores[i]) << i;
        EXPECT_EQ(d[1 + i]["minigame"]["throwsLeft"], 5 - i) << i;
    }
    EXPECT_EQ(d[4]["minigame"]["status"], "You Missed");
    EXPECT_EQ(d[6]["minigame"]["result"], "Status: Winner");
    EXPECT_EQ(d[7]["menus"], json::array({"LevelComplete"}));
    EXPECT_EQ(d[7]["prefs"]["currentLevel"], 2);
}

TEST(SportsScenario, LosingTheKarateFightFailsTheLevel) {
    // Into the ring and the fight, then no attacks: 13 strikes of 8 at 1.5 s each.
    std::string script = IntoLevel(1, 2) + "wait 6\nclick OK\nwait 0.5\nwalk RingMark\nwait 1.5\nclick AnnouncementOk\n"
                         "wait 10\ndump\nwait 14\ndump\n";
    HeadlessRun run = HeadlessRun::Script(script, "--ads none");
    EXPECT_EQ(run.status, 0) << run.errors;
    ASSERT_EQ(run.dumps.size(), 2u) << run.output;
    EXPECT_GT(run.dumps[0]["minigame"]["playerHealth"].get<double>(), 0.0);
    EXPECT_EQ(run.dumps[0]["playState"]["over"], false);
    EXPECT_TRUE(run.dumps[0]["failReason"].is_null());
    EXPECT_EQ(run.dumps[1]["playState"]["over"], true);
    EXPECT_EQ(run.dumps[1]["menus"], json::array({"LevelFail"}));
    EXPECT_EQ(run.dumps[1]["failReason"], "You were knocked out!");
}

TEST(SportsScenario, LosingTheShootoutPlaysTheLosingSceneThenFailsTheLevel) {
    // Every kick at the arrow's far end goes wide of the goal. The arrow holds still from a kick until
    // the next can be taken, 7.43 s after a miss, so the other far end comes a second after that.
    std::string script = IntoLevel(2, 1) + "wait 6\nclick OK\nwait 0.5\nwalk PenaltyMark\nwait 2.83\n";
    for (int i = 0; i < 5; ++i) script += "click ThrowButton\nwait 8.43\n";
    script += "dump\nclick ContinueButton\nwait 2\ndump\nwait 3\ndump\n";
    HeadlessRun run = HeadlessRun::Script(script, "--ads none");
    EXPECT_EQ(run.status, 0) << run.errors;
    ASSERT_EQ(run.dumps.size(), 3u) << run.output;
    EXPECT_EQ(run.dumps[0]["minigame"]["score"], 0);
    EXPECT_EQ(run.dumps[0]["minigame"]["winner"], false);
    EXPECT_EQ(run.dumps[0]["minigame"]["result"], "Status: Loser");
    EXPECT_EQ(run.dumps[1]["playState"]["over"], false);  // the losing scene plays first
    EXPECT_EQ(run.dumps[2]["menus"], json::array({"LevelFail"}));
    EXPECT_EQ(run.dumps[2]["failReason"], "Not enough points!");
}

}  // namespace

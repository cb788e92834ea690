#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "support/HeadlessRun.h"

namespace {
using nlohmann::json;

// From the objectives screen of chapter C, level L.
std::string IntoLevel(int chapter, int level) {
    return "level " + std::to_string(chapter) + " " + std::to_string(level) + "\n";
}

TEST(SportsScenario, Chapter2Level1TheDanceContest) {
    HeadlessRun run = HeadlessRun::Walkthrough("chapter2-level1.script");
    EXPECT_EQ(run.status, 0) << run.errors;
    EXPECT_EQ(run.errors.find("error:"), std::string::npos) << run.errors;
    EXPECT_EQ(run.At("objectives")["scene"], "DanceFloor");
    EXPECT_EQ(run.At("objectives")["level"]["resource"], "Levels/Chapter 2/DanceFloor/Level0");
    EXPECT_EQ(run.At("objectives")["menus"], json::array({"ObjectivesScreen"}));
    EXPECT_EQ(run.At("playing")["task"], "Say hello to Ms. Hart");
    EXPECT_TRUE(run.At("MusicTalk")["minigame"].is_null());  // no contest before the stage
    EXPECT_EQ(run.At("contest")["task"], "Dance to the beat: press Dance on the green");
    EXPECT_EQ(run.At("contest")["minigame"]["type"], "DanceCompetition");
    EXPECT_EQ(run.At("contest")["minigame"]["fill"], 0.0);
    EXPECT_EQ(run.At("contest")["minigame"]["buttonReady"], false);  // until "Let's dance!"
    // Each press on the green adds 0.34; the third fills the bar.
    EXPECT_EQ(run.At("first dance")["minigame"]["grade"], "Goal");
    EXPECT_EQ(run.At("first dance")["minigame"]["fill"], 0.34);
    EXPECT_EQ(run.At("first dance")["minigame"]["buttonReady"], false);
    EXPECT_EQ(run.At("second dance")["minigame"]["fill"], 0.68);
    EXPECT_EQ(run.At("third dance")["minigame"]["fill"], 1.0);
    // Ava has gone up on the stage: the two dancers there dance, and nobody called Ava idles by the benches.
    std::vector<std::string> dancing;
    for (const json& person : run.At("second dance")["people"]) {
        EXPECT_NE(person["name"], "Ava");
        if (person["pose"]["clip"] == "Dance") dancing.push_back(person["name"]);
    }
    EXPECT_EQ(dancing, (std::vector<std::string>{"Actor0", "Partner"}));
    EXPECT_TRUE(run.At("contest won")["minigame"].is_null());  // the contest is over
    bool avaBack = false;
    for (const json& person : run.At("ThanksTalk")["people"]) avaBack = avaBack || person["name"] == "Ava";
    EXPECT_TRUE(avaBack);
    EXPECT_EQ(run.At("complete")["menus"], json::array({"LevelComplete"}));
    EXPECT_EQ(run.At("complete")["prefs"]["currentLevel"], 1);
}

TEST(SportsScenario, Chapter2Level2TheKarateMatch) {
    HeadlessRun run = HeadlessRun::Walkthrough("chapter2-level2.script");
    EXPECT_EQ(run.status, 0) << run.errors;
    EXPECT_EQ(run.errors.find("error:"), std::string::npos) << run.errors;
    EXPECT_EQ(run.At("playing")["level"]["resource"], "Levels/Chapter 2/DanceFloor/Level1");
    EXPECT_EQ(run.At("playing")["task"], "Pick up your karate belt from the rack");
    EXPECT_EQ(run.At("RulesTalk")["task"], "Step into the ring");
    EXPECT_EQ(run.At("announcement")["minigame"]["type"], "KarateMatch");
    EXPECT_EQ(run.At("announcement")["minigame"]["announcement"], 1);
    EXPECT_EQ(run.At("fight")["minigame"]["opponentHealth"], 100.0);
    // Four hits in reach; the opponent has struck back meanwhile.
    EXPECT_EQ(run.At("four strikes")["minigame"]["opponentHealth"], 20.0);
    EXPECT_LT(run.At("four strikes")["minigame"]["playerHealth"].get<double>(), 100.0);
    // The fifth hit: the second announcement marks the game complete while its panel shows.
    EXPECT_EQ(run.At("match won")["minigame"]["announcement"], 2);
    EXPECT_EQ(run.At("match won")["playState"]["complete"], true);
    EXPECT_EQ(run.At("match won")["minigame"]["done"], false);
    EXPECT_EQ(run.At("fight complete")["minigame"]["done"], true);
    EXPECT_EQ(run.At("fight complete")["minigame"]["result"], "Fight complete!");
    // Continue puts the ring away and gives the player back for the sensei's verdict.
    EXPECT_TRUE(run.At("verdict due")["minigame"].is_null());
    EXPECT_EQ(run.At("verdict due")["menus"], json::array({"HUD"}));
    EXPECT_EQ(run.At("verdict due")["player"]["active"], true);
    EXPECT_EQ(run.At("complete")["menus"], json::array({"LevelComplete"}));
    EXPECT_EQ(run.At("complete")["prefs"]["currentLevel"], 2);
}

TEST(SportsScenario, Chapter3Level1ThePenaltyShootout) {
    HeadlessRun run = HeadlessRun::Walkthrough("chapter3-level1.script");
    EXPECT_EQ(run.status, 0) << run.errors;
    EXPECT_EQ(run.errors.find("error:"), std::string::npos) << run.errors;
    EXPECT_EQ(run.errors.find("within 5 seconds"), std::string::npos) << run.errors;  // every shot was reported
    EXPECT_EQ(run.At("playing")["level"]["resource"], "Levels/Chapter 3/SchoolExterior/Level0");
    EXPECT_EQ(run.At("shoot-out")["minigame"]["type"], "SportsMatch");
    EXPECT_EQ(run.At("shoot-out")["minigame"]["status"], "Start");
    EXPECT_TRUE(run.At("shoot-out")["minigame"]["winner"].is_null());
    // Three kicks through the middle score; the wide one is a miss; the last makes it 40.
    const char* kicks[] = {"shoot-out", "kick 1", "kick 2", "kick 3", "kick 4", "kick 5"};
    int scores[] = {0, 10, 20, 30, 30, 40};
    int throwsLeft[] = {5, 4, 3, 2, 1, 0};
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(run.At(kicks[i])["minigame"]["score"], scores[i]) << kicks[i];
        EXPECT_EQ(run.At(kicks[i])["minigame"]["throwsLeft"], throwsLeft[i]) << kicks[i];
    }
    EXPECT_EQ(run.At("kick 4")["minigame"]["status"], "You Missed");
    EXPECT_EQ(run.At("kick 5")["minigame"]["winner"], true);
    EXPECT_EQ(run.At("kick 5")["minigame"]["done"], true);
    EXPECT_EQ(run.At("kick 5")["minigame"]["result"], "Status: Winner");
    // After the winning caption the coach has the last word; the level ends with it.
    EXPECT_EQ(run.At("verdict")["menus"], json::array({"DialoguesPanel"}));
    EXPECT_EQ(run.At("verdict")["task"], "Hear what Coach Bell thinks");
    EXPECT_EQ(run.At("complete")["menus"], json::array({"LevelComplete"}));
    EXPECT_EQ(run.At("complete")["prefs"]["currentLevel"], 1);
}

// The drawn arrow starts at the ball and lies along the way the kick goes: one kicked with the
// arrow at the goal's middle scores, one at the far end goes wide on the side the arrow shows.
TEST(SportsScenario, TheAimArrowShowsWhereTheKickGoes) {
    struct Kick {
        const char* wait;  // from reaching the spot: 2.4 s the middle, 2.9 s the far end
        bool scores;
    };
    for (const Kick& kick : {Kick{"2.4", true}, Kick{"2.9", false}}) {
        SCOPED_TRACE(kick.wait);
        // The coach's brief and a ball from the bag come first; then the spot.
        std::string script = IntoLevel(3, 1) + "wait 6\nclick OK\nwait 0.5\nwalk CoachMark\nwait 17\nwalk Ball\nwait 1.5\n" +
                             "walk PenaltyMark\nwait " + kick.wait +
                             "\nclick ThrowButton\nwait 0.2\nmark aimed\ndump\nwait 0.6\nmark rolling\ndump\nwait 5\nmark settled\ndump\n";
        HeadlessRun run = HeadlessRun::Script(script, "--ads none");
        const json& aimed = run.At("aimed")["minigame"];
        const json& rolling = run.At("rolling")["minigame"];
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
        EXPECT_EQ(run.At("settled")["minigame"]["score"], kick.scores ? 10 : 0);
    }
}

TEST(SportsScenario, Chapter3Level2TheBasketballShootout) {
    HeadlessRun run = HeadlessRun::Walkthrough("chapter3-level2.script");
    EXPECT_EQ(run.status, 0) << run.errors;
    EXPECT_EQ(run.errors.find("error:"), std::string::npos) << run.errors;
    EXPECT_EQ(run.errors.find("GoalKeeper"), std::string::npos) << run.errors;  // no keeper on the basketball ground
    EXPECT_EQ(run.errors.find("within 5 seconds"), std::string::npos) << run.errors;
    EXPECT_EQ(run.At("playing")["level"]["resource"], "Levels/Chapter 3/SchoolExterior/Level1");
    const char* throws[] = {"shoot-out", "throw 1", "throw 2", "throw 3", "throw 4", "throw 5"};
    int scores[] = {0, 10, 20, 20, 30, 40};
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(run.At(throws[i])["minigame"]["score"], scores[i]) << throws[i];
        EXPECT_EQ(run.At(throws[i])["minigame"]["throwsLeft"], 5 - i) << throws[i];
    }
    EXPECT_EQ(run.At("throw 3")["minigame"]["status"], "You Missed");
    EXPECT_EQ(run.At("throw 5")["minigame"]["result"], "Status: Winner");
    EXPECT_EQ(run.At("last word")["menus"], json::array({"DialoguesPanel"}));
    EXPECT_EQ(run.At("complete")["menus"], json::array({"LevelComplete"}));
    EXPECT_EQ(run.At("complete")["prefs"]["currentLevel"], 2);
}

TEST(SportsScenario, LosingTheKarateFightFailsTheLevel) {
    // The belt, the sensei, the bottle, the bow and the rules; into the ring and the fight, then no
    // attacks: 13 strikes of 8 at 1.5 s each.
    std::string script = IntoLevel(2, 2) + "wait 6\nclick OK\nwait 0.5\nwalk Belt\nwait 1.2\nwalk BeltTalk\nwait 28\n"
                         "walk Bottle\nwait 1.2\nwalk RingsideMark\nwait 2\nwalk BowMark\nwait 1.2\nwalk RulesTalk\nwait 22\n"
                         "walk RingMark\nwait 1.5\nclick AnnouncementOk\n"
                         "wait 10\nmark fighting\ndump\nwait 14\nmark lost\ndump\n";
    HeadlessRun run = HeadlessRun::Script(script, "--ads none");
    EXPECT_EQ(run.status, 0) << run.errors;
    EXPECT_GT(run.At("fighting")["minigame"]["playerHealth"].get<double>(), 0.0);
    EXPECT_EQ(run.At("fighting")["playState"]["over"], false);
    EXPECT_TRUE(run.At("fighting")["failReason"].is_null());
    EXPECT_EQ(run.At("lost")["playState"]["over"], true);
    EXPECT_EQ(run.At("lost")["menus"], json::array({"LevelFail"}));
    EXPECT_EQ(run.At("lost")["failReason"], "You were knocked out!");
}

TEST(SportsScenario, LosingTheShootoutPlaysTheLosingSceneThenFailsTheLevel) {
    // Every kick at the arrow's far end goes wide of the goal. The arrow holds still from a kick until
    // the next can be taken, 7.43 s after a miss, so the other far end comes a second after that.
    std::string script = IntoLevel(3, 1) + "wait 6\nclick OK\nwait 0.5\nwalk CoachMark\nwait 17\nwalk Ball\nwait 1.5\n"
                                            "walk PenaltyMark\nwait 2.9\n";
    for (int i = 0; i < 5; ++i) script += "click ThrowButton\nwait 8.43\n";
    script += "mark five kicks\ndump\nclick ContinueButton\nwait 2\nmark losing scene\ndump\nwait 3\nmark failed\ndump\n";
    HeadlessRun run = HeadlessRun::Script(script, "--ads none");
    EXPECT_EQ(run.status, 0) << run.errors;
    EXPECT_EQ(run.At("five kicks")["minigame"]["score"], 0);
    EXPECT_EQ(run.At("five kicks")["minigame"]["winner"], false);
    EXPECT_EQ(run.At("five kicks")["minigame"]["result"], "Status: Loser");
    EXPECT_EQ(run.At("losing scene")["playState"]["over"], false);  // the losing scene plays first
    EXPECT_EQ(run.At("failed")["menus"], json::array({"LevelFail"}));
    EXPECT_EQ(run.At("failed")["failReason"], "Not enough points!");
}

}  // namespace

// Chapter 1, levels 3 to 5 in the class room, each played by its script from the objectives screen
// to "LevelComplete" on player inputs only. The run first saves the progress that unlocks the level
// and opens it through the menus, as a player would.
#include <gtest/gtest.h>

#include <string>

#include "support/HeadlessRun.h"

namespace {
using nlohmann::json;

HeadlessRun PlayClassroomLevel(int level) {
    std::string before = "pref mode0_UnlockLevel int " + std::to_string(level) +
                         "\nwait 3.5\nclick Chapter 1\nclick Play\nclick Render#" + std::to_string(level) + "\nwait 4\nad close\n";
    return HeadlessRun::ScriptFile(ScenarioScript("chapter1-level" + std::to_string(level) + ".script"), "--seed 7",
                                   before);
}

void ExpectStartAndCompletion(const HeadlessRun& run, int level) {
    EXPECT_EQ(run.status, 0) << run.errors;
    EXPECT_EQ(run.errors.find("error:"), std::string::npos) << run.errors;
    ASSERT_GE(run.dumps.size(), 2u) << run.output;
    const json& first = run.dumps.front();
    EXPECT_EQ(first["menus"], json::array({"ObjectivesScreen"}));
    EXPECT_EQ(first["level"]["resource"], "Levels/Chapter 1/ClassRoom/Level" + std::to_string(level - 1));
    EXPECT_TRUE(first["minigame"].is_null());
    const json& last = run.dumps.back();
    EXPECT_EQ(last["menus"], json::array({"LevelComplete"}));
    EXPECT_EQ(last["playState"]["complete"], true);
    EXPECT_EQ(last["prefs"]["mode0_UnlockLevel"], level + 1);
}

TEST(ClassroomLevels, Level3QuizOfSixSumsWithOneSlip) {
    HeadlessRun run = PlayClassroomLevel(3);
    ExpectStartAndCompletion(run, 3);
    ASSERT_EQ(run.dumps.size(), 8u) << run.output;
    const auto& d = run.dumps;
    EXPECT_EQ(d[1]["menus"], json::array());
    EXPECT_EQ(d[1]["minigame"]["type"], "Quiz");
    EXPECT_EQ(d[1]["minigame"]["board"], (json{{"first", "12"}, {"op", "+"}, {"second", "7"}, {"answer", ""}}));
    EXPECT_EQ(d[1]["minigame"]["answers"], json::array({"18", "19"}));
    EXPECT_EQ(d[1]["minigame"]["chancesLeft"], 2);
    // Written on the board and counted; the buttons are gone while it is checked.
    EXPECT_EQ(d[2]["minigame"]["board"]["answer"], "19");
    EXPECT_EQ(d[2]["minigame"]["right"], 1);
    EXPECT_EQ(d[2]["minigame"]["answers"], json::array());
    EXPECT_EQ(d[3]["minigame"]["question"], 1);
    EXPECT_EQ(d[3]["minigame"]["board"]["answer"], "");
    EXPECT_EQ(d[4]["minigame"]["chancesLeft"], 1);
    EXPECT_EQ(d[4]["minigame"]["right"], 1);
    EXPECT_EQ(d[4]["minigame"]["board"]["op"], "×");
    EXPECT_EQ(d[5]["minigame"]["question"], 5);
    EXPECT_EQ(d[5]["minigame"]["right"], 4);
    EXPECT_EQ(d[6]["minigame"]["done"], true);
    EXPECT_EQ(d[6]["minigame"]["result"], "5");
    EXPECT_EQ(d[6]["menus"], json::array());    EXPECT_EQ(d[7]["levelComplete"], (json{{"coins", 500}, {"stars", 4}}));  // 5 of 6 right
}

// The stars follow the share of right answers: a lost quiz shows one, a perfect one five.
TEST(ClassroomLevels, Level3StarsFollowTheQuizScore) {
    struct Case {
        const char* buttons;  // the answer pressed for each sum, with --seed 7
        int right;
        int stars;
    };
    for (const Case& c : {Case{"1 1 2", 0, 1}, Case{"2 2 1 2 1 1", 6, 5}}) {
        std::string script = "click OK\nwait 0.5\nwalk BoardMark\nwait 3.5\n";
        for (const char* b = c.buttons; *b; ++b) {
            if (*b != ' ') script += std::string("click AnswerBtn") + *b + "\nwait 6.2\n";
        }
        script += "dump\nclick ContinueButton\nwait 1.5\ndump\n";
        HeadlessRun run = HeadlessRun::Script("pref mode0_UnlockLevel int 3\nwait 3.5\nclick Chapter 1\nclick Play\n"
                                              "click Render#3\nwait 4\nad close\n" + script, "--seed 7");
        EXPECT_EQ(run.status, 0) << run.errors;
        ASSERT_EQ(run.dumps.size(), 2u) << run.output;
        EXPECT_EQ(run.dumps[0]["minigame"]["done"], true) << c.buttons;
        EXPECT_EQ(run.dumps[0]["minigame"]["right"], c.right) << c.buttons;
        EXPECT_EQ(run.dumps[1]["menus"], json::array({"LevelComplete"}));
        EXPECT_EQ(run.dumps[1]["levelComplete"], (json{{"coins", 500}, {"stars", c.stars}})) << c.buttons;
    }
}

TEST(ClassroomLevels, Level4AssignmentTicksTheRightOptionAfterAWrongChoice) {
    HeadlessRun run = PlayClassroomLevel(4);
    ExpectStartAndCompletion(run, 4);
    ASSERT_EQ(run.dumps.size(), 7u) << run.output;
    const auto& d = run.dumps;
    EXPECT_EQ(d[1]["minigame"]["type"], "Assignment");
    EXPECT_EQ(d[1]["minigame"]["answers"], json::array({"B", "K", "A", "T"}));
    EXPECT_EQ(d[1]["minigame"]["marks"], json::array({nullptr, nullptr, nullptr, nullptr}));
    EXPECT_EQ(d[2]["minigame"]["marks"], json::array({"cross", "cross", "tick", "cross"}));
    EXPECT_EQ(d[2]["minigame"]["right"], 1);
    EXPECT_EQ(d[3]["minigame"]["question"], 1);
    EXPECT_EQ(d[4]["minigame"]["marks"], json::array({"cross", "cross", "cross", "tick"}));
    EXPECT_EQ(d[4]["minigame"]["right"], 2);
    EXPECT_EQ(d[5]["minigame"]["done"], true);
    EXPECT_EQ(d[5]["minigame"]["result"], "5");
    EXPECT_EQ(d[5]["minigame"]["answers"], json::array());
}

TEST(ClassroomLevels, Level5CheckingJudgesOnlyIdenticalAnswersRight) {
    HeadlessRun run = PlayClassroomLevel(5);
    ExpectStartAndCompletion(run, 5);
    ASSERT_EQ(run.dumps.size(), 7u) << run.output;
    const auto& d = run.dumps;
    EXPECT_EQ(d[1]["menus"], json::array());
    EXPECT_EQ(d[1]["minigame"]["type"], "CheckAssignment");
    EXPECT_EQ(d[1]["minigame"]["notes"], "12");
    EXPECT_EQ(d[1]["minigame"]["written"], "12");
    EXPECT_EQ(d[2]["minigame"]["mark"], "tick");
    EXPECT_EQ(d[3]["minigame"]["written"], "jupiter");
    EXPECT_EQ(d[4]["minigame"]["mark"], "cross");
    EXPECT_EQ(d[4]["minigame"]["right"], 1);
    EXPECT_EQ(d[5]["minigame"]["done"], true);
    EXPECT_EQ(d[5]["minigame"]["result"], "4");  // 12, 7, hot and green; jupiter and 6 are wrong
    EXPECT_NE(run.errors.find("_currentQuestionIndex: 5"), std::string::npos);
}
}  // namespace

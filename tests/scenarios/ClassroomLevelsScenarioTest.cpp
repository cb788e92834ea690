// Chapter 1, levels 3 to 5 in the class room: what the mini-games show as each walkthrough plays
// its level from the objectives screen to "LevelComplete" on player inputs only.
#include <gtest/gtest.h>

#include <string>

#include "support/HeadlessRun.h"

namespace {
using nlohmann::json;

// Script files count levels from 1, so level 3 plays "chapter1-level3.script".
HeadlessRun PlayClassroomLevel(int level) {
    return HeadlessRun::Walkthrough("chapter1-level" + std::to_string(level) + ".script");
}

// The checks common to the three walkthroughs. Each script has to set the marks "objectives" and
// "complete", because the dumps are looked up by those names. The level number counts from 1, as
// in the script's file name.
void ExpectStartAndCompletion(const HeadlessRun& run, int level) {
    EXPECT_EQ(run.status, 0) << run.errors;
    // The game can log an error line and still exit with 0, so the status alone would let a broken
    // level pass.
    EXPECT_EQ(run.errors.find("error:"), std::string::npos) << run.errors;
    json first = run.At("objectives");
    EXPECT_EQ(first["menus"], json::array({"ObjectivesScreen"}));
    // Level resources count from 0: level 3 is stored as ".../ClassRoom/Level2".
    EXPECT_EQ(first["level"]["resource"], "Levels/Chapter 1/ClassRoom/Level" + std::to_string(level - 1));
    // No mini-game may be running while the objectives screen is still up.
    EXPECT_TRUE(first["minigame"].is_null());
    json last = run.At("complete");
    EXPECT_EQ(last["menus"], json::array({"LevelComplete"}));
    EXPECT_EQ(last["playState"]["complete"], true);
    // Finishing a level unlocks the one after it: 4 once level 3 is done.
    EXPECT_EQ(last["prefs"]["mode0_UnlockLevel"], level + 1);
}

TEST(ClassroomLevels, Level3QuizOfSixSumsWithOneSlip) {
    HeadlessRun run = PlayClassroomLevel(3);
    ExpectStartAndCompletion(run, 3);
    EXPECT_EQ(run.At("first sum")["menus"], json::array());
    EXPECT_EQ(run.At("first sum")["minigame"]["type"], "Quiz");
    // The whole object is compared, so an extra or missing field on the board fails too. The outer
    // parentheses keep the macro from splitting the braces at their commas.
    EXPECT_EQ(run.At("first sum")["minigame"]["board"], (json{{"first", "12"}, {"op", "+"}, {"second", "7"}, {"answer", ""}}));
    EXPECT_EQ(run.At("first sum")["minigame"]["answers"], json::array({"18", "19"}));
    // Full number of chances; the slip further down brings it to 1.
    EXPECT_EQ(run.At("first sum")["minigame"]["chancesLeft"], 2);
    // Written on the board and counted; the buttons are gone while it is checked.
    EXPECT_EQ(run.At("19 written")["minigame"]["board"]["answer"], "19");
    EXPECT_EQ(run.At("19 written")["minigame"]["right"], 1);
    EXPECT_EQ(run.At("19 written")["minigame"]["answers"], json::array());
    // Questions count from 0, so 1 is the second sum.
    EXPECT_EQ(run.At("second sum")["minigame"]["question"], 1);
    // The "19" of the first sum has to be wiped before the second one is shown.
    EXPECT_EQ(run.At("second sum")["minigame"]["board"]["answer"], "");
    // A wrong answer costs a chance and leaves the count of right answers where it was, at 1.
    EXPECT_EQ(run.At("slip")["minigame"]["chancesLeft"], 1);
    EXPECT_EQ(run.At("slip")["minigame"]["right"], 1);
    EXPECT_EQ(run.At("slip")["minigame"]["board"]["op"], "×");
    // Index 5 is the sixth and last sum. The three sums answered since the slip bring the right
    // answers from 1 to 4.
    EXPECT_EQ(run.At("three more sums")["minigame"]["question"], 5);
    EXPECT_EQ(run.At("three more sums")["minigame"]["right"], 4);
    EXPECT_EQ(run.At("last sum")["minigame"]["done"], true);
    // The result is the number of right answers as text: the 4 from before plus the last sum.
    EXPECT_EQ(run.At("last sum")["minigame"]["result"], "5");
    EXPECT_EQ(run.At("last sum")["menus"], json::array());
    EXPECT_EQ(run.At("complete")["levelComplete"], (json{{"coins", 500}, {"stars", 4}}));  // 5 of 6 right
}

// The stars follow the share of right answers: a lost quiz shows one, a perfect one five.
TEST(ClassroomLevels, Level3StarsFollowTheQuizScore) {
    struct Case {
        const char* buttons;  // the answer pressed for each sum, with --seed 7
        int right;
        int stars;
    };
    // The quiz starts with two chances, so three wrong presses end it early with nothing right;
    // that is why the first case has three buttons. The second case answers all six sums.
    for (const Case& c : {Case{"1 1 2", 0, 1}, Case{"2 2 1 2 1 1", 6, 5}}) {
        // Everything before the first sum runs on fixed waits, with no check that a walk has
        // arrived. If a walk or a talk in the level gets longer, these numbers have to grow with
        // it, or the first click comes before the buttons are there.
        std::string script = "click OK\nwait 0.5\nwalk ChalkBox\nwait 1\nwalk ChalkMark\nwait 1.5\nwalk TeacherMark\nwait 25.5\n"
                             "walk BoardMark\nwait 3.5\n";
        for (const char* b = c.buttons; *b; ++b) {
            // Each digit names a button: '2' becomes "click AnswerBtn2". The wait after it lets
            // the answer be checked and the next sum appear, since there are no buttons to press
            // in between.
            if (*b != ' ') script += std::string("click AnswerBtn") + *b + "\nwait 6.2\n";
        }
        script += "mark quiz over\ndump\nclick ContinueButton\nwait 2.5\nwalk VerdictTalk\nwait 23.5\nmark complete\ndump\n";
        // The digits in the table hold for this seed only; another seed needs them worked out
        // again.
        HeadlessRun run = HeadlessRun::Script("level 1 3\n" + script, "--seed 7");
        EXPECT_EQ(run.status, 0) << run.errors;
        EXPECT_EQ(run.At("quiz over")["minigame"]["done"], true) << c.buttons;
        EXPECT_EQ(run.At("quiz over")["minigame"]["right"], c.right) << c.buttons;
        EXPECT_EQ(run.At("complete")["menus"], json::array({"LevelComplete"}));
        // Coins are 500 for the worst and the best quiz alike; only the stars depend on the score.
        EXPECT_EQ(run.At("complete")["levelComplete"], (json{{"coins", 500}, {"stars", c.stars}})) << c.buttons;
    }
}

TEST(ClassroomLevels, Level4AssignmentTicksTheRightOptionAfterAWrongChoice) {
    HeadlessRun run = PlayClassroomLevel(4);
    ExpectStartAndCompletion(run, 4);
    EXPECT_EQ(run.At("first question")["minigame"]["type"], "Assignment");
    EXPECT_EQ(run.At("first question")["minigame"]["answers"], json::array({"B", "K", "A", "T"}));
    // One mark for each option, in the order of the answers; null means not marked yet.
    EXPECT_EQ(run.At("first question")["minigame"]["marks"], json::array({nullptr, nullptr, nullptr, nullptr}));
    // The tick stands at index 2, where "A" is in the list of answers.
    EXPECT_EQ(run.At("vowel answered")["minigame"]["marks"], json::array({"cross", "cross", "tick", "cross"}));
    EXPECT_EQ(run.At("vowel answered")["minigame"]["right"], 1);
    EXPECT_EQ(run.At("next question")["minigame"]["question"], 1);
    EXPECT_EQ(run.At("even number missed")["minigame"]["marks"], json::array({"cross", "cross", "cross", "tick"}));
    // After a wrong choice the marks look just as they do after a right one, one tick among
    // crosses, so only this count tells the two apart.
    EXPECT_EQ(run.At("even number missed")["minigame"]["right"], 2);
    EXPECT_EQ(run.At("last answers")["minigame"]["done"], true);
    EXPECT_EQ(run.At("last answers")["minigame"]["result"], "5");
    EXPECT_EQ(run.At("last answers")["minigame"]["answers"], json::array());
}

TEST(ClassroomLevels, Level5CheckingJudgesOnlyIdenticalAnswersRight) {
    HeadlessRun run = PlayClassroomLevel(5);
    ExpectStartAndCompletion(run, 5);
    EXPECT_EQ(run.At("first answer")["menus"], json::array());
    EXPECT_EQ(run.At("first answer")["minigame"]["type"], "CheckAssignment");
    // The notes hold the correct answer and "written" is what is being judged. Here they are
    // identical, so a tick is due.
    EXPECT_EQ(run.At("first answer")["minigame"]["notes"], "12");
    EXPECT_EQ(run.At("first answer")["minigame"]["written"], "12");
    EXPECT_EQ(run.At("12 checked")["minigame"]["mark"], "tick");
    EXPECT_EQ(run.At("12 ticked")["minigame"]["written"], "jupiter");
    EXPECT_EQ(run.At("jupiter crossed")["minigame"]["mark"], "cross");
    // Still 1 from the "12": the cross on jupiter adds nothing.
    EXPECT_EQ(run.At("jupiter crossed")["minigame"]["right"], 1);
    EXPECT_EQ(run.At("last four checked")["minigame"]["done"], true);
    EXPECT_EQ(run.At("last four checked")["minigame"]["result"], "4");  // 12, 7, hot and green; jupiter and 6 are wrong
    // Index 5 is the last of six answers, counted from 0. This line goes to the same error output
    // that was searched for "error:" above, so it must stay a plain log line.
    EXPECT_NE(run.errors.find("_currentQuestionIndex: 5"), std::string::npos);
}
}  // namespace

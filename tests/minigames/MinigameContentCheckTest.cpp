/*
 * Feeds deliberately broken mini-game levels, and one sound level, to the content check and
 * compares its report line by line. The levels come from the classroom rigs, rewrapped by Quoted
 * as level resources. The engine starts on an empty scene, so the broken levels are met by the
 * check and not by the start. Exact messages and an exact total together rule out both unreported
 * and surplus problems.
 */
#include <gtest/gtest.h>

#include <string>

#include "minigames/ClassroomRig.h"
#include "minigames/MinigameContentCheck.h"
#include "support/TestEngine.h"

namespace {
using namespace classroom_rig;

// Keeps the text from the first "[" to the last "]", both included, so {"nodes": [A, B]} becomes
// {"name": "Level", "children": [A, B]}. It relies on the rigs having no other bracket outside
// that list.
std::string Quoted(const std::string& scene) {
    // A scene file's node list, as one resource's children.
    size_t open = scene.find('[');
    size_t close = scene.rfind(']');
    return R"({"name": "Level", "children": )" + scene.substr(open, close - open + 1) + "}";
}

TEST(MinigameContentCheck, ReportsEachUnplayableEntryWithItsPlace) {
    TestEngine engine;
    engine.WriteSceneTable({"Room"});
    engine.WriteContent("assets/rig.json", Assets());
    engine.WriteContent("scenes/Room.json", R"({"nodes": []})");
    // The first question offers 7 as both the right and the wrong answer. The second has a letter
    // as a digit, "12" where one digit belongs, and "%", for which the rig has no picture. With
    // the 12 chances passed below, that makes five problems.
    std::string badQuiz = "[" + QuizQuestion(3, 4, 7, 7) + R"(, {"firstValue": {"firstDigit": "1", "secondDigit": "2"},
        "secondValue": {"firstDigit": "0", "secondDigit": "x"}, "answer": {"firstDigit": "12", "secondDigit": "0"},
        "wrongAnswer": {"firstDigit": "0", "secondDigit": "5"}, "operationValue": "%"}])";
    engine.WriteContent("resources/Levels/Quiz.json", Quoted(QuizScene(badQuiz, 12)));
    // Three problems: three options for four buttons, the two-letter option "BB", and a right
    // answer "E" that is not offered.
    engine.WriteContent("resources/Levels/Assignment.json", Quoted(AssignmentScene(R"([
        {"questionString": "Q", "answerOptions": ["A", "B", "C"], "correctAnswer": "A"},
        {"questionString": "Q", "answerOptions": ["A", "BB", "C", "D"], "correctAnswer": "E"}])")));
    engine.WriteContent("resources/Levels/Checking.json", Quoted(CheckingScene("[]")));
    // The control case: the same quiz rig with valid values, which must not appear in any error.
    engine.WriteContent("resources/Levels/Fine.json", Quoted(QuizScene("[" + QuizQuestion(3, 4, 7, 8) + "]", 2)));
    ASSERT_TRUE(engine.Start());
    // Start itself must leave no error. The message after << is evaluated only on failure, so
    // reading entry 0 of an empty list does not happen.
    ASSERT_TRUE(engine.Errors().empty()) << engine.Errors()[0];

    int problems = MinigameContentCheck(*engine).Run();
    const std::string quiz = "resources/Levels/Quiz.json: node /Quiz: Quiz ";
    const std::string assignment = "resources/Levels/Assignment.json: node /Sheet: Assignment ";
    const std::string expected[] = {
        quiz + "totalChances: must be 0 to 9",
        quiz + "questions[0].wrongAnswer: equals the right answer",
        quiz + "questions[1].secondValue.secondDigit: 'x' is not one digit 0-9",
        quiz + "questions[1].answer.firstDigit: '12' is not one digit 0-9",
        quiz + "questions[1].operationValue: '%' has no picture in operations",
        assignment + "assignmentQuestions[0].answerOptions: has 3 options for 4 buttons",
        assignment + "assignmentQuestions[1].answerOptions[1]: 'BB' is not one character",
        assignment + "assignmentQuestions[1].correctAnswer: 'E' is not among the options",
        "resources/Levels/Checking.json: node /Checking: CheckAssignment assignmentQuestions: the list is empty",
    };
    for (const std::string& line : expected) EXPECT_TRUE(engine.Logged(line)) << line;
    // 5 for the quiz, 3 for the assignment and 1 for the empty list give 9. Comparing the total
    // catches extra reports, which the search for expected lines cannot see.
    EXPECT_EQ(problems, static_cast<int>(std::size(expected)));
    for (const std::string& error : engine.Errors()) EXPECT_EQ(error.find("Fine.json"), std::string::npos) << error;
}

}  // namespace

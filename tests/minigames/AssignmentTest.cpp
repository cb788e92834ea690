/*
 * Plays two classroom games from start to end screen: one where the player picks an option, and
 * one where a written answer is judged against the notes. OpenGame writes a rig scene, starts the
 * engine and returns the game component, which lives only as long as the caller's engine. The
 * tests click buttons and step through one cycle per question: the judgement shows after about 1
 * s, and the next question or the end screen is up after about 3 s. Checks sit slightly past those
 * moments, at 1.05 s and 3.05 s, so that frame steps do not decide the result.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "minigames/Assignment.h"
#include "minigames/CheckAssignment.h"
#include "minigames/ClassroomRig.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneNode.h"
#include "support/TestEngine.h"

namespace {
using namespace classroom_rig;

template <class Game>
Game* OpenGame(TestEngine& engine, const std::string& scene, const char* node) {
    // The scene table, the assets and the scene must be written before Start, which reads them.
    // "Room" has to match the scene's file name.
    engine.WriteSceneTable({"Room"});
    engine.WriteContent("assets/rig.json", Assets());
    engine.WriteContent("scenes/Room.json", scene);
    // Content errors count as a failed start, so a typing mistake in a rig shows up as a null game
    // together with the engine's first error.
    if (!engine.Start() || !engine.Errors().empty()) return nullptr;
    // Two frames let the component set up its first question before a test reads it.
    engine.Frames(2);
    return engine->Scenes().FindNode(node)->GetComponent<Game>();
}

// Turns the mark images into words in option order. A hidden mark gives "-", also when only its
// parent is off, and a visible one gives "cross" for whatever sprite is not the tick.
std::vector<std::string> Marks(const Assignment& game) {
    std::vector<std::string> marks;
    for (const Ref<Image>& image : game.rightWrongImages) {
        if (!image->Node().ActiveInHierarchy()) marks.push_back("-");
        else marks.push_back(image->GetSprite() == game.checkSprite.Get() ? "tick" : "cross");
    }
    return marks;
}

// The index is not range-checked; the rig wires options 0 to 3.
Button* Option(Assignment& game, int i) { return game.answerButtons[static_cast<size_t>(i)].Get(); }

TEST(Assignment, TheRightOptionIsTickedWhateverWasChosen) {
    TestEngine engine;
    auto* game = OpenGame<Assignment>(engine, AssignmentScene(R"([
        {"questionString": "Which is a vowel?", "answerOptions": ["B", "K", "A", "T"], "correctAnswer": "A"},
        {"questionString": "What comes after 6?", "answerOptions": ["5", "7", "8", "9"], "correctAnswer": "7"}])"),
                                      "Sheet");
    // Start can fail without leaving a content error, so the message looks for an entry before
    // reading the first one.
    ASSERT_NE(game, nullptr) << (engine.Errors().empty() ? "" : engine.Errors()[0]);
    EXPECT_EQ(game->questionText->Text(), "Which is a vowel?");
    EXPECT_EQ(game->questionNoText->Text(), "Question: 1");
    EXPECT_EQ(Option(*game, 3)->Node().Child(0)->GetComponent<TextLabel>()->Text(), "T");
    Option(*game, 1)->Click();  // "K": wrong
    // The option next to the clicked one is dead too: one answer locks the whole row.
    EXPECT_FALSE(Option(*game, 2)->Interactable());
    engine.Seconds(1.05);
    // "K" at index 1 was chosen, yet the tick stands at index 2, where "A" is. The chosen option
    // gets a cross like the other wrong ones.
    EXPECT_EQ(Marks(*game), (std::vector<std::string>{"cross", "cross", "tick", "cross"}));
    EXPECT_EQ(game->RightAnswersCount(), 0);
    engine.Seconds(1.0);
    // At 2.05 s the marks are hidden again, but the next question has not been checked for yet;
    // that follows at 3.05 s.
    EXPECT_EQ(Marks(*game), (std::vector<std::string>{"-", "-", "-", "-"}));
    engine.Seconds(1.0);
    EXPECT_EQ(game->questionNoText->Text(), "Question: 2");
    EXPECT_TRUE(Option(*game, 0)->Interactable());
    Option(*game, 1)->Click();  // "7": right
    engine.Seconds(1.05);
    EXPECT_EQ(Marks(*game), (std::vector<std::string>{"cross", "tick", "cross", "cross"}));
    EXPECT_EQ(game->RightAnswersCount(), 1);
    // 1.05 s and 2.0 s make 3.05 s after the last answer. The end screen then replaces the sheet
    // and its answer panel.
    engine.Seconds(2.0);
    EXPECT_TRUE(game->EndScreen()->ActiveInHierarchy());
    EXPECT_FALSE(game->Node().ActiveInHierarchy());
    EXPECT_FALSE(game->AnswerPanel()->ActiveInHierarchy());
    EXPECT_EQ(game->rightAnswersText->Text(), "1");
}

TEST(Assignment, ASingleQuestionEndsRightAfterItsJudgementAndShowsZero) {
    TestEngine engine;
    auto* game = OpenGame<Assignment>(engine, AssignmentScene(R"([
        {"questionString": "Pick", "answerOptions": ["A", "B", "C", "D"], "correctAnswer": "D"}])"),
                                      "Sheet");
    ASSERT_NE(game, nullptr);
    Option(*game, 0)->Click();
    Option(*game, 3)->Click();  // buttons are dead after the first answer
    // 2.9 s and then 3.1 s bracket the end. The second click was on the right option "D", so a
    // final "0" also proves that it was ignored.
    engine.Seconds(2.9);
    EXPECT_FALSE(game->EndScreen()->ActiveInHierarchy());
    engine.Seconds(0.2);
    EXPECT_TRUE(game->EndScreen()->ActiveInHierarchy());
    EXPECT_EQ(game->rightAnswersText->Text(), "0");
}

TEST(CheckAssignment, OnlyExactlyEqualAnswersAreJudgedRight) {
    struct Case {
        const char* notes;
        const char* written;
        bool right;
    };
    // The second and third cases differ from the notes only in letter case and in one trailing
    // space, and both count as wrong.
    const Case cases[] = {{"green", "green", true}, {"Jupiter", "jupiter", false}, {"hot", "hot ", false},
                          {"7", "7", true}, {"5", "6", false}};
    std::string questions = "[";
    for (const Case& c : cases) {
        // The text starts as "[", of length 1, so the first record gets no comma before it and
        // later ones do.
        questions += std::string(questions.size() > 1 ? ", " : "") + R"({"questionString": "Q", "notesAnswer": ")" +
                     c.notes + R"(", "assignmentAnswer": ")" + c.written + "\"}";
    }
    TestEngine engine;
    auto* game = OpenGame<CheckAssignment>(engine, CheckingScene(questions + "]"), "Checking");
    ASSERT_NE(game, nullptr) << (engine.Errors().empty() ? "" : engine.Errors()[0]);
    EXPECT_TRUE(game->canvas->ActiveInHierarchy());
    int right = 0;
    for (size_t i = 0; i < std::size(cases); ++i) {
        EXPECT_EQ(game->notesAnswerText->Text(), cases[i].notes);
        EXPECT_EQ(game->assignmentAnswerText->Text(), cases[i].written);
        EXPECT_EQ(game->questionNoText[1]->Text(), "Question: " + std::to_string(i + 1));
        game->checkButton->Click();
        EXPECT_FALSE(game->checkButton->Interactable());
        // Each pass takes 1.05 s and 2.0 s, which brings up the next question before the loop
        // reads its texts. After the fifth pass the end screen is up instead.
        engine.Seconds(1.05);
        EXPECT_TRUE(engine.Logged("_currentQuestionIndex: " + std::to_string(i)));
        ASSERT_TRUE(game->rightWrongImage->Node().ActiveInHierarchy()) << i;
        EXPECT_EQ(game->rightWrongImage->GetSprite() == game->checkSprite.Get(), cases[i].right) << cases[i].written;
        // A bool adds 1 or 0, so the five cases give 2, for "green" and "7".
        right += cases[i].right;
        engine.Seconds(2.0);
    }
    // The rig wires three number labels; the third keeps the text it was authored with.
    EXPECT_EQ(game->questionNoText[2]->Text(), "untouched");
    EXPECT_TRUE(game->EndScreen()->ActiveInHierarchy());
    EXPECT_FALSE(game->checkButton->Node().ActiveInHierarchy());
    EXPECT_EQ(game->rightAnswersCountText->Text(), std::to_string(right));
}

TEST(CheckAssignment, ASingleWrongAnswerEndsOnZero) {
    TestEngine engine;
    auto* game = OpenGame<CheckAssignment>(
        engine, CheckingScene(R"([{"questionString": "Q", "notesAnswer": "a", "assignmentAnswer": "A"}])"), "Checking");
    ASSERT_NE(game, nullptr);
    game->checkButton->Click();
    // 3.05 s covers the judgement and the change to the end screen, where the count is written
    // even when it is zero.
    engine.Seconds(3.05);
    EXPECT_TRUE(game->EndScreen()->ActiveInHierarchy());
    EXPECT_EQ(game->rightAnswersCountText->Text(), "0");
}

}  // namespace

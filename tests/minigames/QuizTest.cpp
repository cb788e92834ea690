/*
 * Plays an arithmetic quiz on a chalkboard by tapping answer buttons and advancing engine time,
 * then reads the digits back from the sprites on the board. Open must come first in each test: it
 * builds a fresh engine and scene, finds the quiz and waits until question 0 is drawn. Answer then
 * taps a button by its label and waits out the writing, the check and the wipe, so the next call
 * meets a new question. The waits are tied to those animation lengths and must change with them.
 */
#include <gtest/gtest.h>

#include <string>

#include "minigames/ClassroomRig.h"
#include "minigames/Quiz.h"
#include "platform/content/ContentLibrary.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneNode.h"
#include "support/TestEngine.h"

namespace {
using namespace classroom_rig;

class QuizTest : public ::testing::Test {
protected:
    // Each call replaces the engine, so pointers taken from an earlier one, quiz included, are
    // stale until they are looked up again here. The default seed is fixed, so that runs repeat.
    void Open(const std::string& questions, int chances = 2, uint64_t seed = 1) {
        TestEngine::Options options;
        options.seed = seed;
        engine = std::make_unique<TestEngine>(options);
        engine->WriteSceneTable({"Room"});
        engine->WriteContent("assets/rig.json", Assets());
        engine->WriteContent("scenes/Room.json", QuizScene(questions, chances));
        ASSERT_TRUE(engine->Start());
        // The first error is indexed only when the assertion fails, since the streamed message is
        // not evaluated otherwise.
        ASSERT_TRUE(engine->Errors().empty()) << engine->Errors()[0];
        quiz = (*engine)->Scenes().FindNode("Quiz")->GetComponent<Quiz>();
        ASSERT_NE(quiz, nullptr);
        engine->Seconds(1.1);  // the duster's first wipe draws question 0
    }
    // Searches by label because the right answer may land on either button. Returns null when
    // neither shows the label, which the tests also use to check what is on offer.
    Button* Offering(const std::string& label) const {
        for (Button* button : {quiz->answerBtn1.Get(), quiz->answerBtn2.Get()}) {
            if (button->Node().GetComponentInChildren<TextLabel>()->Text() == label) return button;
        }
        return nullptr;
    }
    // Taps the button showing `label` and waits for the next question to be drawn.
    void Answer(const std::string& label, double wait = 6.1) {
        ASSERT_TRUE(Panel().ActiveInHierarchy());
        Button* button = Offering(label);
        ASSERT_NE(button, nullptr) << label;
        button->Click();
        engine->Seconds(wait);
    }
    SceneNode& Panel() const { return *quiz->AnswerPanel(); }
    SceneNode& End() const { return *quiz->EndScreen(); }
    // Index 0 and 1 pick the operands and any other index the answer. Element 0 of a pair is the
    // tens place and element 1 the ones, so the joined keys read as the number on the board.
    std::string Shown(int index) const {
        const Quiz::DigitPair& pair = index == 0 ? quiz->firstValue : index == 1 ? quiz->secondValue : quiz->answerValue;
        return Quiz::KeyShown(pair[0].Get(), quiz->numbers) + Quiz::KeyShown(pair[1].Get(), quiz->numbers);
    }

    std::unique_ptr<TestEngine> engine;
    Quiz* quiz = nullptr;
};

// Question i asks 10 + i plus 5, with 15 + i right and 16 + i wrong. The same label can therefore
// change meaning: "16" is wrong for question 0 and right for question 1.
std::string Questions(int count) {
    std::string list = "[";
    for (int i = 0; i < count; ++i) list += (i ? ", " : "") + QuizQuestion(10 + i, 5, 15 + i, 16 + i);
    return list + "]";
}

TEST_F(QuizTest, WithTwoChancesTheThirdWrongAnswerEndsTheQuizAtOnce) {
    Open(Questions(5), 2);
    EXPECT_EQ(Shown(0), "10");
    EXPECT_EQ(Quiz::KeyShown(quiz->operation.Get(), quiz->operations), "+");
    EXPECT_EQ(Quiz::KeyShown(quiz->chancesLeft.Get(), quiz->numbers), "2");
    EXPECT_EQ(Quiz::KeyShown(quiz->questionsLeft.Get(), quiz->numbers), "4");
    // Each tap here is the wrong answer of its question: 16, 17, then 18. The chances go from 2 to
    // 1 to 0, and the next mistake ends the quiz although two questions remain.
    Answer("16");
    EXPECT_EQ(quiz->ChancesLeftValue(), 1);
    EXPECT_EQ(quiz->CurrentQuestionIndex(), 1);
    EXPECT_EQ(Quiz::KeyShown(quiz->chancesLeft.Get(), quiz->numbers), "1");
    Answer("17");
    EXPECT_EQ(quiz->ChancesLeftValue(), 0);
    EXPECT_FALSE(End().ActiveInHierarchy());
    // The third: the end screen as soon as it is checked (1 s writing, 1 s written), not after the wipe.
    Answer("18", 2.05);
    EXPECT_TRUE(End().ActiveInHierarchy());
    EXPECT_FALSE(quiz->Node().ActiveInHierarchy());
    EXPECT_EQ(quiz->rightAnswersText->Text(), "0");
    EXPECT_EQ(quiz->CurrentQuestionIndex(), 2);
    // A long wait, so that a wipe or a next question still pending after the end screen would show
    // up.
    engine->Seconds(10);
    EXPECT_FALSE(Panel().ActiveInHierarchy());
    EXPECT_EQ(quiz->CurrentQuestionIndex(), 2);
}

TEST_F(QuizTest, RightAnswersCountAndTheLastQuestionEndsOnTheScore) {
    Open(Questions(3), 0);
    Answer("15");
    Answer("16");
    EXPECT_FALSE(End().ActiveInHierarchy());
    Answer("18", 5.1);  // wrong with no chance left: ends at once
    EXPECT_TRUE(End().ActiveInHierarchy());
    EXPECT_EQ(quiz->rightAnswersText->Text(), "2");
    EXPECT_EQ(quiz->RightAnswersCount(), 2);
}

// The end screen's words agree with the count.
TEST_F(QuizTest, TheEndScreenSaysOneRightAnswerAndOtherCountsInThePlural) {
    struct Case {
        const char* first;
        const char* second;
        const char* count;
        const char* words;
    };
    for (const Case& c : {Case{"16", "17", "0", "right answers"}, Case{"15", "17", "1", "right answer"},
                          Case{"15", "16", "2", "right answers"}}) {
        // Destroys the old engine before Open builds the next one. Without this the assignment in
        // Open would construct the new engine while the old one was still alive.
        engine.reset();
        Open(Questions(2), 1);
        Answer(c.first);
        Answer(c.second, 5.1);
        ASSERT_TRUE(End().ActiveInHierarchy()) << c.count;
        EXPECT_EQ(quiz->rightAnswersText->Text(), c.count);
        EXPECT_EQ(quiz->rightAnswersWordsText->Text(), c.words) << c.count;
    }
}

TEST_F(QuizTest, TheBoardHidesLeadingZerosAndWritesTheChosenAnswer) {
    Open("[" + QuizQuestion(7, 5, 12, 13) + ", " + QuizQuestion(3, 4, 7, 8) + ", " + QuizQuestion(0, 0, 0, 1) + "]");
    EXPECT_EQ(Shown(0), "7");
    EXPECT_EQ(quiz->firstValue[0]->GetSprite(), nullptr);
    EXPECT_EQ(Shown(1), "5");
    EXPECT_EQ(Shown(2), "");
    // Clicks directly instead of calling Answer, to look at the board just after the 1 s of
    // writing. The two waits add up to the usual 6.1 s before the next question.
    Offering("12")->Click();
    engine->Seconds(1.05);
    EXPECT_EQ(Shown(2), "12");
    engine->Seconds(5.05);
    // A single-digit answer leaves the tens place empty, not the previous tens digit.
    Answer("7", 1.05);
    EXPECT_EQ(quiz->answerValue[0]->GetSprite(), nullptr);
    EXPECT_EQ(Shown(2), "7");
    engine->Seconds(5.05);
    // "00" is offered as "0" and accepted.
    EXPECT_NE(Offering("0"), nullptr);
    EXPECT_NE(Offering("1"), nullptr);
    Answer("0", 2.05);
    EXPECT_EQ(Shown(2), "0");
    EXPECT_EQ(quiz->RightAnswersCount(), 3);
}

TEST_F(QuizTest, TheRightAnswerLandsOnEitherButtonAboutEvenly) {
    Open(Questions(1));
    int first = 0;
    constexpr int Draws = 400;
    for (int i = 0; i < Draws; ++i) {
        // Redraws the same single question without going through the animations, so 400 draws need
        // no engine time.
        quiz->SetQuestion();
        first += quiz->answerBtn1->Node().GetComponentInChildren<TextLabel>()->Text() == "15";
        ASSERT_EQ(Offering("15") != nullptr && Offering("16") != nullptr, true);
    }
    // Five standard deviations either side of 200.
    EXPECT_GT(first, 150);
    EXPECT_LT(first, 250);
}

TEST_F(QuizTest, AnAnswerThatIsNotANumberIsLoggedAndTheQuestionStops) {
    Open(Questions(2));
    // Bypasses the buttons to feed in text that is not a number. There are two questions, so
    // wrongly moving on would show as index 1.
    quiz->PlayWritingOnBoardAnimation("1x");
    engine->Seconds(6);
    EXPECT_TRUE(engine->Logged("There is an issue with parsing the answer"));
    EXPECT_EQ(quiz->CurrentQuestionIndex(), 0);
    EXPECT_FALSE(Panel().ActiveInHierarchy());
}

}  // namespace

#pragma once
// The class-room sums quiz on one board: draws a sum with digit pictures, offers a right and a wrong
// result on two buttons, has the character at the board write the chosen one, counts right answers
// and spends chances on wrong ones, and ends on a screen showing the right count.
//
// The duster's animator drives the cycle: its "EraseQuestion" state must end by calling SetQuestion
// and its "EraseAnswer" state by calling SetNextQuestion (events authored in its controller).
// Routines stop when the quiz's node goes inactive, so nothing runs on after the end.
#include <array>
#include <string>
#include <vector>

#include "platform/anim/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/math/Color.h"
#include "platform/reflect/Registry.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/routine/Routine.h"
#include "platform/scene/Component.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/render/Sprite.h"
#include "platform/ui/TextLabel.h"

class SpawnObject;

class Quiz : public Component {
public:
    // A number of at most two digits; below 10 the tens digit is "0".
    struct Values {
        std::string firstDigit;   // tens
        std::string secondDigit;  // units
        static void Describe(TypeBuilder<Values>& type);
    };
    struct Question {
        Values firstValue, secondValue;
        Values answer, wrongAnswer;
        std::string operationValue;  // key into `operations`
        static void Describe(TypeBuilder<Question>& type);
    };
    struct Sprites {
        std::string spriteValue;
        Ref<Sprite> sprite;
        static void Describe(TypeBuilder<Sprites>& type);
    };
    using DigitPair = std::array<Ref<SpriteRenderer>, 2>;  // tens, units

    Ref<AudioSource> wrongAnswerAudioSource;
    Ref<Button> answerBtn1, answerBtn2;  // siblings under the answer panel
    Ref<Image> indicationPanel;
    Color rightIndicationColor{0.2f, 0.8f, 0.3f, 0.35f};
    Color wrongIndicationColor{0.9f, 0.2f, 0.2f, 0.35f};
    DigitPair firstValue, secondValue, answerValue;
    Ref<SpriteRenderer> operation;
    Ref<SpriteRenderer> questionsLeft, chancesLeft;
    std::vector<Sprites> numbers;     // "0" .. "9"
    std::vector<Sprites> operations;  // by operationValue
    std::vector<Question> questions;
    int totalChances = 0;
    Ref<SpawnObject> spawnObject;
    Ref<TextLabel> rightAnswersText;  // its parent is the end screen
    Ref<TextLabel> rightAnswersWordsText;  // "right answer(s)" beside the count
    Ref<Animator> duster;
    Ref<Animator> girlAnimator;

    void SetQuestion();
    void SetNextQuestion();
    void PlayWritingOnBoardAnimation(const std::string& ans);
    void SetGirlAnimator(Animator* animator) { girlAnimator = animator; }

    int CurrentQuestionIndex() const { return _currentQuestionIndex; }
    int RightAnswersCount() const { return _rightAnswersCount; }
    int ChancesLeftValue() const { return _chancesLeftValue; }
    int QuestionsLeftValue() const { return _questionsLeftValue; }
    SceneNode* AnswerPanel() const;
    SceneNode* EndScreen() const;
    // The key of the table entry whose picture the renderer shows; "" for none or an unknown picture.
    static std::string KeyShown(const SpriteRenderer* renderer, const std::vector<Sprites>& table);

    void OnFirstFrame() override;

    static void Describe(TypeBuilder<Quiz>& type);

private:
    const Question* Current() const;
    void SetNumberSprite(const std::string& value, SpriteRenderer* renderer) const;
    void SetOperationSprite(const std::string& value, SpriteRenderer* renderer) const;
    void ShowAnswerUI(const Question& q);
    void CheckAnswer();
    void ShowQuizCompletePopup();
    void SetTrigger(void (SpawnObject::*trigger)());
    Routine WriteAnswerAfter();
    Routine EraseAnswerAfter();
    Routine Flash(Color color);

    int _chancesLeftValue = 0;
    int _questionsLeftValue = 0;
    int _currentQuestionIndex = 0;
    std::string _ansValue;
    int _rightAnswersCount = 0;
};

// A question may be written as numbers, {"first": 12, "op": "+", "second": 7, "wrong": 18}: the loader
// works out the answer and splits each number into its digits. Without "wrong" the wrong answer is
// the answer plus one (minus one at 99). Every number, the answer included, is a whole 0..99.
template <>
struct FieldCodec<Quiz::Question> {
    static void Read(const AuthoredValue& authored, Quiz::Question& out, LoadContext& context);
};

#pragma once
// The multiple-choice assignment: one question at a time with one-character options on buttons;
// after an answer the right option is ticked and every other one crossed, right answers are
// counted, and the last question leads to an end screen showing the count.
#include <string>
#include <vector>

#include "platform/math/Color.h"
#include "platform/reflect/Registry.h"
#include "platform/routine/Routine.h"
#include "platform/scene/Component.h"
#include "platform/scene/SceneNode.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/render/Sprite.h"
#include "platform/ui/TextLabel.h"

class Assignment : public Component {
public:
    struct AssignmentQuestion {
        std::string questionString;
        std::vector<std::string> answerOptions;  // one character each, in button order
        std::string correctAnswer;               // one character
        static void Describe(TypeBuilder<AssignmentQuestion>& type);
    };

    std::vector<Ref<Button>> answerButtons;  // under the answer panel; first child holds the label
    Ref<Image> indicationPanel;
    Color rightIndicationColor{0.2f, 0.8f, 0.3f, 0.35f};
    Color wrongIndicationColor{0.9f, 0.2f, 0.2f, 0.35f};
    std::vector<Ref<Image>> rightWrongImages;  // one per button, under one parent
    Ref<Sprite> checkSprite, crossSprite;
    Ref<TextLabel> questionText, questionNoText;
    Ref<TextLabel> rightAnswersText;  // its parent is the end screen
    Ref<TextLabel> rightAnswersWordsText;  // "right answer(s)" beside the count
    std::vector<AssignmentQuestion> assignmentQuestions;

    void SetQuestion();
    void SetNextQuestion();
    void GiveAnswer(const std::string& c);

    int CurrentQuestionIndex() const { return _currentQuestionIndex; }
    int RightAnswersCount() const { return _rightAnswersCount; }
    SceneNode* AnswerPanel() const;
    SceneNode* MarksParent() const;
    SceneNode* EndScreen() const { return rightAnswersText ? rightAnswersText->Node().Parent() : nullptr; }

    void OnFirstFrame() override;

    static void Describe(TypeBuilder<Assignment>& type);

private:
    const AssignmentQuestion* Current() const;
    void SetButtonsInteractable(bool value);
    void End();
    Routine CheckAfter();
    Routine Indication(bool right);

    int _currentQuestionIndex = 0;
    std::string _ansValue;
    int _rightAnswersCount = 0;
};

// A question may be written on one line, ["Which of these is a vowel?", "B K A T", "A"]: the question,
// its options (one character each; spaces between them are ignored) and the right one.
template <>
struct FieldCodec<Assignment::AssignmentQuestion> {
    static void Read(const AuthoredValue& authored, Assignment::AssignmentQuestion& out, LoadContext& context);
};

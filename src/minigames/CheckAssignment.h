#pragma once
// Checking someone else's assignment: each question shows the answer from the notes and the one
// written in the assignment; the check button marks the written one right when it equals the
// notes' answer exactly. The last question leads to an end screen showing the right count.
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

class CheckAssignment : public Component {
public:
    struct AssignmentQuestion {
        std::string questionString;
        std::string notesAnswer;
        std::string assignmentAnswer;
        static void Describe(TypeBuilder<AssignmentQuestion>& type);
    };

    Ref<SceneNode> canvas;
    Ref<Button> checkButton;
    Ref<Image> indicationPanel;
    Color rightIndicationColor{0.2f, 0.8f, 0.3f, 0.35f};
    Color wrongIndicationColor{0.9f, 0.2f, 0.2f, 0.35f};
    Ref<Image> rightWrongImage;
    Ref<Sprite> checkSprite, crossSprite;
    std::vector<Ref<TextLabel>> questionText;    // all show the question
    std::vector<Ref<TextLabel>> questionNoText;  // the first two show its number
    Ref<TextLabel> assignmentAnswerText, notesAnswerText;
    Ref<TextLabel> rightAnswersCountText;  // its parent is the end screen
    Ref<TextLabel> rightAnswersWordsText;  // "right answer(s)" beside the count
    std::vector<AssignmentQuestion> assignmentQuestions;

    void CheckAnswer();
    void SetNextQuestion();

    int CurrentQuestionIndex() const { return _currentQuestionIndex; }
    int RightAnswersCount() const { return _rightAnswersCount; }
    SceneNode* EndScreen() const {
        return rightAnswersCountText ? rightAnswersCountText->Node().Parent() : nullptr;
    }

    void OnFirstFrame() override;

    static void Describe(TypeBuilder<CheckAssignment>& type);

private:
    const AssignmentQuestion* Current() const;
    void SetQuestion();
    void End();
    Routine JudgeAfter();
    Routine Indication(bool right);

    int _currentQuestionIndex = 0;
    int _rightAnswersCount = 0;
};

// A question may be written on one line, ["Name the largest planet.", "Jupiter", "jupiter"]: the question,
// the answer in the notes and the answer the homework gives.
template <>
struct FieldCodec<CheckAssignment::AssignmentQuestion> {
    static void Read(const AuthoredValue& authored, CheckAssignment::AssignmentQuestion& out, LoadContext& context);
};

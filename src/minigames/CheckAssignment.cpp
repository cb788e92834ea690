/*
 * Steps through questions that each carry two ready answers, and judges whether they agree; the
 * player types nothing and only asks for the check. CheckAnswer locks the button and starts
 * JudgeAfter, which compares the two texts, lets Indication count and show the verdict, and moves
 * on through SetNextQuestion. That either shows another question, with the button unlocked again,
 * or calls End to record the score. The index and the right count are the only progress kept
 * between steps.
 */
#include "minigames/CheckAssignment.h"

#include "minigames/AnswerScore.h"
#include "platform/content/FieldCodec.h"
#include "platform/base/Log.h"
#include "platform/scene/SceneNode.h"
#include "ui/GamePlayUIManager.h"
#include "ui/SharedUI.h"

// Gives null for an index outside the list, including index 0 of an empty list, so SetQuestion and
// JudgeAfter simply stop when there is no question.
const CheckAssignment::AssignmentQuestion* CheckAssignment::Current() const {
    if (_currentQuestionIndex < 0 || _currentQuestionIndex >= static_cast<int>(assignmentQuestions.size()))
        return nullptr;
    return &assignmentQuestions[static_cast<size_t>(_currentQuestionIndex)];
}

void CheckAssignment::OnFirstFrame() {
    // The shared gameplay screens are hidden before this game's own canvas is shown. Each link is
    // tested, so the game also starts in a scene without SharedUI.
    if (SharedUI::Instance) {
        if (GamePlayUIManager* screens = SharedUI::Instance->gamePlayUIManager.Get()) screens->HideAll();
    }
    if (SceneNode* screen = canvas.Get()) screen->SetActive(true);
    SetQuestion();
}

void CheckAssignment::SetQuestion() {
    const AssignmentQuestion* q = Current();
    if (!q) return;
    for (const Ref<TextLabel>& label : questionText) {
        if (label) label->SetText(q->questionString);
    }
    if (TextLabel* label = notesAnswerText.Get()) label->SetText(q->notesAnswer);
    if (TextLabel* label = assignmentAnswerText.Get()) label->SetText(q->assignmentAnswer);
    std::string number = "Question: " + std::to_string(_currentQuestionIndex + 1);
    // Only the first two number labels are written, and fewer are accepted. The index counts from
    // 0, so index 0 reads "Question: 1".
    for (size_t i = 0; i < questionNoText.size() && i < 2; ++i) {
        if (TextLabel* label = questionNoText[i].Get()) label->SetText(number);
    }
    // This undoes the lock set by CheckAnswer, so the button works again only once the new texts
    // are in place.
    if (Button* button = checkButton.Get()) button->SetInteractable(true);
}

// Nothing in this class subscribes to the button; CheckAnswer is registered as an operation in
// Describe instead. Locking the button before starting the routine keeps a second press from
// judging the same question twice and skipping the next.
void CheckAssignment::CheckAnswer() {
    if (Button* button = checkButton.Get()) button->SetInteractable(false);
    StartRoutine(JudgeAfter());
}

// The verdict shows 1 second after the press and is hidden at 2 seconds, and the question changes
// at 3. Indication is started, not awaited, so its own wait runs inside the 2 seconds here.
Routine CheckAssignment::JudgeAfter() {
    co_await Seconds(1.0);
    const AssignmentQuestion* q = Current();
    if (!q) co_return;
    Debug::Log("_currentQuestionIndex: " + std::to_string(_currentQuestionIndex));
    // The comparison is exact, with case and spaces counting: "Jupiter" in the notes against
    // "jupiter" in the assignment is judged wrong.
    StartRoutine(Indication(q->notesAnswer == q->assignmentAnswer));
    co_await Seconds(2.0);
    SetNextQuestion();
}

Routine CheckAssignment::Indication(bool right) {
    // Counting happens before the wait and before any image is touched, so the score does not
    // depend on the panel or the mark being set.
    if (right) ++_rightAnswersCount;
    Image* panel = indicationPanel.Get();
    if (panel) panel->SetColor(right ? rightIndicationColor : wrongIndicationColor);
    Image* mark = rightWrongImage.Get();
    if (mark) {
        mark->SetSprite(right ? checkSprite.Get() : crossSprite.Get());
        mark->Node().SetActive(true);
    }
    if (panel) panel->Node().SetActive(true);
    co_await Seconds(1.0);
    if (mark) mark->Node().SetActive(false);
    if (panel) panel->Node().SetActive(false);
}

void CheckAssignment::SetNextQuestion() {
    // With 4 questions, index 3 is the last and leads to End. Casting the size before subtracting
    // makes an empty list give -1, so it ends as well.
    if (_currentQuestionIndex >= static_cast<int>(assignmentQuestions.size()) - 1) {
        End();
        return;
    }
    ++_currentQuestionIndex;
    SetQuestion();
}

void CheckAssignment::End() {
    Node().SetActive(false);
    if (Button* button = checkButton.Get()) button->Node().SetActive(false);
    // The total passed is the full list size, so the score is measured against every question.
    AnswerScore::Show(rightAnswersCountText.Get(), rightAnswersWordsText.Get(), _rightAnswersCount,
                      static_cast<int>(assignmentQuestions.size()));
    // The end screen is found as the count label's parent; without that label no end screen is
    // shown, though the score is still recorded.
    if (TextLabel* label = rightAnswersCountText.Get()) {
        if (SceneNode* screen = label->Node().Parent()) screen->SetActive(true);
    }
}

void FieldCodec<CheckAssignment::AssignmentQuestion>::Read(const AuthoredValue& authored,
                                                          CheckAssignment::AssignmentQuestion& out, LoadContext& context) {
    const nlohmann::json& value = authored.json;
    // Anything but an array goes through the registered record, so a question can also be written
    // with named fields.
    if (!value.is_array()) {
        if (const TypeInfo* type = FindRecordType(typeid(CheckAssignment::AssignmentQuestion), context))
            ReadRecord(type, &out, value, context);
        return;
    }
    // All three entries are checked before the first is copied, so a bad line reports an error and
    // leaves out unchanged.
    if (value.size() != 3 || !value[0].is_string() || !value[1].is_string() || !value[2].is_string())
        return context.Error("a question on one line is [question, notes' answer, homework's answer], three texts");
    out.questionString = value[0].get<std::string>();
    out.notesAnswer = value[1].get<std::string>();
    out.assignmentAnswer = value[2].get<std::string>();
}

void CheckAssignment::AssignmentQuestion::Describe(TypeBuilder<AssignmentQuestion>& type) {
    type.Field("questionString", &AssignmentQuestion::questionString)
        .Field("notesAnswer", &AssignmentQuestion::notesAnswer)
        .Field("assignmentAnswer", &AssignmentQuestion::assignmentAnswer);
}

// CheckAnswer and SetNextQuestion are offered as operations; SetQuestion is not, unlike in
// Assignment.
void CheckAssignment::Describe(TypeBuilder<CheckAssignment>& type) {
    type.Field("canvas", &CheckAssignment::canvas)
        .Field("checkButton", &CheckAssignment::checkButton)
        .Field("indicationPanel", &CheckAssignment::indicationPanel)
        .Field("rightIndicationColor", &CheckAssignment::rightIndicationColor)
        .Field("wrongIndicationColor", &CheckAssignment::wrongIndicationColor)
        .Field("rightWrongImage", &CheckAssignment::rightWrongImage)
        .Field("checkSprite", &CheckAssignment::checkSprite)
        .Field("crossSprite", &CheckAssignment::crossSprite)
        .Field("questionText", &CheckAssignment::questionText)
        .Field("questionNoText", &CheckAssignment::questionNoText)
        .Field("assignmentAnswerText", &CheckAssignment::assignmentAnswerText)
        .Field("notesAnswerText", &CheckAssignment::notesAnswerText)
        .Field("rightAnswersCountText", &CheckAssignment::rightAnswersCountText)
        .Field("rightAnswersWordsText", &CheckAssignment::rightAnswersWordsText)
        .Field("assignmentQuestions", &CheckAssignment::assignmentQuestions)
        .Op("CheckAnswer", &CheckAssignment::CheckAnswer)
        .Op("SetNextQuestion", &CheckAssignment::SetNextQuestion);
}

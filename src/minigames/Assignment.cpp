/*
 * Runs a quiz over a list of questions, all sharing one set of buttons. SetQuestion fills the
 * labels and rewires the buttons; a click reaches GiveAnswer, which locks the buttons, keeps the
 * chosen text in _ansValue and starts CheckAfter. That routine judges the answer, starts
 * Indication to count and show the result, and then calls SetNextQuestion, which either loops back
 * to SetQuestion or calls End. The question index ties these steps together, because each looks
 * the question up through Current instead of passing it along. The codec at the end reads
 * questions from content.
 */
#include "minigames/Assignment.h"

#include "minigames/AnswerScore.h"
#include "platform/content/FieldCodec.h"
#include "platform/scene/SceneNode.h"
#include "platform/ui/Utf8.h"

// Returns null when the index is outside the list, so an empty list gives null even at index 0.
// Callers test for null before reading the question.
const Assignment::AssignmentQuestion* Assignment::Current() const {
    if (_currentQuestionIndex < 0 || _currentQuestionIndex >= static_cast<int>(assignmentQuestions.size()))
        return nullptr;
    return &assignmentQuestions[static_cast<size_t>(_currentQuestionIndex)];
}

// The panel has no field of its own: it is the parent of the first button that is set, so all the
// buttons need to sit under that one node.
SceneNode* Assignment::AnswerPanel() const {
    for (const Ref<Button>& button : answerButtons) {
        if (button) return button->Node().Parent();
    }
    return nullptr;
}

SceneNode* Assignment::MarksParent() const {
    for (const Ref<Image>& image : rightWrongImages) {
        if (image) return image->Node().Parent();
    }
    return nullptr;
}

void Assignment::OnFirstFrame() { SetQuestion(); }

void Assignment::SetQuestion() {
    const AssignmentQuestion* q = Current();
    if (!q) return;
    if (TextLabel* label = questionText.Get()) label->SetText(q->questionString);
    if (TextLabel* label = questionNoText.Get()) label->SetText("Question: " + std::to_string(_currentQuestionIndex + 1));
    for (size_t i = 0; i < answerButtons.size(); ++i) {
        Button* button = answerButtons[i].Get();
        if (!button) continue;
        // The same buttons serve every question. Without this, listeners would pile up and one
        // click on the third question would call GiveAnswer three times.
        button->onClick.RemoveAllListeners();
        SceneNode& node = button->Node();
        if (node.ChildCount() > 0) {
            // A button beyond the last option gets an empty label, and its listener's range check
            // makes a click on it do nothing.
            if (auto* label = node.Child(0)->GetComponent<TextLabel>())
                label->SetText(i < q->answerOptions.size() ? q->answerOptions[i] : "");
        }
        // The listener holds a Ref and the option's index, and looks up the question when clicked,
        // so it keeps no pointer into the question list.
        Ref<Assignment> self(this);
        button->onClick.AddListener([self, i] {
            Assignment* game = self.Get();
            const AssignmentQuestion* current = game ? game->Current() : nullptr;
            if (current && i < current->answerOptions.size()) game->GiveAnswer(current->answerOptions[i]);
        });
    }
    SetButtonsInteractable(true);
    if (SceneNode* panel = AnswerPanel()) panel->SetActive(true);
}

void Assignment::SetButtonsInteractable(bool value) {
    for (const Ref<Button>& button : answerButtons) {
        if (button) button->SetInteractable(value);
    }
}

void Assignment::GiveAnswer(const std::string& c) {
    // Locking comes first, so a second click cannot start another CheckAfter and skip a question.
    // SetQuestion unlocks the buttons again.
    SetButtonsInteractable(false);
    _ansValue = c;
    StartRoutine(CheckAfter());
}

// Counted from the click, the verdict appears at 1 second, Indication hides it at 2, and the next
// question comes at 3. Indication runs as a separate routine, so its wait overlaps the 2 seconds
// here; a longer display must still fit inside them.
Routine Assignment::CheckAfter() {
    co_await Seconds(1.0);
    const AssignmentQuestion* q = Current();
    if (!q) co_return;
    StartRoutine(Indication(_ansValue == q->correctAnswer));
    co_await Seconds(2.0);
    SetNextQuestion();
}

Routine Assignment::Indication(bool right) {
    const AssignmentQuestion* q = Current();
    if (!q) co_return;
    if (right) ++_rightAnswersCount;
    Image* panel = indicationPanel.Get();
    if (panel) panel->SetColor(right ? rightIndicationColor : wrongIndicationColor);
    for (size_t i = 0; i < rightWrongImages.size(); ++i) {
        Image* mark = rightWrongImages[i].Get();
        if (!mark) continue;
        // Marks match options by index and are judged by text: with options B, K, A, T and the
        // answer A, only image 2 gets the tick. Two options with the same right text would both be
        // ticked, and an image without an option is crossed.
        bool tick = i < q->answerOptions.size() && q->answerOptions[i] == q->correctAnswer;
        mark->SetSprite(tick ? checkSprite.Get() : crossSprite.Get());
    }
    SceneNode* marks = MarksParent();
    if (marks) marks->SetActive(true);
    if (panel) panel->Node().SetActive(true);
    co_await Seconds(1.0);
    if (marks) marks->SetActive(false);
    if (panel) panel->Node().SetActive(false);
}

void Assignment::SetNextQuestion() {
    // With 3 questions, index 2 is the last and leads to End. The cast comes before the
    // subtraction, so an empty list compares 0 with -1 and also ends, where an unsigned size would
    // wrap around.
    if (_currentQuestionIndex >= static_cast<int>(assignmentQuestions.size()) - 1) {
        End();
        return;
    }
    ++_currentQuestionIndex;
    SetQuestion();
}

void Assignment::End() {
    Node().SetActive(false);
    if (SceneNode* panel = AnswerPanel()) panel->SetActive(false);
    AnswerScore::Show(rightAnswersText.Get(), rightAnswersWordsText.Get(), _rightAnswersCount,
                      static_cast<int>(assignmentQuestions.size()));
    if (TextLabel* label = rightAnswersText.Get()) {
        if (SceneNode* screen = label->Node().Parent()) screen->SetActive(true);
    }
}

void FieldCodec<Assignment::AssignmentQuestion>::Read(const AuthoredValue& authored, Assignment::AssignmentQuestion& out,
                                                     LoadContext& context) {
    const nlohmann::json& value = authored.json;
    // A value that is not an array is read field by field through the type's registered record.
    if (!value.is_array()) {
        if (const TypeInfo* type = FindRecordType(typeid(Assignment::AssignmentQuestion), context))
            ReadRecord(type, &out, value, context);
        return;
    }
    // A malformed line is reported before anything is written, so out keeps its earlier contents.
    if (value.size() != 3 || !value[0].is_string() || !value[1].is_string() || !value[2].is_string())
        return context.Error("a question on one line is [question, options, right option], three texts");
    out.questionString = value[0].get<std::string>();
    out.answerOptions.clear();
    // "B K A T" becomes the four options B, K, A and T. Splitting by UTF-8 character keeps a
    // multi-byte letter whole.
    for (const std::string& option : Utf8Characters(value[1].get<std::string>()))
        if (option != " ") out.answerOptions.push_back(option);
    out.correctAnswer = value[2].get<std::string>();
}

void Assignment::AssignmentQuestion::Describe(TypeBuilder<AssignmentQuestion>& type) {
    type.Field("questionString", &AssignmentQuestion::questionString)
        .Field("answerOptions", &AssignmentQuestion::answerOptions)
        .Field("correctAnswer", &AssignmentQuestion::correctAnswer);
}

void Assignment::Describe(TypeBuilder<Assignment>& type) {
    type.Field("answerButtons", &Assignment::answerButtons)
        .Field("indicationPanel", &Assignment::indicationPanel)
        .Field("rightIndicationColor", &Assignment::rightIndicationColor)
        .Field("wrongIndicationColor", &Assignment::wrongIndicationColor)
        .Field("rightWrongImages", &Assignment::rightWrongImages)
        .Field("checkSprite", &Assignment::checkSprite)
        .Field("crossSprite", &Assignment::crossSprite)
        .Field("questionText", &Assignment::questionText)
        .Field("questionNoText", &Assignment::questionNoText)
        .Field("rightAnswersText", &Assignment::rightAnswersText)
        .Field("rightAnswersWordsText", &Assignment::rightAnswersWordsText)
        .Field("assignmentQuestions", &Assignment::assignmentQuestions)
        .Op("SetQuestion", &Assignment::SetQuestion)
        .Op("SetNextQuestion", &Assignment::SetNextQuestion);
}

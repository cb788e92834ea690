/*
 * Runs a sums quiz as a loop between timed routines and animator events. OnFirstFrame plays the
 * erase animation, whose event draws the question and fills the two buttons; a press stores the
 * answer, writes it on the board and has it checked, and a second erase leads to the next
 * question. The question index, remaining chances and chosen answer are shared members, so each
 * step must update them before it starts the animation or routine that reads them. The codec at
 * the end turns sums authored as plain numbers into the digit strings the board draws.
 */
#include "minigames/Quiz.h"

#include <charconv>
#include <optional>

#include "minigames/AnswerScore.h"
#include "core/SoundController.h"
#include "platform/content/FieldCodec.h"
#include "platform/engine/Engine.h"
#include "platform/base/Log.h"
#include "platform/scene/SceneNode.h"
#include "player/SpawnObject.h"

namespace {
// Right and wrong strings drop a leading "0": "07" is offered as "7", "00" as "0".
std::string Offered(const Quiz::Values& value) {
    // The wrong strings are shortened the same way as the right ones, so the form of a label gives
    // no hint. CheckAnswer accepts the shortened form.
    return value.firstDigit == "0" ? value.secondDigit : value.firstDigit + value.secondDigit;
}

void Clear(SpriteRenderer* renderer) {
    if (renderer) renderer->SetSprite(nullptr);
}

void SetLabel(Button* button, const std::string& text) {
    if (!button) return;
    if (auto* label = button->Node().GetComponentInChildren<TextLabel>(true)) label->SetText(text);
}
}  // namespace

// Null for an index outside the list, which includes an empty list, so callers must test the
// result before drawing or judging.
const Quiz::Question* Quiz::Current() const {
    if (_currentQuestionIndex < 0 || _currentQuestionIndex >= static_cast<int>(questions.size())) return nullptr;
    return &questions[static_cast<size_t>(_currentQuestionIndex)];
}

// Either button will do, since both sit under the same panel; the second serves when the first is
// not wired.
SceneNode* Quiz::AnswerPanel() const {
    Button* button = answerBtn1 ? answerBtn1.Get() : answerBtn2.Get();
    return button ? button->Node().Parent() : nullptr;
}

SceneNode* Quiz::EndScreen() const { return rightAnswersText ? rightAnswersText->Node().Parent() : nullptr; }

std::string Quiz::KeyShown(const SpriteRenderer* renderer, const std::vector<Sprites>& table) {
    const Sprite* shown = renderer ? renderer->GetSprite() : nullptr;
    if (!shown) return "";
    std::string key;
    for (const Sprites& entry : table) {
        // The scan goes on after a match, so if two entries share a picture the later key is
        // returned.
        if (entry.sprite.Get() == shown) key = entry.spriteValue;
    }
    return key;
}

void Quiz::SetNumberSprite(const std::string& value, SpriteRenderer* renderer) const {
    if (!renderer) return;
    for (const Sprites& entry : numbers) {
        // A value with no entry in the table leaves the renderer's present picture in place.
        // Blanking a digit therefore takes a call to Clear, not an empty or unknown value.
        if (entry.spriteValue == value) renderer->SetSprite(entry.sprite.Get());
    }
}

void Quiz::SetOperationSprite(const std::string& value, SpriteRenderer* renderer) const {
    if (!renderer) return;
    for (const Sprites& entry : operations) {
        if (entry.spriteValue == value) renderer->SetSprite(entry.sprite.Get());
    }
}

void Quiz::OnFirstFrame() {
    _chancesLeftValue = totalChances;
    // The question on the board is not counted as left: with 5 questions the counter starts at 4
    // and reaches 0 on the last one.
    _questionsLeftValue = static_cast<int>(questions.size()) - 1;
    // The first question is not drawn here. The animation's closing event calls SetQuestion, the
    // same route later questions take, so the counters above must be set first.
    if (Animator* animator = duster.Get()) animator->Play("EraseQuestion");
}

void Quiz::SetQuestion() {
    const Question* q = Current();
    if (!q) return;
    SetNumberSprite(q->firstValue.firstDigit, firstValue[0].Get());
    SetNumberSprite(q->firstValue.secondDigit, firstValue[1].Get());
    SetOperationSprite(q->operationValue, operation.Get());
    SetNumberSprite(q->secondValue.firstDigit, secondValue[0].Get());
    SetNumberSprite(q->secondValue.secondDigit, secondValue[1].Get());
    // This must come after the digits are set, because SetNumberSprite has just drawn the "0". A
    // first value of 7, held as "0" and "7", ends up with an empty tens place.
    if (q->firstValue.firstDigit == "0") Clear(firstValue[0].Get());
    if (q->secondValue.firstDigit == "0") Clear(secondValue[0].Get());
    SetNumberSprite(std::to_string(_questionsLeftValue), questionsLeft.Get());
    SetNumberSprite(std::to_string(_chancesLeftValue), chancesLeft.Get());
    ShowAnswerUI(*q);
}

void Quiz::ShowAnswerUI(const Question& q) {
    for (Button* button : {answerBtn1.Get(), answerBtn2.Get()}) {
        // Without this the listeners of earlier questions would pile up, and one press would also
        // submit their old answers.
        if (button) button->onClick.RemoveAllListeners();
    }
    std::string right = Offered(q.answer);
    std::string wrong = Offered(q.wrongAnswer);
    // An even draw decides which button holds the right answer, so its place cannot be learned.
    bool rightFirst = GetEngine().GetRandom().Range(0, 2) == 0;
    auto offer = [this](Button* button, const std::string& answer) {
        if (!button) return;
        SetLabel(button, answer);
        // The listener holds a reference that is looked up again at the press, and does nothing if
        // the quiz is gone by then. The answer is captured by value because the local strings end
        // with this call.
        Ref<Quiz> self(this);
        button->onClick.AddListener([self, answer] {
            if (Quiz* quiz = self.Get()) quiz->PlayWritingOnBoardAnimation(answer);
        });
    };
    offer(answerBtn1.Get(), rightFirst ? right : wrong);
    offer(answerBtn2.Get(), rightFirst ? wrong : right);
    if (SceneNode* panel = AnswerPanel()) panel->SetActive(true);
}

// The panel is hidden first so that a second press cannot start another answer while this one is
// being written. The text is kept in a member because the routine reads it a second later, when
// the argument may no longer exist.
void Quiz::PlayWritingOnBoardAnimation(const std::string& ans) {
    if (SceneNode* panel = AnswerPanel()) panel->SetActive(false);
    _ansValue = ans;
    SetTrigger(&SpawnObject::SetWritingOnBoardTrigger);
    StartRoutine(WriteAnswerAfter());
}

Routine Quiz::WriteAnswerAfter() {
    co_await Seconds(1.0);
    int value = 0;
    const char* begin = _ansValue.data();
    const char* end = begin + _ansValue.size();
    // The whole text must be a number: "12" passes, while "1x" stops before the end and is
    // refused. An empty text is refused as well.
    auto [stop, error] = std::from_chars(begin, end, value);
    if (_ansValue.empty() || error != std::errc() || stop != end) {
        GetEngine().GetLog().Error("There is an issue with parsing the answer");
        co_return;
    }
    // A single digit goes in the units place: "7" clears the tens and draws 7 on the right, while
    // "19" draws "1" and "9".
    if (value < 10) {
        Clear(answerValue[0].Get());
        SetNumberSprite(_ansValue, answerValue[1].Get());
    } else {
        SetNumberSprite(_ansValue.substr(0, 1), answerValue[0].Get());
        SetNumberSprite(_ansValue.size() > 1 ? _ansValue.substr(1, 1) : "", answerValue[1].Get());
    }
    // The written answer stays in view for a second before it is judged.
    co_await Seconds(1.0);
    CheckAnswer();
}

void Quiz::CheckAnswer() {
    const Question* q = Current();
    if (!q) return;
    // For an answer stored as "0" and "7", both "07" and "7" are right; the buttons send "7". The
    // comparison is on text, so the digits must match exactly.
    bool right = _ansValue == q->answer.firstDigit + q->answer.secondDigit ||
                 (q->answer.firstDigit == "0" && _ansValue == q->answer.secondDigit);
    if (right) {
        SetTrigger(&SpawnObject::SetHappyTrigger);
        ++_rightAnswersCount;
        if (SoundController::Instance) SoundController::Instance->PlayApplauseSound();
        if (Node().ActiveInHierarchy()) StartRoutine(Flash(rightIndicationColor));
    } else {
        SetTrigger(&SpawnObject::SetSadTrigger);
        // Chances are tested before one is spent, so the quiz ends on the wrong answer after the
        // last chance. With totalChances 2, two wrong answers bring the counter to 0 and the third
        // ends the quiz; with 0 the first one does.
        if (_chancesLeftValue <= 0) {
            ShowQuizCompletePopup();
        } else {
            --_chancesLeftValue;
            if (AudioSource* sound = wrongAnswerAudioSource.Get()) sound->Play();
            if (Node().ActiveInHierarchy()) StartRoutine(Flash(wrongIndicationColor));
        }
    }
    // Does not run once the quiz has ended: its routines stop with its node.
    if (Node().ActiveInHierarchy()) StartRoutine(EraseAnswerAfter());
}

// Two seconds is longer than the one-second flash started beside it, so the colour is gone before
// the answer is wiped. The animation's event then calls SetNextQuestion.
Routine Quiz::EraseAnswerAfter() {
    co_await Seconds(2.0);
    if (Animator* animator = duster.Get()) animator->Play("EraseAnswer");
}

Routine Quiz::Flash(Color color) {
    Image* panel = indicationPanel.Get();
    if (!panel) co_return;
    panel->SetColor(color);
    panel->Node().SetActive(true);
    co_await Seconds(1.0);
    // The panel is looked up afresh after the wait, since it may have been destroyed in the
    // meantime.
    if (Image* still = indicationPanel.Get()) still->Node().SetActive(false);
}

void Quiz::SetNextQuestion() {
    // The size is made signed before the subtraction, so an empty list gives -1 and index 0 ends
    // the quiz at once. With 3 questions, index 2 is the last.
    if (_currentQuestionIndex >= static_cast<int>(questions.size()) - 1) {
        ShowQuizCompletePopup();
        return;
    }
    // Both counters move before the animation starts, because its event calls SetQuestion, which
    // draws from them.
    --_questionsLeftValue;
    ++_currentQuestionIndex;
    if (Animator* animator = duster.Get()) animator->Play("EraseQuestion");
    Clear(answerValue[0].Get());
    Clear(answerValue[1].Get());
}

// Switching the node off stops pending routines, so a flash or erase still waiting cannot carry
// the quiz on. The answer panel and end screen are then set through their own nodes, and the score
// is filled in before the screen appears.
void Quiz::ShowQuizCompletePopup() {
    Node().SetActive(false);
    if (SceneNode* panel = AnswerPanel()) panel->SetActive(false);
    AnswerScore::Show(rightAnswersText.Get(), rightAnswersWordsText.Get(), _rightAnswersCount, static_cast<int>(questions.size()));
    if (TextLabel* label = rightAnswersText.Get()) {
        if (SceneNode* screen = label->Node().Parent()) screen->SetActive(true);
    }
}

// Takes the trigger as a member pointer so that the check for a missing character is made in one
// place.
void Quiz::SetTrigger(void (SpawnObject::*trigger)()) {
    if (SpawnObject* spawner = spawnObject.Get()) (spawner->*trigger)();
}

void Quiz::Values::Describe(TypeBuilder<Values>& type) {
    type.Field("firstDigit", &Values::firstDigit).Field("secondDigit", &Values::secondDigit);
}

// These names are the keys of the digit-by-digit form of a question, which the codec below falls
// back to when there is no "first".
void Quiz::Question::Describe(TypeBuilder<Question>& type) {
    type.Field("firstValue", &Question::firstValue)
        .Field("secondValue", &Question::secondValue)
        .Field("answer", &Question::answer)
        .Field("wrongAnswer", &Question::wrongAnswer)
        .Field("operationValue", &Question::operationValue);
}

void Quiz::Sprites::Describe(TypeBuilder<Sprites>& type) {
    type.Field("spriteValue", &Sprites::spriteValue).Field("sprite", &Sprites::sprite);
}

// The animator events reach SetQuestion and SetNextQuestion by their registered names, so renaming
// one here also means changing the authored controllers.
void Quiz::Describe(TypeBuilder<Quiz>& type) {
    type.Field("wrongAnswerAudioSource", &Quiz::wrongAnswerAudioSource)
        .Field("answerBtn1", &Quiz::answerBtn1)
        .Field("answerBtn2", &Quiz::answerBtn2)
        .Field("indicationPanel", &Quiz::indicationPanel)
        .Field("rightIndicationColor", &Quiz::rightIndicationColor)
        .Field("wrongIndicationColor", &Quiz::wrongIndicationColor)
        .Field("firstValue", &Quiz::firstValue)
        .Field("secondValue", &Quiz::secondValue)
        .Field("answerValue", &Quiz::answerValue)
        .Field("operation", &Quiz::operation)
        .Field("questionsLeft", &Quiz::questionsLeft)
        .Field("chancesLeft", &Quiz::chancesLeft)
        .Field("numbers", &Quiz::numbers)
        .Field("operations", &Quiz::operations)
        .Field("questions", &Quiz::questions)
        .Field("totalChances", &Quiz::totalChances)
        .Field("spawnObject", &Quiz::spawnObject)
        .Field("rightAnswersText", &Quiz::rightAnswersText)
        .Field("rightAnswersWordsText", &Quiz::rightAnswersWordsText)
        .Field("duster", &Quiz::duster)
        .Field("girlAnimator", &Quiz::girlAnimator)
        .Op("SetQuestion", &Quiz::SetQuestion)
        .Op("SetNextQuestion", &Quiz::SetNextQuestion)
        .Op("PlayWritingOnBoardAnimation", &Quiz::PlayWritingOnBoardAnimation);
}

namespace {
// Keeps the tens digit even when it is zero: 7 becomes "0" and "7", 42 becomes "4" and "2". It
// relies on a number within 0..99, since 100 would give a two-character tens digit.
Quiz::Values Digits(int number) {
    return {std::to_string(number / 10), std::to_string(number % 10)};
}

// The answer of `first op second`, or a reason it is none a board can show.
std::optional<int> Worked(int first, const std::string& op, int second, std::string& problem) {
    long answer = 0;
    if (op == "+") {
        answer = long(first) + second;
    } else if (op == "-") {
        answer = long(first) - second;
    } else if (op == "×") {
        answer = long(first) * second;
    } else if (op == "÷") {
        // Zero is tested first because the remainder by zero is undefined. 12 ÷ 4 gives 3, while 7
        // ÷ 2 leaves 1 and is refused.
        if (second == 0 || first % second != 0) {
            problem = std::to_string(first) + " ÷ " + std::to_string(second) + " is not a whole number";
            return std::nullopt;
        }
        answer = first / second;
    } else {
        problem = "\"op\" must be one of +, -, ×, ÷, not '" + op + "'";
        return std::nullopt;
    }
    // The board has two answer digits and no sign, so 3 - 5 = -2 and 60 + 40 = 100 are both
    // refused.
    if (answer < 0 || answer > 99) {
        problem = "the answer " + std::to_string(answer) + " is not within 0..99";
        return std::nullopt;
    }
    return int(answer);
}
}  // namespace

// The key "first" selects the short form; anything else is read as an ordinary record. In the
// short form each error returns before `out` is written, so a refused question leaves it as it
// was.
void FieldCodec<Quiz::Question>::Read(const AuthoredValue& authored, Quiz::Question& out, LoadContext& context) {
    const nlohmann::json& value = authored.json;
    if (!value.is_object() || !value.contains("first")) {
        if (const TypeInfo* type = FindRecordType(typeid(Quiz::Question), context)) ReadRecord(type, &out, value, context);
        return;
    }
    // The -1 marks a wrong answer that was not given; an authored one cannot be -1, because it
    // must lie within 0..99.
    int first = 0, second = 0, wrong = -1;
    std::string op;
    for (auto& [key, item] : value.items()) {
        bool ok = true;
        if (key == "first") {
            ok = JsonReader::ToInt(item, first) && first >= 0 && first <= 99;
        } else if (key == "second") {
            ok = JsonReader::ToInt(item, second) && second >= 0 && second <= 99;
        } else if (key == "wrong") {
            ok = JsonReader::ToInt(item, wrong) && wrong >= 0 && wrong <= 99;
        } else if (key == "op") {
            ok = item.is_string();
            if (ok) op = item.get<std::string>();
        } else {
            return context.Error("unknown key '" + key + "' of a question written as numbers");
        }
        if (!ok) return context.Error("\"" + key + "\" must be " + (key == "op" ? "a text" : "a whole number 0..99"));
    }
    // The presence of "second" is checked by key because its default of 0 is also a valid number.
    if (!value.contains("second") || op.empty()) return context.Error("a question needs \"first\", \"op\" and \"second\"");
    std::string problem;
    std::optional<int> answer = Worked(first, op, second, problem);
    if (!answer) return context.Error(problem);
    // For 12 + 7 the answer is 19 and the default wrong answer 20. At 99 it steps down to 98 to
    // stay within two digits.
    if (wrong < 0) wrong = *answer == 99 ? 98 : *answer + 1;
    // An authored wrong answer can equal the worked one, which would put the same text on both
    // buttons.
    if (wrong == *answer) return context.Error("the wrong answer " + std::to_string(wrong) + " is the right one");
    out.firstValue = Digits(first);
    out.secondValue = Digits(second);
    out.answer = Digits(*answer);
    out.wrongAnswer = Digits(wrong);
    out.operationValue = op;
}

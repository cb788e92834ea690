/*
 * Builds a JSON record for each class-room game from the live component in the scene. A reader
 * finds its game through Running, fills the shared fields with Common, then adds the answer labels
 * a player could see and whatever is particular to that game. ordered_json keeps insertion order,
 * so the shared fields come first in each record.
 */
#include "app/headless/ClassroomMinigameReaders.h"

#include <string>
#include <vector>

#include "app/headless/DumpValues.h"
#include "minigames/Assignment.h"
#include "minigames/CheckAssignment.h"
#include "minigames/Quiz.h"
#include "platform/engine/Engine.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneNode.h"
#include "platform/ui/TextLabel.h"

namespace {
using nlohmann::ordered_json;

// The first game of that type that runs or shows its end screen.
template <class T>
T* Running(Engine& engine) {
    SceneNode* root = engine.Scenes().SceneRoot();
    if (!root) return nullptr;
    for (T* game : root->GetComponentsInChildren<T>(true)) {
        // The game's own node may be hidden while its end screen shows, so either one is enough.
        if (DumpValues::Shown(&game->Node()) || DumpValues::Shown(game->EndScreen())) return game;
    }
    return nullptr;
}

// A missing button or a button without a label reads as an empty string.
std::string LabelOf(const Button* button) {
    const TextLabel* label = button ? button->Node().GetComponentInChildren<TextLabel>(true) : nullptr;
    return label ? label->Text() : "";
}

std::string TextOf(const Ref<TextLabel>& label) { return label ? label->Text() : ""; }

// Answers starts as an empty array and not null, so the readers can push to it and a strategy can
// test it for emptiness without a missing-key case.
ordered_json Common(const char* type, int question, int right, const SceneNode* endScreen, const std::string& result) {
    ordered_json record;
    record["type"] = type;
    record["question"] = question;
    record["right"] = right;
    record["answers"] = ordered_json::array();
    record["done"] = DumpValues::Shown(endScreen);
    record["result"] = result;
    return record;
}
}  // namespace

MinigameReader QuizReader() {
    return [](Engine& engine) -> ordered_json {
        Quiz* quiz = Running<Quiz>(engine);
        if (!quiz) return nullptr;
        ordered_json record = Common("Quiz", quiz->CurrentQuestionIndex(), quiz->RightAnswersCount(), quiz->EndScreen(),
                                     TextOf(quiz->rightAnswersText));
        // While the answer panel is hidden the list stays empty, which tells the bot there is
        // nothing to press yet.
        if (DumpValues::Shown(quiz->AnswerPanel())) {
            for (const Ref<Button>& button : {quiz->answerBtn1, quiz->answerBtn2}) {
                if (button && DumpValues::Shown(&button->Node())) record["answers"].push_back(LabelOf(button.Get()));
            }
        }
        record["chancesLeft"] = quiz->ChancesLeftValue();
        // A number is drawn as two digit images; their keys are joined in pair order, so "1" and
        // "2" read as "12".
        auto number = [&](const Quiz::DigitPair& pair) {
            return Quiz::KeyShown(pair[0].Get(), quiz->numbers) + Quiz::KeyShown(pair[1].Get(), quiz->numbers);
        };
        record["board"] = {{"first", number(quiz->firstValue)},
                           {"op", Quiz::KeyShown(quiz->operation.Get(), quiz->operations)},
                           {"second", number(quiz->secondValue)},
                           {"answer", number(quiz->answerValue)}};
        return record;
    };
}

MinigameReader AssignmentReader() {
    return [](Engine& engine) -> ordered_json {
        Assignment* game = Running<Assignment>(engine);
        if (!game) return nullptr;
        ordered_json record = Common("Assignment", game->CurrentQuestionIndex(), game->RightAnswersCount(),
                                     game->EndScreen(), TextOf(game->rightAnswersText));
        if (DumpValues::Shown(game->AnswerPanel())) {
            for (const Ref<Button>& button : game->answerButtons) {
                if (button && DumpValues::Shown(&button->Node())) record["answers"].push_back(LabelOf(button.Get()));
            }
        }
        // One entry per image, with null holding the place of a hidden or unmarked one, so
        // positions match rightWrongImages. A tick, a hidden image and a cross give tick, null,
        // cross.
        ordered_json marks = ordered_json::array();
        for (const Ref<Image>& image : game->rightWrongImages) {
            const Sprite* sprite = image ? image->GetSprite() : nullptr;
            if (!image || !DumpValues::Shown(&image->Node()) || !sprite) marks.push_back(nullptr);
            else if (sprite == game->checkSprite.Get()) marks.push_back("tick");
            else if (sprite == game->crossSprite.Get()) marks.push_back("cross");
            else marks.push_back(nullptr);
        }
        record["marks"] = marks;
        return record;
    };
}

MinigameReader CheckAssignmentReader() {
    return [](Engine& engine) -> ordered_json {
        CheckAssignment* game = Running<CheckAssignment>(engine);
        if (!game) return nullptr;
        ordered_json record = Common("CheckAssignment", game->CurrentQuestionIndex(), game->RightAnswersCount(),
                                     game->EndScreen(), TextOf(game->rightAnswersCountText));
        // Listed only while shown and interactable, so this game has at most one answer; its label
        // is what CheckAssignmentStrategy looks up to tap.
        if (Button* button = game->checkButton.Get(); button && DumpValues::Shown(&button->Node()) && button->Interactable())
            record["answers"].push_back(LabelOf(button));
        record["notes"] = TextOf(game->notesAnswerText);
        record["written"] = TextOf(game->assignmentAnswerText);
        Image* mark = game->rightWrongImage.Get();
        const Sprite* sprite = mark && DumpValues::Shown(&mark->Node()) ? mark->GetSprite() : nullptr;
        // A hidden or empty mark is null, and a sprite other than the check sprite reads as a
        // cross. The explicit ordered_json wrappers give the branches one common type.
        record["mark"] = !sprite                                  ? ordered_json(nullptr)
                         : sprite == game->checkSprite.Get() ? ordered_json("tick")
                                                             : ordered_json("cross");
        return record;
    };
}

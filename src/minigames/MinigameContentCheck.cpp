/*
 * Builds the authored resources that hold a class-room game and reports content mistakes in them
 * without playing the games. Run picks the files by searching their JSON, builds each one under a
 * throwaway inactive node and passes it to CheckTree, which sends every Quiz, Assignment and
 * CheckAssignment to its own check. Those checks share _place and _problems through Report: _place
 * has to be set before a check runs, and _problems keeps growing across files.
 */
#include "minigames/MinigameContentCheck.h"

#include <algorithm>
#include <filesystem>
#include <set>

#include "minigames/Assignment.h"
#include "minigames/CheckAssignment.h"
#include "minigames/Quiz.h"
#include "platform/content/ContentLibrary.h"
#include "platform/engine/Engine.h"
#include "platform/base/Log.h"
#include "platform/scene/SceneNode.h"

namespace fs = std::filesystem;

namespace {
// A matching key without a sprite does not end the search, so a later entry with the same key and
// a sprite still counts.
bool HasKey(const std::vector<Quiz::Sprites>& table, const std::string& key) {
    for (const Quiz::Sprites& entry : table) {
        if (entry.spriteValue == key && entry.sprite) return true;
    }
    return false;
}

// Answers are compared exactly, so a space at either end makes a right answer wrong.
bool Padded(const std::string& text) {
    auto space = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
    // The empty test comes first because front() and back() are undefined on an empty string; an
    // empty text therefore counts as not padded and is left to the callers' other tests.
    return !text.empty() && (space(text.front()) || space(text.back()));
}

bool IsOneDigit(const std::string& text) { return text.size() == 1 && text[0] >= '0' && text[0] <= '9'; }

// Whether a node tree (or a template it uses) has one of the class-room games: only those files are
// built again, so the other resources' load messages are not repeated.
bool HasClassroomGame(ContentLibrary& content, const nlohmann::json& value, int depth) {
    // Depth counts template hops, not JSON nesting: it grows by one when a template file is opened
    // and stays the same for nested values. The limit ends the search when templates refer to each
    // other in a circle; a game more than eight hops away is not found.
    if (depth > 8) return false;
    if (value.is_object()) {
        if (auto type = value.find("type"); type != value.end() && type->is_string()) {
            const std::string& name = type->get_ref<const std::string&>();
            if (name == "Quiz" || name == "Assignment" || name == "CheckAssignment") return true;
        }
        if (auto path = value.find("template"); path != value.end() && path->is_string()) {
            const nlohmann::json* source = content.ReadFile("templates/" + path->get<std::string>() + ".json");
            if (source && HasClassroomGame(content, *source, depth + 1)) return true;
        }
    }
    // Structured covers objects and arrays alike, and iterating an object yields its values, so
    // nodes are reached however deeply the file nests them.
    if (value.is_structured()) {
        for (const auto& item : value) {
            if (HasClassroomGame(content, item, depth)) return true;
        }
    }
    return false;
}
}  // namespace

std::string MinigameContentCheck::PathBelow(const SceneNode& node, const SceneNode& root) {
    std::string path;
    // Climbs from the node and puts each name in front, stopping before the root's own name: a
    // node Quiz under Board under the root gives "/Board/Quiz".
    for (const SceneNode* at = &node; at && at != &root; at = at->Parent()) path = "/" + at->Name() + path;
    return path.empty() ? "/" : path;
}

int MinigameContentCheck::Run() {
    std::vector<std::string> paths;
    // Paths are kept relative and without extension, since that is the form InstantiateResource
    // takes: "resources/a/b.json" becomes "a/b". generic_string gives forward slashes on every
    // platform.
    for (const fs::path& file : _engine.Content().JsonFilesIn("resources"))
        paths.push_back(fs::relative(file, "resources").replace_extension().generic_string());
    for (const std::string& path : paths) {
        const nlohmann::json* file = _engine.Content().ReadFile("resources/" + path + ".json");
        if (!file || !HasClassroomGame(_engine.Content(), *file, 0)) continue;
        // A new holder for each file, so one file's tree does not stay around for the next. It is
        // switched off before building so that the tree comes up under an inactive parent.
        SceneNode holder("(check)");
        holder.SetActive(false);
        SceneNode* built = _engine.Content().InstantiateResource(path, &holder);
        if (built) CheckTree(*built, "resources/" + path + ".json");
    }
    return _problems;
}

int MinigameContentCheck::CheckTree(SceneNode& root, const std::string& file) {
    // The total spans all files checked so far, so the result is the increase: 5 before and 8
    // after returns 3.
    int before = _problems;
    auto placeOf = [&](const Component& component, const char* type) {
        return file + ": node " + PathBelow(component.Node(), root) + ": " + type;
    };
    for (Quiz* quiz : root.GetComponentsInChildren<Quiz>(true)) {
        _place = placeOf(*quiz, "Quiz");
        CheckQuiz(*quiz);
    }
    for (Assignment* game : root.GetComponentsInChildren<Assignment>(true)) {
        _place = placeOf(*game, "Assignment");
        CheckAssignmentGame(*game);
    }
    for (CheckAssignment* game : root.GetComponentsInChildren<CheckAssignment>(true)) {
        _place = placeOf(*game, "CheckAssignment");
        CheckChecking(*game);
    }
    return _problems - before;
}

// Each call logs one line and counts one problem, which keeps the returned count equal to the
// number of error lines. The caller's _place supplies the file, node and type.
void MinigameContentCheck::Report(const std::string& field, const std::string& message) {
    _engine.GetLog().Error(_place + " " + field + ": " + message);
    ++_problems;
}

void MinigameContentCheck::CheckQuiz(const Quiz& quiz) {
    if (quiz.questions.empty()) Report("questions", "the list is empty");
    // The counters show one digit each.
    if (quiz.questions.size() > 10) Report("questions", "more than 10 questions; the questions-left counter shows one digit");
    if (quiz.totalChances < 0 || quiz.totalChances > 9) Report("totalChances", "must be 0 to 9");
    if (!quiz.answerBtn1 || !quiz.answerBtn2) Report("answerBtn1/answerBtn2", "both answer buttons are needed");
    if (!quiz.rightAnswersText) Report("rightAnswersText", "the end screen's label is missing");
    Animator* duster = quiz.duster.Get();
    AnimatorController* controller = duster ? duster->Controller() : nullptr;
    if (!controller) {
        Report("duster", "needs an animator with a controller");
    } else {
        // FindState gives a negative index for a state that does not exist; both states are tested
        // so that one run names every missing one.
        for (const char* state : {"EraseQuestion", "EraseAnswer"}) {
            if (controller->FindState(state) < 0) Report("duster", std::string("its controller has no state \"") + state + "\"");
        }
    }
    // The three pairs share one message, so it can appear up to three times for a quiz and does
    // not tell which pair is incomplete.
    for (const auto* pair : {&quiz.firstValue, &quiz.secondValue, &quiz.answerValue}) {
        if (!(*pair)[0] || !(*pair)[1]) Report("firstValue/secondValue/answerValue", "each needs two digit renderers");
    }
    // The whole digit table is checked whether or not a question uses each digit. A missing
    // picture for 7 is reported here once and again below for each question part that holds 7.
    for (int digit = 0; digit <= 9; ++digit) {
        if (!HasKey(quiz.numbers, std::to_string(digit)))
            Report("numbers", "no picture for the digit \"" + std::to_string(digit) + "\"");
    }
    for (size_t i = 0; i < quiz.questions.size(); ++i) {
        const Quiz::Question& q = quiz.questions[i];
        std::string at = "questions[" + std::to_string(i) + "]";
        auto number = [&](const Quiz::Values& value, const char* name) {
            // Answers are parsed as integers when written, so anything but one digit each would stall the question.
            for (auto [digit, part] : {std::pair{&value.firstDigit, "firstDigit"}, std::pair{&value.secondDigit, "secondDigit"}}) {
                // The digit test goes first, so a part such as "12" or an empty one is reported
                // for its form only and not also for a missing picture.
                if (!IsOneDigit(*digit)) {
                    Report(at + "." + name + "." + part, "'" + *digit + "' is not one digit 0-9");
                } else if (!HasKey(quiz.numbers, *digit)) {
                    Report(at + "." + name + "." + part, "'" + *digit + "' has no picture in numbers");
                }
            }
        };
        number(q.firstValue, "firstValue");
        number(q.secondValue, "secondValue");
        number(q.answer, "answer");
        number(q.wrongAnswer, "wrongAnswer");
        if (!HasKey(quiz.operations, q.operationValue))
            Report(at + ".operationValue", "'" + q.operationValue + "' has no picture in operations");
        // Joins the digits and drops a leading zero, so 0 and 7 give "7", 1 and 2 give "12", and 0
        // and 0 give "0". Two answers that come out as the same text would leave the player
        // nothing to choose between.
        auto offered = [](const Quiz::Values& v) { return v.firstDigit == "0" ? v.secondDigit : v.firstDigit + v.secondDigit; };
        if (offered(q.answer) == offered(q.wrongAnswer)) Report(at + ".wrongAnswer", "equals the right answer");
    }
}

void MinigameContentCheck::CheckAssignmentGame(const Assignment& game) {
    if (game.assignmentQuestions.empty()) Report("assignmentQuestions", "the list is empty");
    if (game.answerButtons.empty()) Report("answerButtons", "no answer buttons");
    if (game.rightWrongImages.size() < game.answerButtons.size())
        Report("rightWrongImages", "fewer images than answer buttons");
    if (!game.checkSprite || !game.crossSprite) Report("checkSprite/crossSprite", "both pictures are needed");
    if (!game.rightAnswersText) Report("rightAnswersText", "the end screen's label is missing");
    for (size_t i = 0; i < game.answerButtons.size(); ++i) {
        Button* button = game.answerButtons[i].Get();
        // The order of the tests matters: Child(0) is reached only once the button exists and has
        // a child.
        if (!button || button->Node().ChildCount() == 0 || !button->Node().Child(0)->GetComponent<TextLabel>())
            Report("answerButtons[" + std::to_string(i) + "]", "needs a button whose first child has a text label");
    }
    for (size_t i = 0; i < game.assignmentQuestions.size(); ++i) {
        const Assignment::AssignmentQuestion& q = game.assignmentQuestions[i];
        std::string at = "assignmentQuestions[" + std::to_string(i) + "]";
        // Too few options is a problem, but more options than buttons is accepted.
        if (q.answerOptions.size() < game.answerButtons.size()) {
            Report(at + ".answerOptions", "has " + std::to_string(q.answerOptions.size()) + " options for " +
                                              std::to_string(game.answerButtons.size()) + " buttons");
        }
        // Collects the options for the lookup of the correct answer below; repeated options merge
        // here and are not reported.
        std::set<std::string> options;
        for (size_t o = 0; o < q.answerOptions.size(); ++o) {
            // Padding is tested before length, so "A " is reported for its space and not for
            // having two characters. An empty option falls through to the length test. size()
            // counts bytes, so a letter that takes two bytes in UTF-8 is reported as well.
            if (Padded(q.answerOptions[o]))
                Report(at + ".answerOptions[" + std::to_string(o) + "]", "'" + q.answerOptions[o] + "' has a space at an end");
            else if (q.answerOptions[o].size() != 1)
                Report(at + ".answerOptions[" + std::to_string(o) + "]", "'" + q.answerOptions[o] + "' is not one character");
            options.insert(q.answerOptions[o]);
        }
        // The tests form one chain, so an answer gets at most one report. The lookup comes last
        // and is exact: "a" does not match an option "A".
        if (Padded(q.correctAnswer)) Report(at + ".correctAnswer", "'" + q.correctAnswer + "' has a space at an end");
        else if (q.correctAnswer.size() != 1) Report(at + ".correctAnswer", "'" + q.correctAnswer + "' is not one character");
        else if (!options.count(q.correctAnswer)) Report(at + ".correctAnswer", "'" + q.correctAnswer + "' is not among the options");
    }
}

// Unlike the Assignment check, this sets no length for the answers: both texts may be longer than
// one character or empty, and only a space at either end is reported.
void MinigameContentCheck::CheckChecking(const CheckAssignment& game) {
    if (game.assignmentQuestions.empty()) Report("assignmentQuestions", "the list is empty");
    if (!game.checkButton) Report("checkButton", "the check button is missing");
    if (!game.rightWrongImage || !game.checkSprite || !game.crossSprite)
        Report("rightWrongImage/checkSprite/crossSprite", "the mark and both pictures are needed");
    if (!game.rightAnswersCountText) Report("rightAnswersCountText", "the end screen's label is missing");
    for (size_t i = 0; i < game.assignmentQuestions.size(); ++i) {
        const CheckAssignment::AssignmentQuestion& q = game.assignmentQuestions[i];
        std::string at = "assignmentQuestions[" + std::to_string(i) + "]";
        if (Padded(q.notesAnswer)) Report(at + ".notesAnswer", "'" + q.notesAnswer + "' has a space at an end");
        if (Padded(q.assignmentAnswer))
            Report(at + ".assignmentAnswer", "'" + q.assignmentAnswer + "' has a space at an end");
    }
}

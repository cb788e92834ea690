/*
 * Reads the options and marks from the mini-game record and turns the choice into a tap on the
 * button with that label. Ticks are stored while the marks show, and looked up when the question
 * returns.
 */
#include "app/headless/AssignmentStrategy.h"

#include "app/headless/BotEyes.h"
#include "app/headless/BotHands.h"

namespace {
// Question 2 with options A and B gives 2:["A","B"], so the same options in another order count as
// another question.
std::string Key(const nlohmann::ordered_json& game) {
    return std::to_string(game.value("question", 0)) + ":" + game["answers"].dump();
}
}  // namespace

bool AssignmentStrategy::Step(BotTurn& turn) {
    const auto& game = turn.minigame;
    if (!game.is_object() || game.value("type", "") != "Assignment") return false;
    if (game.value("done", false)) {
        if (SceneNode* button = turn.eyes.Pressable("ContinueButton")) turn.hands.Tap(*button);
        return true;
    }
    const auto& answers = game["answers"];
    const auto& marks = game["marks"];
    if (!answers.is_array() || answers.empty()) return true;
    // The marks show which option was right; remember it for the next time round.
    if (marks.is_array()) {
        for (size_t i = 0; i < marks.size() && i < answers.size(); ++i)
            if (marks[i] == "tick") _ticked[Key(game)] = answers[i].get<std::string>();
        // A null first mark means no answer has been marked yet, so the choice below goes ahead.
        if (!marks.empty() && !marks.front().is_null()) return true;  // being marked
    }
    auto known = _ticked.find(Key(game));
    std::string choice = known != _ticked.end() ? known->second : answers.front().get<std::string>();
    if (SceneNode* pick = turn.eyes.PressableLabelled(choice)) turn.hands.Tap(*pick);
    return true;
}

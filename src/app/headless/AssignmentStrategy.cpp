/*
 * Plays one turn at a time: learns from the marks on screen, waits while an answer is marked, then
 * taps the remembered or first option. Returning true keeps the turn even when nothing was tapped.
 */
#include "app/headless/AssignmentStrategy.h"

#include <nlohmann/json.hpp>

#include "app/headless/BotEyes.h"
#include "app/headless/BotHands.h"

namespace {
// The order of the options counts: question 2 with A and B gives 2:["A","B"], and B before A is
// another key.
std::string Key(const MinigameView::Classroom& game) {
    return std::to_string(game.question) + ":" + nlohmann::ordered_json(game.answers).dump();
}
}  // namespace

bool AssignmentStrategy::Step(BotTurn& turn) {
    const auto& game = turn.minigame;
    if (!game || game->type != "Assignment") return false;
    if (game->done) {
        // Without a pressable button the turn is still kept, and the next one looks again.
        if (SceneNode* button = turn.eyes.Pressable("ContinueButton")) turn.hands.Tap(*button);
        return true;
    }
    const std::vector<std::string>& answers = game->classroom.answers;
    const auto& marks = game->marks;
    if (answers.empty()) return true;
    // The marks show which option was right; remember it for the next time round.
    for (size_t i = 0; i < marks.size() && i < answers.size(); ++i)
        if (marks[i] == "tick") _ticked[Key(game->classroom)] = answers[i];
    if (!marks.empty() && marks.front()) return true;  // being marked
    auto known = _ticked.find(Key(game->classroom));
    std::string choice = known != _ticked.end() ? known->second : answers.front();
    if (SceneNode* pick = turn.eyes.PressableLabelled(choice)) turn.hands.Tap(*pick);
    return true;
}

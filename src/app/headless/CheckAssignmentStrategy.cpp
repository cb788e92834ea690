/*
 * Each turn taps at most one button: ContinueButton once the game is done, otherwise the one
 * labelled with the first recorded answer. With no answers it taps nothing, yet still returns
 * true.
 */
#include "app/headless/CheckAssignmentStrategy.h"

#include "app/headless/BotEyes.h"
#include "app/headless/BotHands.h"

bool CheckAssignmentStrategy::Step(BotTurn& turn) {
    const auto& game = turn.minigame;
    if (!game || game->type != "CheckAssignment") return false;
    if (game->done) {
        if (SceneNode* button = turn.eyes.Pressable("ContinueButton")) turn.hands.Tap(*button);
        return true;
    }
    const std::vector<std::string>& answers = game->classroom.answers;
    if (!answers.empty())
        if (SceneNode* check = turn.eyes.PressableLabelled(answers.front())) turn.hands.Tap(*check);
    return true;
}

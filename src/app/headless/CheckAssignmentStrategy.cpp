/*
 * Claims the turn only for a minigame record of its own type and makes at most one tap per step:
 * the continue button once done, otherwise the button labelled with the first answer.
 */
#include "app/headless/CheckAssignmentStrategy.h"

#include "app/headless/BotEyes.h"
#include "app/headless/BotHands.h"

bool CheckAssignmentStrategy::Step(BotTurn& turn) {
    const auto& game = turn.minigame;
    if (!game.is_object() || game.value("type", "") != "CheckAssignment") return false;
    if (game.value("done", false)) {
        if (SceneNode* button = turn.eyes.Pressable("ContinueButton")) turn.hands.Tap(*button);
        return true;
    }
    const auto& answers = game["answers"];
    if (answers.is_array() && !answers.empty())
        if (SceneNode* check = turn.eyes.PressableLabelled(answers.front().get<std::string>())) turn.hands.Tap(*check);
    return true;
}

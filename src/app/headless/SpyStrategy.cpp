/*
 * Turns on hurry while the turn's minigame is a SpyDetector.
 */
#include "app/headless/SpyStrategy.h"

bool SpyStrategy::Step(BotTurn& turn) {
    const auto& game = turn.minigame;
    if (game && game->type == "SpyDetector") turn.hurry = true;
    return false;
}

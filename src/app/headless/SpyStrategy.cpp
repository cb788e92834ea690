#include "app/headless/SpyStrategy.h"

bool SpyStrategy::Step(BotTurn& turn) {
    const auto& game = turn.minigame;
    if (game.is_object() && game.value("type", "") == "SpyDetector") turn.hurry = true;
    return false;
}

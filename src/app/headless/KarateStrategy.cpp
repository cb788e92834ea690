#include "app/headless/KarateStrategy.h"

#include "app/headless/BotEyes.h"
#include "app/headless/BotHands.h"

bool KarateStrategy::Step(BotTurn& turn) {
    const auto& game = turn.minigame;
    if (!game || game->type != "KarateMatch") return false;
    // Before the ring and after the match the level goes on around it.
    for (const char* name : {"ContinueButton", "AnnouncementOk", "AttackButton"}) {
        if (SceneNode* button = turn.eyes.Pressable(name)) {
            turn.hands.Tap(*button);
            return true;
        }
    }
    return turn.eyes.ShownNamed("AttackButton") != nullptr;
}

#include "app/headless/DanceStrategy.h"

#include "app/headless/BotEyes.h"
#include "app/headless/BotHands.h"

bool DanceStrategy::Step(BotTurn& turn) {
    const auto& game = turn.minigame;
    if (!game || game->type != "DanceCompetition" || game->done) return false;
    if (SceneNode* start = turn.eyes.Pressable("StartDanceButton")) {
        turn.hands.Tap(*start);
        return true;
    }
    // Until the contest's screen is up the player still walks to the stage.
    if (!turn.eyes.ShownNamed("DanceButton")) return false;
    if (game->buttonReady && game->zone == "Goal")
        if (SceneNode* dance = turn.eyes.Pressable("DanceButton")) turn.hands.Tap(*dance);
    return true;
}

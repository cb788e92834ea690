#pragma once
// One mini-game as the autoplay bot plays it. Each turn the bot offers the screen to every
// strategy in order; the first whose mini-game shows plays it for that turn.
#include <optional>

#include "app/headless/GameView.h"

class BotEyes;
class BotHands;

struct BotTurn {
    const BotEyes& eyes;
    BotHands& hands;
    double now;                           // unscaled seconds
    const std::optional<MinigameView>& minigame;  // the running mini-game, or none
    bool hurry = false;                   // set by a strategy that wants the walk at a sprint
};

class AutoplayStrategy {
public:
    virtual ~AutoplayStrategy() = default;
    // True when this strategy's screen shows and it took the turn (pressing, steering or waiting).
    virtual bool Step(BotTurn& turn) = 0;
};

#pragma once
// A spy task: someone follows and must not catch up, so every walk is a sprint. The walk itself
// stays the bot's own.
#include "app/headless/AutoplayStrategy.h"

class SpyStrategy : public AutoplayStrategy {
public:
    bool Step(BotTurn& turn) override;
};

#pragma once
// The karate match: OK on the referee's announcements, strikes while the fight is on, Continue at the end.
#include "app/headless/AutoplayStrategy.h"

class KarateStrategy : public AutoplayStrategy {
public:
    bool Step(BotTurn& turn) override;
};

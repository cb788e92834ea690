#pragma once
// The dance contest: "Let's dance!", then the dance button whenever the cursor is over the "Goal" zone.
#include "app/headless/AutoplayStrategy.h"

class DanceStrategy : public AutoplayStrategy {
public:
    bool Step(BotTurn& turn) override;
};

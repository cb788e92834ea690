#pragma once
// Checking someone's homework: presses the check button for each answer, then continues.
#include "app/headless/AutoplayStrategy.h"

class CheckAssignmentStrategy : public AutoplayStrategy {
public:
    bool Step(BotTurn& turn) override;
};

#pragma once
// The food store: buys every food on the shopping list that is not bought yet, by its slot's name.
#include "app/headless/AutoplayStrategy.h"

class FoodStoreStrategy : public AutoplayStrategy {
public:
    bool Step(BotTurn& turn) override;
};

#pragma once
// The sums quiz: works out the sum on the board and taps the button that shows the result.
#include "app/headless/AutoplayStrategy.h"

class QuizStrategy : public AutoplayStrategy {
public:
    bool Step(BotTurn& turn) override;
    // The result of "first op second" as the board shows it; false when it cannot be read.
    static bool Solve(const std::string& first, const std::string& op, const std::string& second, int& result);
};

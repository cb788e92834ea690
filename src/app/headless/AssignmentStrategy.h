#pragma once
// The multiple-choice assignment: answers with the option it saw ticked when the same question
// came before, and otherwise with the first option; a wrong answer still lets the level go on.
#include <map>
#include <string>

#include "app/headless/AutoplayStrategy.h"

class AssignmentStrategy : public AutoplayStrategy {
public:
    bool Step(BotTurn& turn) override;

private:
    std::map<std::string, std::string> _ticked;  // the options shown, joined -> the ticked one
};

#include "app/headless/MinigameStrategies.h"

#include "app/headless/AssignmentStrategy.h"
#include "app/headless/CheckAssignmentStrategy.h"
#include "app/headless/FoodStoreStrategy.h"
#include "app/headless/QuizStrategy.h"

std::vector<std::unique_ptr<AutoplayStrategy>> MinigameStrategies() {
    std::vector<std::unique_ptr<AutoplayStrategy>> strategies;
    strategies.push_back(std::make_unique<QuizStrategy>());
    strategies.push_back(std::make_unique<AssignmentStrategy>());
    strategies.push_back(std::make_unique<CheckAssignmentStrategy>());
    strategies.push_back(std::make_unique<FoodStoreStrategy>());
    return strategies;
}

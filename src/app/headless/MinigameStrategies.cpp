/*
 * Builds the autoplay bot's list of mini-game strategies. Every call makes new objects, which the
 * caller owns through the returned vector. Position is priority, so a strategy whose Step claims a
 * screen too broadly would keep it from those behind it.
 */
#include "app/headless/MinigameStrategies.h"

#include "app/headless/AssignmentStrategy.h"
#include "app/headless/CheckAssignmentStrategy.h"
#include "app/headless/DanceStrategy.h"
#include "app/headless/FoodStoreStrategy.h"
#include "app/headless/KarateStrategy.h"
#include "app/headless/PhotoStrategy.h"
#include "app/headless/QuizStrategy.h"
#include "app/headless/ShootoutStrategy.h"
#include "app/headless/SpyStrategy.h"

std::vector<std::unique_ptr<AutoplayStrategy>> MinigameStrategies() {
    std::vector<std::unique_ptr<AutoplayStrategy>> strategies;
    strategies.push_back(std::make_unique<QuizStrategy>());
    strategies.push_back(std::make_unique<AssignmentStrategy>());
    strategies.push_back(std::make_unique<CheckAssignmentStrategy>());
    // Unlike the dance and karate strategies, this one goes by the shown store menu and not by the
    // "minigame" record.
    strategies.push_back(std::make_unique<FoodStoreStrategy>());
    strategies.push_back(std::make_unique<DanceStrategy>());
    strategies.push_back(std::make_unique<KarateStrategy>());
    strategies.push_back(std::make_unique<ShootoutStrategy>());
    strategies.push_back(std::make_unique<PhotoStrategy>());
    strategies.push_back(std::make_unique<SpyStrategy>());
    return strategies;
}

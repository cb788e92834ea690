#pragma once
// "minigame" dump records of the shooting match, the dance contest and the karate match.
#include "app/headless/MinigameCommands.h"

MinigameReader SportsMatchReader();
MinigameReader DanceCompetitionReader();
MinigameReader KarateMatchReader();

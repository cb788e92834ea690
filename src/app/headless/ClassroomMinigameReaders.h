#pragma once
// The "minigame" dump records of the class-room games: the quiz, the assignment and checking an
// assignment. Each reader returns null unless its game is running or its end screen is shown.
#include "app/headless/MinigameCommands.h"

MinigameReader QuizReader();
MinigameReader AssignmentReader();
MinigameReader CheckAssignmentReader();

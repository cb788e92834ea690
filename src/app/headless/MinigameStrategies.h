#pragma once
// Every mini-game strategy the autoplay bot knows, in the order it offers them the screen.
#include <memory>
#include <vector>

#include "app/headless/AutoplayStrategy.h"

std::vector<std::unique_ptr<AutoplayStrategy>> MinigameStrategies();

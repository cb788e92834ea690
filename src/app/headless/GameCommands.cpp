#include "app/headless/GameCommands.h"

#include "app/headless/HeadlessRunner.h"

void AddGameCommands(HeadlessRunner& /*runner*/) {}

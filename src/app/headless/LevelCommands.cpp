#include "app/headless/LevelCommands.h"

#include "app/headless/HeadlessRunner.h"

void AddLevelCommands(HeadlessRunner& /*runner*/) {}

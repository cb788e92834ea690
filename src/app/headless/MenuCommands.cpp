#include "app/headless/MenuCommands.h"

#include "app/headless/HeadlessRunner.h"

void AddMenuCommands(HeadlessRunner& /*runner*/) {}

#include "app/headless/AdCommands.h"

#include "app/headless/HeadlessRunner.h"

void AddAdCommands(HeadlessRunner& /*runner*/) {}

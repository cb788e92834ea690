#include "minigames/MinigameTypes.h"

#include "platform/reflect/Registry.h"

void RegisterMinigameTypes(Registry& /*registry*/) {}

int CheckMinigameContent(Engine& /*engine*/) { return 0; }

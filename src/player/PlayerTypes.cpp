#include "player/PlayerTypes.h"

#include "platform/reflect/Registry.h"

void RegisterPlayerTypes(Registry& /*registry*/) {}

int CheckPlayerContent(Engine& /*engine*/) { return 0; }

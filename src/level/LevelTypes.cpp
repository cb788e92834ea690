#include "level/LevelTypes.h"

#include "platform/reflect/Registry.h"

void RegisterLevelTypes(Registry& /*registry*/) {}

int CheckLevelContent(Engine& /*engine*/) { return 0; }

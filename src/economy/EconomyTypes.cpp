#include "economy/EconomyTypes.h"

#include "platform/reflect/Registry.h"

void RegisterEconomyTypes(Registry& /*registry*/) {}

int CheckEconomyContent(Engine& /*engine*/) { return 0; }

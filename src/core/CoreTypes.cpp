#include "core/CoreTypes.h"

#include "platform/reflect/Registry.h"

void RegisterCoreTypes(Registry& /*registry*/) {}

int CheckCoreContent(Engine& /*engine*/) { return 0; }

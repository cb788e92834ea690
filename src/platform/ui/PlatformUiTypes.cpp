#include "platform/ui/PlatformUiTypes.h"

#include "platform/reflect/Registry.h"

void RegisterPlatformUiTypes(Registry& /*registry*/) {}

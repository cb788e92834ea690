#include "platform/kit/KitTypes.h"

#include "platform/reflect/Registry.h"

void RegisterKitTypes(Registry& /*registry*/) {}

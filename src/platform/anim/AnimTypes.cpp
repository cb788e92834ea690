#include "platform/anim/AnimTypes.h"

#include "platform/reflect/Registry.h"

void RegisterAnimTypes(Registry& /*registry*/) {}

#include "platform/physics/PhysicsTypes.h"

#include "platform/reflect/Registry.h"

void RegisterPhysicsTypes(Registry& /*registry*/) {}

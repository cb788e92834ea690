#include "services/ServicesTypes.h"

#include "platform/reflect/Registry.h"

void RegisterServicesTypes(Registry& /*registry*/) {}

int CheckServicesContent(Engine& /*engine*/) { return 0; }

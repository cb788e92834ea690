#include "crosspromo/CrossPromoTypes.h"

#include "platform/reflect/Registry.h"

void RegisterCrossPromoTypes(Registry& /*registry*/) {}

int CheckCrossPromoContent(Engine& /*engine*/) { return 0; }

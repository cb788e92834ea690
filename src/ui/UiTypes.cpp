#include "ui/UiTypes.h"

#include "platform/reflect/Registry.h"

void RegisterUiTypes(Registry& /*registry*/) {}

int CheckUiContent(Engine& /*engine*/) { return 0; }

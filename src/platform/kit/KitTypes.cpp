#include "platform/kit/KitTypes.h"

#include "platform/kit/TweenMove.h"
#include "platform/reflect/Registry.h"

void RegisterKitTypes(Registry& registry) { registry.Component<TweenMove>("TweenMove"); }

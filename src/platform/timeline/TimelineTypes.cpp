#include "platform/timeline/TimelineTypes.h"

#include "platform/reflect/Registry.h"

void RegisterTimelineTypes(Registry& /*registry*/) {}

#include "player/PlayerTypes.h"

#include "platform/reflect/Registry.h"
#include "player/FillToPercentage.h"
#include "player/ImageFader.h"
#include "player/OnClickEvents.h"
#include "player/StageAnimationEventTrigger.h"

void RegisterPlayerTypes(Registry& registry) {
    registry.Component<OnClickEvents>("OnClickEvents");
    registry.Component<FillToPercentage>("FillToPercentage");
    registry.Component<ImageFader>("ImageFader");
    registry.Component<StageAnimationEventTrigger>("StageAnimationEventTrigger");
}

int CheckPlayerContent(Engine& /*engine*/) { return 0; }

#include "minigames/MinigameTypes.h"

#include "minigames/PhotoCapturing.h"
#include "minigames/PurchasingTasks.h"
#include "minigames/SpyDetector.h"
#include "platform/reflect/Registry.h"

void RegisterMinigameTypes(Registry& registry) {
    registry.Record<PurchasingTasks::PurchasingEntity>("PurchasingTasks.PurchasingEntity");
    registry.Component<PurchasingTasks>("PurchasingTasks");
    registry.Component<PhotoCapturing>("PhotoCapturing");
    registry.Component<SpyDetector>("SpyDetector");
}

int CheckMinigameContent(Engine& /*engine*/) { return 0; }

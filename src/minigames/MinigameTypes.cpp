#include "minigames/MinigameTypes.h"

#include "minigames/PurchasingTasks.h"
#include "platform/reflect/Registry.h"

void RegisterMinigameTypes(Registry& registry) {
    registry.Record<PurchasingTasks::PurchasingEntity>("PurchasingTasks.PurchasingEntity");
    registry.Component<PurchasingTasks>("PurchasingTasks");
}

int CheckMinigameContent(Engine& /*engine*/) { return 0; }

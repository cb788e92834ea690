#include "level/LevelTypes.h"

#include "level/GamePlayManager.h"
#include "level/LevelBasedParams.h"
#include "platform/reflect/Registry.h"

void RegisterLevelTypes(Registry& registry) {
    registry.Component<LevelBasedParams>("LevelBasedParams");
    registry.Component<GamePlayManager>("GamePlayManager");
}

int CheckLevelContent(Engine& /*engine*/) { return 0; }

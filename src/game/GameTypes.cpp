#include "game/GameTypes.h"

#include "core/CoreTypes.h"

void RegisterGameTypes(Registry& registry) {
    RegisterCoreTypes(registry);
}

int CheckGameContent(Engine& engine) {
    int errors = 0;
    errors += CheckCoreContent(engine);
    return errors;
}

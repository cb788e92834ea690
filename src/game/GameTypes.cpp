/*
 * Fans two engine-wide jobs out to the game's eight folders: registering their types in a fixed
 * sequence and adding up their content error counts.
 */
#include "game/GameTypes.h"

#include "core/CoreTypes.h"
#include "crosspromo/CrossPromoTypes.h"
#include "economy/EconomyTypes.h"
#include "level/LevelTypes.h"
#include "minigames/MinigameTypes.h"
#include "player/PlayerTypes.h"
#include "services/ServicesTypes.h"
#include "ui/UiTypes.h"

void RegisterGameTypes(Registry& registry) {
    RegisterCoreTypes(registry);
    RegisterServicesTypes(registry);
    RegisterEconomyTypes(registry);
    RegisterUiTypes(registry);
    RegisterPlayerTypes(registry);
    RegisterLevelTypes(registry);
    RegisterMinigameTypes(registry);
    RegisterCrossPromoTypes(registry);
}

// The sum has no short circuit, so a folder that reports errors doesn't keep the others from being
// checked.
int CheckGameContent(Engine& engine) {
    return CheckCoreContent(engine) + CheckServicesContent(engine) + CheckEconomyContent(engine) +
           CheckUiContent(engine) + CheckPlayerContent(engine) + CheckLevelContent(engine) +
           CheckMinigameContent(engine) + CheckCrossPromoContent(engine);
}

#include "minigames/MinigameTypes.h"

#include "minigames/BallScript.h"
#include "minigames/DanceCompetition.h"
#include "minigames/KarateMatch.h"
#include "minigames/PlayGround.h"
#include "minigames/PurchasingTasks.h"
#include "minigames/SportsContentCheck.h"
#include "minigames/SportsMatch.h"
#include "platform/reflect/Registry.h"

void RegisterMinigameTypes(Registry& registry) {
    registry.Record<PurchasingTasks::PurchasingEntity>("PurchasingTasks.PurchasingEntity");
    registry.Component<PurchasingTasks>("PurchasingTasks");
    // Sports and performance
    registry.Record<DanceCompetition::DanceGoal>("DanceGoal");
    registry.Record<KarateMatch::Announcement>("Announcement");
    registry.Component<SportsMatch>("SportsMatch");
    registry.Component<BallScript>("BallScript");
    registry.Component<DanceCompetition>("DanceCompetition");
    registry.Component<KarateMatch>("KarateMatch");
    registry.Component<PlayGround>("PlayGround");
}

int CheckMinigameContent(Engine& engine) { return CheckSportsContent(engine); }

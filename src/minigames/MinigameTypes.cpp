#include "minigames/MinigameTypes.h"

#include "minigames/Assignment.h"
#include "minigames/CheckAssignment.h"
#include "minigames/MinigameContentCheck.h"
#include "minigames/PhotoCapturing.h"
#include "minigames/PurchasingTasks.h"
#include "minigames/Quiz.h"
#include "minigames/ShoppingListCheck.h"
#include "minigames/SpyDetector.h"
#include "platform/reflect/Registry.h"

void RegisterMinigameTypes(Registry& registry) {
    registry.Record<PurchasingTasks::PurchasingEntity>("PurchasingTasks.PurchasingEntity");
    registry.Component<PurchasingTasks>("PurchasingTasks");
    registry.Record<Quiz::Values>("Quiz.Values");
    registry.Record<Quiz::Question>("Quiz.Question");
    registry.Record<Quiz::Sprites>("Quiz.Sprites");
    registry.Component<Quiz>("Quiz");
    registry.Record<Assignment::AssignmentQuestion>("Assignment.AssignmentQuestion");
    registry.Component<Assignment>("Assignment");
    registry.Record<CheckAssignment::AssignmentQuestion>("CheckAssignment.AssignmentQuestion");
    registry.Component<CheckAssignment>("CheckAssignment");
    registry.Component<PhotoCapturing>("PhotoCapturing");
    registry.Component<SpyDetector>("SpyDetector");
}

int CheckMinigameContent(Engine& engine) {
    return MinigameContentCheck(engine).Run() + ShoppingListCheck(engine).Run();
}

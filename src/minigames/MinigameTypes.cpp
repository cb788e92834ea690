/*
 * Makes the mini-game classes known to the registry and gathers their content checks behind one
 * call. RegisterMinigameTypes pairs each record and component type with the name it is registered
 * under, listing records ahead of the components that use them.
 */
#include "minigames/MinigameTypes.h"

#include "minigames/Assignment.h"
#include "minigames/BallScript.h"
#include "minigames/CheckAssignment.h"
#include "minigames/CustomTaskCheck.h"
#include "minigames/DanceCompetition.h"
#include "minigames/KarateMatch.h"
#include "minigames/MinigameContentCheck.h"
#include "minigames/PhotoCapturing.h"
#include "minigames/PlayGround.h"
#include "minigames/PurchasingTasks.h"
#include "minigames/Quiz.h"
#include "minigames/ShoppingListCheck.h"
#include "minigames/SportsContentCheck.h"
#include "minigames/SportsMatch.h"
#include "minigames/SpyDetector.h"
#include "platform/reflect/Registry.h"

void RegisterMinigameTypes(Registry& registry) {
    registry.Record<PurchasingTasks::PurchasingEntity>("PurchasingTasks.PurchasingEntity");
    registry.Component<PurchasingTasks>("PurchasingTasks");
    registry.Record<Quiz::Values>("Quiz.Values");
    registry.Record<Quiz::Question>("Quiz.Question");
    registry.Record<Quiz::Sprites>("Quiz.Sprites");
    // HasClassroomGame searches resource files for the type names "Quiz", "Assignment" and
    // "CheckAssignment", so renaming one of these components means changing that search too.
    registry.Component<Quiz>("Quiz");
    registry.Record<Assignment::AssignmentQuestion>("Assignment.AssignmentQuestion");
    registry.Component<Assignment>("Assignment");
    registry.Record<CheckAssignment::AssignmentQuestion>("CheckAssignment.AssignmentQuestion");
    registry.Component<CheckAssignment>("CheckAssignment");
    // Sports and performance
    registry.Record<DanceCompetition::DanceGoal>("DanceGoal");
    registry.Record<KarateMatch::Announcement>("Announcement");
    registry.Component<SportsMatch>("SportsMatch");
    registry.Component<BallScript>("BallScript");
    registry.Component<DanceCompetition>("DanceCompetition");
    registry.Component<KarateMatch>("KarateMatch");
    registry.Component<PlayGround>("PlayGround");
    registry.Component<PhotoCapturing>("PhotoCapturing");
    registry.Component<SpyDetector>("SpyDetector");
}

// Returns the sum of the four checks' results. C++ does not fix the order in which the operands of
// + are evaluated, so the order of the checks' messages must not be relied on.
int CheckMinigameContent(Engine& engine) {
    return MinigameContentCheck(engine).Run() + CheckSportsContent(engine) + ShoppingListCheck(engine).Run() +
           CustomTaskCheck(engine).Run();
}

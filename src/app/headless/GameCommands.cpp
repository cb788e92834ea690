/*
 * Gathers the registration functions of the game's subsystems behind one call, each adding its own
 * commands or dump fields to the same runner. The headless run and the audio render both make this
 * call after the engine has started and before the first script line is read, so a script can use
 * any of them from its first line.
 */
#include "app/headless/GameCommands.h"

#include "app/headless/AdCommands.h"
#include "app/headless/AudioCommands.h"
#include "app/headless/AutoplayCommands.h"
#include "app/headless/CrossPromoCommands.h"
#include "app/headless/EconomyCommands.h"
#include "app/headless/HeadlessRunner.h"
#include "app/headless/LevelCommands.h"
#include "app/headless/LevelEntryCommand.h"
#include "app/headless/MarkCommand.h"
#include "app/headless/MenuCommands.h"
#include "app/headless/MinigameCommands.h"
#include "app/headless/PoseCommands.h"
#include "app/headless/PressCommands.h"
#include "app/headless/SliderCommands.h"
#include "app/headless/WardrobeCommands.h"
#include "app/headless/WidgetCommands.h"
#include "app/headless/WorldCommands.h"

// A new subsystem's function has to be called here to reach both kinds of run.
void AddGameCommands(HeadlessRunner& runner) {
    AddMenuCommands(runner);
    AddAdCommands(runner);
    AddLevelCommands(runner);
    AddMinigameCommands(runner);
    AddEconomyCommands(runner);
    AddPressCommands(runner);
    AddWardrobeCommands(runner);
    AddSliderCommands(runner);
    AddCrossPromoCommands(runner);
    AddAutoplayCommands(runner);
    AddWidgetCommands(runner);
    AddLevelEntryCommand(runner);
    AddMarkCommand(runner);
    AddAudioCommands(runner);
    AddWorldCommands(runner);
    AddPoseCommands(runner);
}

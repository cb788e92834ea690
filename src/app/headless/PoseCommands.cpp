/*
 * Puts the list built by GameViewJson::People into the runner's dump.
 */
#include "app/headless/PoseCommands.h"

#include "app/headless/GameViewJson.h"
#include "app/headless/HeadlessRunner.h"

void AddPoseCommands(HeadlessRunner& runner) { runner.AddDumpField("people", GameViewJson::People); }

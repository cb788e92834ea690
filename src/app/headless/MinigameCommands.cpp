/*
 * Puts the record built by GameViewJson::Minigame into the runner's dump.
 */
#include "app/headless/MinigameCommands.h"

#include "app/headless/GameViewJson.h"
#include "app/headless/HeadlessRunner.h"

void AddMinigameCommands(HeadlessRunner& runner) { runner.AddDumpField("minigame", GameViewJson::Minigame); }

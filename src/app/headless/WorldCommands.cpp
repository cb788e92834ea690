/*
 * Registers three dump fields on the runner, each paired with the GameViewJson function that
 * answers it.
 */
#include "app/headless/WorldCommands.h"

#include "app/headless/GameViewJson.h"
#include "app/headless/HeadlessRunner.h"

void AddWorldCommands(HeadlessRunner& runner) {
    runner.AddDumpField("camera", GameViewJson::Camera);
    runner.AddDumpField("radar", GameViewJson::Radar);
    runner.AddDumpField("route", GameViewJson::Route);
}

/*
 * Registers dump fields only, no commands: each name is paired with the GameViewJson function that
 * writes its value.
 */
#include "app/headless/EconomyCommands.h"

#include "app/headless/GameViewJson.h"
#include "app/headless/HeadlessRunner.h"

void AddEconomyCommands(HeadlessRunner& runner) {
    runner.AddDumpField("spin", GameViewJson::Spin);
    runner.AddDumpField("gift", GameViewJson::Gift);
    runner.AddDumpField("coinsStore", GameViewJson::CoinsStore);
    runner.AddDumpField("foodStore", GameViewJson::FoodStore);
}

/*
 * Registers two dump fields by name, each answered by the GameViewJson function passed with it.
 */
#include "app/headless/WardrobeCommands.h"

#include "app/headless/GameViewJson.h"
#include "app/headless/HeadlessRunner.h"

void AddWardrobeCommands(HeadlessRunner& runner) {
    runner.AddDumpField("wardrobe", GameViewJson::Wardrobe);
    runner.AddDumpField("tryPopUp", GameViewJson::TryPopUp);
}

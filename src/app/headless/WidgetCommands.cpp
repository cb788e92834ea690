/*
 * Registers the widget and pad dump fields, with GameViewJson functions producing their values.
 */
#include "app/headless/WidgetCommands.h"

#include "app/headless/GameViewJson.h"
#include "app/headless/HeadlessRunner.h"

void AddWidgetCommands(HeadlessRunner& runner) {
    runner.AddDumpField("widgets", GameViewJson::Widgets);
    runner.AddDumpField("pads", GameViewJson::Pads);
}

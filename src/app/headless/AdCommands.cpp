/*
 * Registers the ads dump field and an ad command that closes the showing advert in the engine's
 * simulation.
 */
#include "app/headless/AdCommands.h"

#include "app/headless/GameViewJson.h"
#include "app/headless/HeadlessRunner.h"
#include "platform/content/FieldCodec.h"
#include "platform/engine/Engine.h"
#include "platform/sim/AdSimulation.h"

void AddAdCommands(HeadlessRunner& runner) {
    runner.AddDumpField("ads", GameViewJson::Ads);
    runner.AddCommand("ad", [](HeadlessRunner& r, const std::string& arguments) {
        if (arguments != "close") return r.Error("ad needs close");
        // A false result means nothing was closed, which the script sees as an error.
        if (!AdSimulation::Of(r.GetEngine()).CloseShowing()) r.Error("ad close: no advert is showing");
    });
}

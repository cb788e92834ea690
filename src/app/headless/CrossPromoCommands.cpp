#include "app/headless/CrossPromoCommands.h"

#include <chrono>
#include <cstdio>
#include <thread>

#include "app/headless/GameViewJson.h"
#include "app/headless/GameViewReader.h"
#include "app/headless/HeadlessRunner.h"
#include "platform/engine/Engine.h"

namespace {
bool Settled(const std::string& state) { return state == "offline" || state == "done" || state == "failed"; }
}  // namespace

void AddCrossPromoCommands(HeadlessRunner& runner) {
    runner.AddDumpField("crossPromo", GameViewJson::CrossPromo);
    runner.AddDumpField("opened", GameViewJson::Opened);
    // Frames, each followed by a millisecond of real time so the downloads can move on, until the
    // handler is offline, done or failed; an error after SECONDS of real time or once no frame can run.
    runner.AddCommand("crosspromo", [](HeadlessRunner& r, const std::string& arguments) {
        double seconds = 0;
        if (std::sscanf(arguments.c_str(), "wait %lf", &seconds) != 1 || seconds <= 0)
            return r.Error("crosspromo needs wait SECONDS");
        auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (!Settled(GameViewReader::CrossPromo(r.GetEngine()).state)) {
            // With no frame left to run (quit, or a spent budget) the downloads cannot move on.
            if (std::chrono::steady_clock::now() >= deadline || !r.CanRunFrames())
                return r.Error("crosspromo wait: the downloads did not end within " + arguments.substr(5) + " s");
            r.RunFrames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    });
}

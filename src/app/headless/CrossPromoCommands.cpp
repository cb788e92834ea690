#include "app/headless/CrossPromoCommands.h"

#include <chrono>
#include <cstdio>
#include <thread>

#include "app/headless/HeadlessRunner.h"
#include "crosspromo/CPHandler.h"
#include "crosspromo/CP_Interstitial.h"
#include "crosspromo/CP_Single.h"
#include "platform/content/FieldCodec.h"
#include "platform/engine/Engine.h"
#include "platform/scene/SceneManager.h"

namespace {

using ordered_json = nlohmann::ordered_json;

bool Settled(CPHandler::State state) {
    return state == CPHandler::State::Offline || state == CPHandler::State::Done || state == CPHandler::State::Failed;
}

ordered_json CrossPromo(Engine& engine) {
    ordered_json dump;
    CPHandler* handler = CPHandler::Instance;
    dump["state"] = CPHandler::StateName(handler ? handler->GetState() : CPHandler::State::Idle);
    ordered_json entries = ordered_json::array();
    if (handler) {
        for (const CPDownloadData& entry : handler->cpDownloadedData) {
            entries.push_back({{"gameName", entry.gameName},
                               {"bundleID", entry.bundleID},
                               {"large", static_cast<bool>(entry.largeCP)},
                               {"small", static_cast<bool>(entry.smallCP)},
                               {"priority", entry.priority}});
        }
    }
    dump["entries"] = entries;
    dump["interstitial"] = nullptr;
    ordered_json tiles = ordered_json::array();
    engine.Scenes().ForEachNode([&](SceneNode& node) {
        if (!node.ActiveInHierarchy()) return;
        if (auto* panel = node.GetComponent<CP_Interstitial>(); panel && panel->IsActiveAndEnabled()) {
            dump["interstitial"] = {{"bundleID", panel->bundleID}, {"online", panel->_cpDownloadData.has_value()}};
        }
        if (auto* tile = node.GetComponent<CP_Single>(); tile && tile->IsActiveAndEnabled()) tiles.push_back(tile->_bundleID);
    });
    dump["tiles"] = tiles;
    return dump;
}

}  // namespace

void AddCrossPromoCommands(HeadlessRunner& runner) {
    runner.AddDumpField("crossPromo", CrossPromo);
    runner.AddDumpField("opened", [](Engine& engine) {
        ordered_json opened = ordered_json::array();
        for (const std::string& url : engine.App().OpenedUrls()) opened.push_back(url);
        return opened;
    });
    // Frames, each followed by a millisecond of real time so the downloads can move on, until the
    // handler is offline, done or failed; an error after SECONDS of real time or once no frame can run.
    runner.AddCommand("crosspromo", [](HeadlessRunner& r, const std::string& arguments) {
        double seconds = 0;
        if (std::sscanf(arguments.c_str(), "wait %lf", &seconds) != 1 || seconds <= 0)
            return r.Error("crosspromo needs wait SECONDS");
        auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (!(CPHandler::Instance && Settled(CPHandler::Instance->GetState()))) {
            // With no frame left to run (quit, or a spent budget) the downloads cannot move on.
            if (std::chrono::steady_clock::now() >= deadline || !r.CanRunFrames())
                return r.Error("crosspromo wait: the downloads did not end within " + arguments.substr(5) + " s");
            r.RunFrames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    });
}

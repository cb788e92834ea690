// The simulated ad networks' settings file, as `--ads FILE` reads it, and every unit it names.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "platform/content/JsonReader.h"
#include "platform/base/Log.h"
#include "platform/sim/AdSimSettings.h"
#include "platform/sim/AdSimulation.h"
#include "support/FuzzEngine.h"
#include "support/FuzzScratch.h"

// The bytes take two routes: through a file into the simulation of an engine kept across inputs,
// then parsed directly so that each listed unit can be looked up.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static std::unique_ptr<Engine> engine = FuzzEngine::Make(FuzzScratch::Folder() / "no-content");
    std::filesystem::path file = FuzzScratch::Write("ads.json", data, size);
    AdSimulation::Of(*engine).ConfigureFromFile(file.string());

    std::string error;
    auto json = JsonReader::Parse(std::string(reinterpret_cast<const char*>(data), size), error);
    // Bytes that are not JSON stop here, after the file route has already met them.
    if (!json) return 0;
    Log log;
    AdSimSettings settings = AdSimSettings::Parse(*json, log);
    for (const char* network : {AdSimulation::MainNetworkName, AdSimulation::SecondNetworkName}) {
        const nlohmann::json& units = settings.NetworkSettings(network).units;
        // Asked for whatever the file lists, so a network with no units still gets one lookup.
        settings.UnitSettings(network, "*");
        for (auto& [id, unit] : units.items()) settings.UnitSettings(network, id);
    }
    return 0;
}

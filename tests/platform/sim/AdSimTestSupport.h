/*
 * Gives ad tests one object that owns a TestEngine and reaches both simulated networks through it.
 * The constructor writes the scene files, starts the engine and then applies the JSON settings.
 * Tests advance time through the public engine member.
 */
#pragma once
// A started engine with an empty scene and its ad simulation, configured per test.
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/sdk/MainAdNetwork.h"
#include "platform/sim/AdSimulation.h"
#include "platform/sim/SimSecondAdNetwork.h"
#include "support/TestEngine.h"

class AdSimEngine {
public:
    explicit AdSimEngine(const std::string& simulation = "{}", uint64_t seed = 1)
        : engine(Options(seed)) {
        engine.WriteSceneTable({"Empty"});
        engine.WriteContent("scenes/Empty.json", R"({"nodes": []})");
        engine.Start();
        Sim().Configure(nlohmann::json::parse(simulation));
    }

    AdSimulation& Sim() { return AdSimulation::Of(*engine); }
    MainAdNetwork& Main() { return Sim().MainNetwork(); }
    SecondAdNetwork& Second() { return Sim().SecondNetwork(); }
    bool Paused() { return engine->App().IsPaused(); }
    // Initialises the second network and waits for it.
    void InitSecond() {
        Second().SetSdkKey("key");
        Second().InitializeSdk();
        // One second must cover the configured initDelay; a test with a longer delay has to wait
        // further itself.
        engine.Seconds(1.0);
    }

    TestEngine engine;

private:
    // Static because it runs in the initialiser list, before the engine member exists.
    static TestEngine::Options Options(uint64_t seed) {
        TestEngine::Options options;
        options.gameTypes = false;
        options.seed = seed;
        return options;
    }
};

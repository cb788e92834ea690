#pragma once
// Chooses our stand-ins for every SDK: the two simulated ad networks, analytics written as JSON
// lines and notifications kept in a file, all in the engine's data folder, and an opener of
// addresses that only logs them. The front-ends call it
// when they build the engine; a test may then replace any one of them with a fake.
struct EngineConfig;

class SimulatedSdks {
public:
    static void Choose(EngineConfig& config);
};

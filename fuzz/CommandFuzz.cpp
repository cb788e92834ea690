// The headless runner's script: each line a command, run on a started game with a few frames at most
// per input, so every command's parsing and effect is reached without long waits.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <ostream>
#include <sstream>
#include <string>

#include "app/headless/GameCommands.h"
#include "app/headless/HeadlessRunner.h"
#include "support/FuzzEngine.h"

namespace {
constexpr long FramesPerInput = 4;
// A fresh game now and then keeps the state from drifting far from what a script meets.
constexpr int InputsPerGame = 2000;

class NullBuffer : public std::streambuf {
protected:
    int overflow(int c) override { return c; }
};
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static std::unique_ptr<Engine> engine;
    static int inputs = 0;
    if (!engine || engine->App().QuitRequested() || ++inputs % InputsPerGame == 0) {
        engine.reset();
        engine = FuzzEngine::StartGame();
        if (!engine) __builtin_trap();
    }
    static NullBuffer buffer;
    std::ostream out(&buffer);
    HeadlessRunner runner(*engine, out);
    AddGameCommands(runner);
    runner.SetFrameBudget(FramesPerInput);
    std::istringstream script(std::string(reinterpret_cast<const char*>(data), size));
    std::string line;
    while (!runner.QuitRequested() && std::getline(script, line)) runner.Execute(line);
    return 0;
}

// The headless runner's script: each line a command, run on a started game with a few frames an input
// and a dump on one input in eight, so every command's parsing and effect is reached without long waits.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <ostream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "app/headless/GameCommands.h"
#include "app/headless/HeadlessRunner.h"
#include "support/FuzzEngine.h"

namespace {
constexpr long FramesPerInput = 4;
// A dump walks the whole scene once per field and costs more than the rest of an input together;
// the game's state carries over between inputs, so one dump on one input in eight still meets them all.
constexpr int InputsPerDump = 8;
// A fresh game now and then keeps the state from drifting far from what a script meets.
constexpr int InputsPerGame = 2000;

class NullBuffer : public std::streambuf {
protected:
    int overflow(int c) override { return c; }
};
}  // namespace

// The game's state carries over between inputs, so their mallocs and frees seldom match, and libFuzzer
// would scan the whole heap after each of them for its first thousand. LeakSanitizer still checks at
// exit; a -detect_leaks given on the command line wins.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    for (int i = 1; i < *argc; ++i) {
        if (std::string_view((*argv)[i]).starts_with("-detect_leaks=")) return 0;
    }
    static std::vector<char*> args(*argv, *argv + *argc);
    static char noLeakScans[] = "-detect_leaks=0";
    args.push_back(noLeakScans);
    *argc = static_cast<int>(args.size());
    args.push_back(nullptr);
    *argv = args.data();
    return 0;
}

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
    const HeadlessRunner::Command* dump = runner.FindCommand("dump");
    if (!dump) __builtin_trap();
    static int dumpTurn = 0;
    bool dumpDue = ++dumpTurn % InputsPerDump == 0;
    runner.AddCommand("dump", [fullDump = *dump, &dumpDue](HeadlessRunner& r, const std::string& arguments) {
        if (dumpDue) fullDump(r, arguments);
        dumpDue = false;
    });
    std::istringstream script(std::string(reinterpret_cast<const char*>(data), size));
    std::string line;
    while (!runner.QuitRequested() && std::getline(script, line)) runner.Execute(line);
    return 0;
}

// Peak memory of the headless game with a large cross-promotion feed (16 games, two 2048 x 2048
// pictures each, served over loopback) against an offline start, both run to the main menu with the
// feed settled. Goal: the feed costs at most 64 MB of peak resident memory above the offline start.
#include <benchmark/benchmark.h>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "support/ImageFixtures.h"
#include "support/LoopbackServer.h"

namespace fs = std::filesystem;

namespace {

constexpr int Games = 16;
// At four bytes a pixel one decoded picture takes 2048 x 2048 x 4 = 16 MiB, so holding all 32
// pictures of the feed decoded would take 512 MiB, eight times the goal.
constexpr int Side = 2048;

// Runs the game on the script and returns its peak resident memory in MB (0 when it failed).
double PeakMegabytes(const std::vector<std::string>& settings) {
    // The process id keeps two benchmark processes apart. Both runs of one process share this
    // path, so the folder is removed before and after each run; otherwise the second run would
    // start on what the first one saved.
    fs::path data = fs::temp_directory_path() / ("recess-cp-memory-" + std::to_string(::getpid()));
    fs::remove_all(data);
    std::vector<std::string> args = {RECESS_BENCH_BINARY, "--headless", "--data", data.string(), "--seed", "1"};
    for (const std::string& setting : settings) args.insert(args.end(), {"--setting", setting});
    int input[2];
    if (pipe(input) != 0) return 0;
    pid_t child = fork();
    if (child == 0) {
        dup2(input[0], 0);
        // While the child holds its own copy of the write end, its standard input can never reach
        // end of file.
        close(input[1]);
        std::freopen("/dev/null", "w", stdout);
        std::freopen("/dev/null", "w", stderr);
        std::vector<char*> argv;
        for (std::string& arg : args) argv.push_back(arg.data());
        argv.push_back(nullptr);
        execv(argv[0], argv.data());
        // Reached only if execv fails. The 127 makes the parent return 0, and _exit skips the exit
        // handlers and stdio buffers copied from the parent.
        _exit(127);
    }
    close(input[0]);
    const std::string script = "wait 1\ncrosspromo wait 120\nwait 4\nquit\n";
    // The script is far smaller than a pipe's buffer, so this write does not wait for the child to
    // read.
    ssize_t written = write(input[1], script.data(), script.size());
    close(input[1]);
    int status = 0;
    rusage usage{};
    // wait4 reports the usage of this one child, whereas RUSAGE_CHILDREN would give the largest of
    // all children waited for so far and blur the two runs.
    wait4(child, &status, 0, &usage);
    fs::remove_all(data);
    if (written != static_cast<ssize_t>(script.size()) || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return 0;
    return static_cast<double>(usage.ru_maxrss) / 1024.0;  // kilobytes
}

}  // namespace

static void BM_CrossPromoFeedPeakMemory(benchmark::State& state) {
    LoopbackServer server;
    const std::string picture = ImageFixtures::Png(Side, Side);
    nlohmann::json list = nlohmann::json::array();
    for (int i = 0; i < Games; ++i) {
        std::string base = "/" + std::to_string(i);
        server.Serve(base + "/large.png", picture, "image/png");
        server.Serve(base + "/small.png", picture, "image/png");
        list.push_back({{"gameName", "Game " + std::to_string(i)}, {"bundleID", "com.recess.bench" + std::to_string(i)},
                        {"largeCpLink", server.Url(base + "/large.png")}, {"smallCpLink", server.Url(base + "/small.png")}});
    }
    server.Serve("/cp.json", nlohmann::json{{"cp", list}}.dump());
    server.Serve("/online", "ok", "text/plain");
    // Nothing listens on this port, so the connection check fails and the game starts offline.
    const std::string closed = "http://127.0.0.1:" + std::to_string(LoopbackServer::ClosedPort()) + "/online";
    const std::vector<std::string> offline = {"links.connectionCheck=" + closed};
    const std::vector<std::string> online = {"links.connectionCheck=" + server.Url("/online"),
                                             "links.crossPromotionFeed=" + server.Url("/cp.json")};
    double offlineMb = 0, onlineMb = 0;
    for (auto _ : state) {
        offlineMb = PeakMegabytes(offline);
        onlineMb = PeakMegabytes(online);
    }
    // Path 15 is the last game (Games - 1), so the literal has to change together with Games.
    if (offlineMb == 0 || onlineMb == 0 || server.HitCount("/15/small.png") == 0) {
        state.SkipWithError("a run failed or the feed was not downloaded");
        return;
    }
    state.counters["offlineMB"] = offlineMb;
    state.counters["feedMB"] = onlineMb;
    state.counters["aboveMB"] = onlineMb - offlineMb;
    // Computed from the encoded size of the one shared picture, not measured on the connection.
    state.counters["wireMB"] = static_cast<double>(picture.size()) * 2 * Games / (1024.0 * 1024.0);
}
// Each iteration launches the whole game twice, and only the last iteration's figures would be
// reported.
BENCHMARK(BM_CrossPromoFeedPeakMemory)->Unit(benchmark::kSecond)->Iterations(1);

// Kills the headless game at random moments while its script writes and dumps saved values: every
// value a dump showed must still be in the store afterwards, and SQLite's own check must pass.
// Each game is a fork of this test running the headless runner (the binary's own code path) on a
// one-scene content folder, so that 200 starts take seconds.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <random>
#include <string>

#include <nlohmann/json.hpp>

#include "app/headless/CommandLine.h"
#include "support/TestEngine.h"

namespace fs = std::filesystem;
using Steady = std::chrono::steady_clock;

namespace {

constexpr int Kills = 200;
constexpr int WritesPerRun = 1000;

struct Child {
    pid_t pid = -1;
    int input = -1;
    int output = -1;
};

Child Spawn(const fs::path& data, const fs::path& content) {
    int toChild[2];
    int fromChild[2];
    if (pipe(toChild) != 0 || pipe(fromChild) != 0) return {};
    pid_t pid = fork();
    if (pid == 0) {
        dup2(toChild[0], STDIN_FILENO);
        dup2(fromChild[1], STDOUT_FILENO);
        int null = open("/dev/null", O_WRONLY);
        dup2(null, STDERR_FILENO);
        for (int fd : {toChild[0], toChild[1], fromChild[0], fromChild[1], null}) close(fd);
        LaunchOptions options;
        options.headless = true;
        options.data = data;
        options.content = content;
        options.ads = "none";
        options.seed = 1;
        options.seedGiven = true;
        _exit(RunHeadless(options, std::cin));
    }
    close(toChild[0]);
    close(fromChild[1]);
    return {pid, toChild[1], fromChild[0]};
}

// The last value of `key` that a complete dump line in `text` showed; consumed lines are removed.
void TakeAcknowledged(std::string& text, const std::string& key, int& acknowledged, int& dumps) {
    size_t end;
    while ((end = text.find('\n')) != std::string::npos) {
        std::string line = text.substr(0, end);
        text.erase(0, end + 1);
        auto dump = nlohmann::json::parse(line, nullptr, false);
        if (dump.is_discarded() || !dump.contains("prefs")) continue;
        ++dumps;
        auto value = dump["prefs"].find(key);
        if (value != dump["prefs"].end() && value->is_number_integer()) acknowledged = value->get<int>();
    }
}

TEST(CrashSafetyScenarioTest, EveryAcknowledgedValueSurvivesRandomKills) {
    fs::path data = TestEngine::MakeTempFolder("recess-kills");
    fs::path content = TestEngine::MakeTempFolder("recess-kills-content");
    fs::create_directories(content / "settings");
    fs::create_directories(content / "scenes");
    std::ofstream(content / "settings" / "game.json") << R"({"scenes": ["Empty"]})";
    std::ofstream(content / "scenes" / "Empty.json") << R"({"nodes": [{"name": "Nothing"}]})";
    std::mt19937 random(20261224);
    std::map<std::string, int> acknowledged;
    signal(SIGPIPE, SIG_IGN);

    for (int round = 0; round < Kills; ++round) {
        const std::string key = "kill" + std::to_string(round);
        std::string script;
        for (int n = 1; n <= WritesPerRun; ++n) script += "pref " + key + " int " + std::to_string(n) + "\ndump\n";
        Child child = Spawn(data, content);
        ASSERT_GT(child.pid, 0);
        // Half the kills come at a moment in time (start-up, opening the store, mid-write), half after
        // a number of acknowledged writes.
        const bool byTime = round % 2 == 0;
        const auto deadline = Steady::now() + std::chrono::microseconds(std::uniform_int_distribution<int>(0, 80000)(random));
        const int afterDumps = std::uniform_int_distribution<int>(1, 12)(random);
        size_t written = 0;
        std::string pending;
        int last = 0;
        int dumps = 0;
        fcntl(child.input, F_SETFL, O_NONBLOCK);
        while (byTime ? Steady::now() < deadline : dumps < afterDumps) {
            if (written < script.size()) {
                ssize_t n = write(child.input, script.data() + written, script.size() - written);
                if (n > 0) written += static_cast<size_t>(n);
            }
            pollfd readable{child.output, POLLIN, 0};
            if (poll(&readable, 1, 1) > 0) {
                char buffer[65536];
                ssize_t n = read(child.output, buffer, sizeof buffer);
                if (n <= 0) break;  // the game ended by itself
                pending.append(buffer, static_cast<size_t>(n));
                TakeAcknowledged(pending, key, last, dumps);
            }
        }
        kill(child.pid, SIGKILL);
        int status = 0;
        ASSERT_EQ(waitpid(child.pid, &status, 0), child.pid);
        // What reached the pipe before the kill was acknowledged too.
        char buffer[65536];
        ssize_t n;
        while ((n = read(child.output, buffer, sizeof buffer)) > 0) pending.append(buffer, static_cast<size_t>(n));
        TakeAcknowledged(pending, key, last, dumps);
        close(child.input);
        close(child.output);
        ASSERT_TRUE(WIFSIGNALED(status)) << "round " << round << ": the game ended by itself, status " << status;
        if (last > 0) acknowledged[key] = last;
    }

    ASSERT_GT(acknowledged.size(), Kills / 4u) << "too few runs got as far as a dump to test anything";
    for (const auto& entry : fs::directory_iterator(data)) {
        EXPECT_FALSE(entry.path().filename().string().starts_with("prefs.db.corrupt-")) << entry.path();
    }
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open_v2((data / "prefs.db").c_str(), &db, SQLITE_OPEN_READWRITE, nullptr), SQLITE_OK);
    sqlite3_stmt* check = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &check, nullptr), SQLITE_OK);
    ASSERT_EQ(sqlite3_step(check), SQLITE_ROW);
    EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(check, 0)), "ok");
    sqlite3_finalize(check);
    sqlite3_stmt* query = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(db, "SELECT value FROM prefs WHERE key = ?1", -1, &query, nullptr), SQLITE_OK);
    for (const auto& [key, value] : acknowledged) {
        sqlite3_bind_text(query, 1, key.c_str(), -1, SQLITE_TRANSIENT);
        ASSERT_EQ(sqlite3_step(query), SQLITE_ROW) << key << " was acknowledged as " << value << " but is gone";
        // A write the dump had not shown yet may have landed too, never an older one.
        EXPECT_GE(sqlite3_column_int(query, 0), value) << key;
        sqlite3_reset(query);
    }
    sqlite3_finalize(query);
    sqlite3_close(db);
    std::error_code ec;
    fs::remove_all(data, ec);
    fs::remove_all(content, ec);
}

}  // namespace

/*
 * Runs the built game as a separate process and checks its first launch and its command line. The
 * first test plays a short script through HeadlessRun and reads the dump marked "menu". The other
 * goes through RunWith, which starts the binary in a shell and returns its exit status and
 * standard output in a Launch.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <regex>
#include <string>
#include <sys/wait.h>

#include <nlohmann/json.hpp>

#include "support/HeadlessRun.h"

TEST(Boot, FirstStartReachesTheMenuWithOnlyTheStartUpWrites) {
    HeadlessRun run = HeadlessRun::Script("wait 3.5\nmark menu\ndump\n", "--ads none");
    EXPECT_EQ(run.status, 0) << run.errors;
    const auto& dump = run.At("menu");
    EXPECT_EQ(dump["scene"], "MainMenu");
    EXPECT_EQ(dump["sceneIndex"], 1);
    nlohmann::json expected = {{"NotificationCount", 1}, {"SceneChangerTask", 0}, {"currentPlayerNo0", 1}, {"playerHairNo0", 1}};
    // Compares the whole object, so one extra saved key fails as surely as a missing or changed
    // one.
    EXPECT_EQ(dump["prefs"], expected);
}

namespace {
struct Launch {
    int status = -1;
    std::string output;
};

// The binary with these arguments; standard output only.
Launch RunWith(const std::string& arguments) {
    Launch launch;
    // Standard error is dropped here, so an empty output means the message did not go to standard
    // output.
    std::string command = "'" RECESS_BINARY "' " + arguments + " 2>/dev/null";
    if (FILE* pipe = popen(command.c_str(), "r")) {
        char buffer[4096];
        while (size_t read = fread(buffer, 1, sizeof buffer, pipe)) launch.output.append(buffer, read);
        int code = pclose(pipe);
        // The raw wait status must be decoded first; an end by signal gives -1, the same as a
        // failed popen.
        launch.status = WIFEXITED(code) ? WEXITSTATUS(code) : -1;
    }
    return launch;
}
}  // namespace

TEST(Boot, HelpAndVersionAnswerOnStandardOutputAndAUsageErrorExitsWithTwo) {
    for (const char* help : {"--help", "-h"}) {
        Launch launch = RunWith(help);
        EXPECT_EQ(launch.status, 0) << help;
        EXPECT_EQ(launch.output.rfind("usage: recess", 0), 0u) << launch.output;
    }
    Launch version = RunWith("--version");
    EXPECT_EQ(version.status, 0);
    EXPECT_TRUE(std::regex_match(version.output, std::regex("recess [0-9]+\\.[0-9]+(\\.[0-9]+)?\n"))) << version.output;
    Launch wrong = RunWith("--no-such-option");
    EXPECT_EQ(wrong.status, 2);
    EXPECT_EQ(wrong.output, "") << "the usage of a mistake goes to standard error";
}

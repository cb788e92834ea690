// The saved store's own error lines reach standard error as well as recess.log, and the game plays on.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "support/HeadlessRun.h"
#include "support/TestEngine.h"

namespace fs = std::filesystem;

namespace {

// Counts matching lines, not matches: a line holding the part twice still adds one, and empty text
// gives 0.
int CountLines(const std::string& text, const std::string& part) {
    int count = 0;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) count += line.find(part) != std::string::npos;
    return count;
}

std::string ReadText(const fs::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(DamagedStoreScenarioTest, UnreadableStoreIsReportedOnStandardErrorAndInTheLog) {
    fs::path data = TestEngine::MakeTempFolder("recess-bad-store");
    // The temporary stream closes at the end of this statement, so all 5000 bytes are on disk
    // before the game starts.
    std::ofstream(data / "prefs.db", std::ios::binary) << std::string(5000, '\x5a');
    HeadlessRun run = HeadlessRun::Script("wait 4\nmark menu\ndump\n", "--ads none --data '" + data.string() + "'");
    EXPECT_EQ(run.status, 0) << run.errors;
    EXPECT_EQ(CountLines(run.errors, "error: PrefsStore: "), 1) << run.errors;
    EXPECT_EQ(CountLines(run.errors, "moved it aside"), 1) << run.errors;
    // The log lives inside the data folder, so it has to be read before the folder is removed. The
    // checks use EXPECT, which carries on after a failure and so still reaches that removal.
    EXPECT_EQ(CountLines(ReadText(data / "recess.log"), "error: PrefsStore: "), 1);
    EXPECT_EQ(run.At("menu")["scene"], "MainMenu");
    fs::remove_all(data);
}

TEST(DamagedStoreScenarioTest, DataFolderThatCannotBeWrittenPlaysOnInMemory) {
    fs::path folder = TestEngine::MakeTempFolder("recess-no-data");
    // A regular file stands where a parent folder is needed, so creating anything beneath it fails
    // whatever the user's permissions, even for an administrator.
    std::ofstream(folder / "plainFile") << "not a folder";
    fs::path data = folder / "plainFile" / "recess";
    HeadlessRun run = HeadlessRun::Script("wait 4\npref Coins int 77\nmark menu\ndump\n", "--ads none --data '" + data.string() + "'");
    EXPECT_EQ(run.status, 0) << run.errors;
    EXPECT_EQ(CountLines(run.errors, "error: PrefsStore: "), 1) << run.errors;
    EXPECT_EQ(CountLines(run.errors, "in memory only"), 1) << run.errors;
    EXPECT_EQ(run.At("menu")["scene"], "MainMenu");
    // With nowhere to save, the 77 set by the script can reach the dump only from memory.
    EXPECT_EQ(run.At("menu")["prefs"]["Coins"], 77);
    fs::remove_all(folder);
}

}  // namespace

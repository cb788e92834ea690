#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

#include "support/TestEngine.h"

namespace {

// Runs the game binary headless on a fresh data folder and returns what it printed.
std::string RunHeadless(const std::filesystem::path& data, const std::string& input, int& status) {
    std::string command = "printf '" + input + "' | '" RECESS_BINARY "' --headless --data '" + data.string() +
                          "' 2>/dev/null";
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return {};
    std::string output;
    std::array<char, 4096> buffer;
    while (size_t read = fread(buffer.data(), 1, buffer.size(), pipe)) output.append(buffer.data(), read);
    status = pclose(pipe);
    return output;
}

TEST(Boot, FirstStartReachesTheMenuWithOnlyTheStartUpWrites) {
    auto data = TestEngine::MakeTempFolder("recess-boot");
    int status = -1;
    std::string output = RunHeadless(data, "wait 3.5\\ndump\\n", status);
    std::filesystem::remove_all(data);
    EXPECT_EQ(status, 0);

    auto dump = nlohmann::json::parse(output, nullptr, false);
    ASSERT_FALSE(dump.is_discarded()) << output;
    EXPECT_EQ(dump["scene"], "MainMenu");
    EXPECT_EQ(dump["sceneIndex"], 1);
    nlohmann::json expected = {{"NotificationCount", 1}, {"SceneChangerTask", 0}, {"currentPlayerNo0", 1}, {"playerHairNo0", 1}};
    EXPECT_EQ(dump["prefs"], expected);
}

}  // namespace

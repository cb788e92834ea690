#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "support/TestEngine.h"

namespace {

// Runs the game binary headless with the bundled ad settings on a fresh data folder; one dump per line.
std::vector<nlohmann::json> RunScript(const std::string& script, int& status) {
    auto data = TestEngine::MakeTempFolder("recess-ads");
    auto scriptFile = data / "script.txt";
    {
        std::FILE* file = std::fopen(scriptFile.c_str(), "w");
        std::fputs(script.c_str(), file);
        std::fclose(file);
    }
    std::string command = "'" RECESS_BINARY "' --headless --data '" + data.string() + "' --script '" +
                          scriptFile.string() + "' 2>/dev/null";
    FILE* pipe = popen(command.c_str(), "r");
    std::string output;
    if (pipe) {
        std::array<char, 4096> buffer;
        while (size_t read = fread(buffer.data(), 1, buffer.size(), pipe)) output.append(buffer.data(), read);
        status = pclose(pipe);
    }
    std::filesystem::remove_all(data);
    std::vector<nlohmann::json> dumps;
    std::istringstream lines(output);
    for (std::string line; std::getline(lines, line);) {
        auto dump = nlohmann::json::parse(line, nullptr, false);
        if (!dump.is_discarded() && dump.contains("ads")) dumps.push_back(dump["ads"]);
    }
    return dumps;
}

nlohmann::json Showing(const char* format) { return {{"network", "admob"}, {"format", format}}; }

TEST(AdScenario, AppOpenAtSixSecondsThenSwallowedOnceAfterAnInterstitial) {
    int status = -1;
    auto dumps = RunScript(
        "wait 5.9\ndump\n"
        "wait 0.2\ndump\n"
        "ad close\nframes 3\ndump\n"
        "wait 2\ncall @AdsCaller ShowInterstitialAd admobMax\nframes 3\ndump\n"
        // the interstitial's own return to the foreground shows nothing
        "ad close\nframes 3\ndump\n"
        "background\nforeground\nframes 3\ndump\n",
        status);
    EXPECT_EQ(status, 0);
    ASSERT_EQ(dumps.size(), 6u);
    EXPECT_TRUE(dumps[0]["showing"].is_null());
    EXPECT_EQ(dumps[1]["showing"], Showing("appOpen"));
    EXPECT_TRUE(dumps[2]["showing"].is_null());
    EXPECT_EQ(dumps[3]["showing"], Showing("interstitial"));
    EXPECT_EQ(dumps[3]["isInterstialAdPresent"], true);
    EXPECT_TRUE(dumps[4]["showing"].is_null());
    EXPECT_EQ(dumps[4]["isInterstialAdPresent"], false);
    EXPECT_EQ(dumps[5]["showing"], Showing("appOpen"));
    EXPECT_EQ(dumps[5]["banner"], false);
    EXPECT_EQ(dumps[5]["rectBanner"], false);
}

}  // namespace

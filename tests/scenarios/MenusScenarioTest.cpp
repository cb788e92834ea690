/*
 * Feeds scripts to the headless program through a shell and follows the player through the menus,
 * from the main menu to the first level. The program prints its state as lines of JSON, and the
 * tests check menus, heading, buttons and saved values in the order in which the script asked for
 * them. Each run gets a new data folder, so it starts without saved progress unless the setup text
 * adds some.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "support/TestEngine.h"

namespace {

// Runs the setup text and then the script in one game and returns its dumps in order. The setup is
// used as a printf format inside single quotes, so it must hold no quote or percent sign, and a
// line end is written as backslash n. The status is left as it was if the pipe cannot be opened,
// which is why callers start it at -1.
std::vector<nlohmann::json> RunScript(const std::filesystem::path& script, const std::string& setup, int& status) {
    auto data = TestEngine::MakeTempFolder("recess-menus");
    std::string command = "{ printf '" + setup + "'; cat '" + script.string() + "'; } | '" RECESS_BINARY
                          "' --headless --data '" + data.string() + "' 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    std::string output;
    if (pipe) {
        std::array<char, 4096> buffer;
        while (size_t read = fread(buffer.data(), 1, buffer.size(), pipe)) output.append(buffer.data(), read);
        // This is the raw wait status of the pipeline, whose last command is the game. Zero means
        // that it exited normally with code 0.
        status = pclose(pipe);
    }
    std::filesystem::remove_all(data);
    std::vector<nlohmann::json> dumps;
    std::istringstream lines(output);
    for (std::string line; std::getline(lines, line);) {
        // Standard error is mixed into the output, so only lines that start with a brace are tried
        // as dumps.
        if (line.empty() || line.front() != '{') continue;
        // With exceptions turned off, broken JSON comes back as a discarded value and is skipped.
        // A dump lost this way shows up in the callers' count checks.
        auto dump = nlohmann::json::parse(line, nullptr, false);
        if (!dump.is_discarded()) dumps.push_back(dump);
    }
    return dumps;
}

std::filesystem::path MenusScript() { return std::filesystem::path(RECESS_TEST_CONTENT) / "../tests/scenarios/menus.script"; }

// Names all four buttons, so a comparison also fails if the dump gains or loses one.
nlohmann::json Buttons(bool exit, bool back, bool pause, bool settings) {
    return {{"exit", exit}, {"back", back}, {"pause", pause}, {"settings", settings}};
}

TEST(MenusScenario, FreshStartWalksFromTheMainMenuIntoLevelOne) {
    int status = -1;
    auto dumps = RunScript(MenusScript(), "", status);
    EXPECT_EQ(status, 0);
    ASSERT_EQ(dumps.size(), 7u);

    const auto& main = dumps[0];
    EXPECT_EQ(main["scene"], "MainMenu");
    EXPECT_EQ(main["menus"], nlohmann::json::array({"MainMenu"}));
    EXPECT_EQ(main["heading"], "Main Menu");
    EXPECT_EQ(main["specialMenus"], nlohmann::json::array({"CoinsBar"}));
    EXPECT_EQ(main["buttons"], Buttons(true, false, false, true));
    // The label is compared with the coins in the same dump, so the test does not depend on the
    // starting amount.
    EXPECT_EQ(main["coinsLabel"], std::to_string(main["coins"].get<int>()));

    EXPECT_EQ(dumps[1]["subMenus"], nlohmann::json::array({"ModeLocked"}));
    // Clicking the locked chapter may only show the notice. If it also stored a mode, the key
    // would already exist here, before the open chapter sets it to 0 in the next dump.
    EXPECT_FALSE(dumps[1]["prefs"].contains("currentMode"));

    EXPECT_EQ(dumps[2]["menus"], nlohmann::json::array({"CharacterSelection"}));
    EXPECT_EQ(dumps[2]["subMenus"], nlohmann::json::array());
    EXPECT_EQ(dumps[2]["heading"], "Character Selection");
    EXPECT_EQ(dumps[2]["buttons"], Buttons(false, true, false, true));
    EXPECT_EQ(dumps[2]["prefs"]["currentMode"], 0);

    EXPECT_EQ(dumps[3]["menus"], nlohmann::json::array({"LevelSelection"}));
    EXPECT_EQ(dumps[3]["heading"], "Level Selection");

    const auto& loading = dumps[4];
    EXPECT_EQ(loading["menus"], nlohmann::json::array({"Loading"}));
    // The loading screen has neither a heading nor the coins bar, and the chosen level is already
    // stored as 0.
    EXPECT_EQ(loading["heading"], nullptr);
    EXPECT_EQ(loading["specialMenus"], nlohmann::json::array());
    EXPECT_EQ(loading["prefs"]["currentLevel"], 0);

    // The old scene is still active in this dump, while the next one is taken after the change to
    // the class room.
    EXPECT_EQ(dumps[5]["scene"], "MainMenu");
    EXPECT_EQ(dumps[6]["scene"], "ClassRoom");
    EXPECT_EQ(dumps[6]["prefs"]["currentMode"], 0);
    EXPECT_EQ(dumps[6]["prefs"]["currentLevel"], 0);
}

TEST(MenusScenario, TenUnlockedLevelsOpenTheSecondChapterWithAnAnnouncement) {
    auto folder = TestEngine::MakeTempFolder("recess-unlock-script");
    auto script = folder / "unlock.script";
    {
        std::ofstream out(script);
        // The menu appears at 2 s; the mode check runs 0.7 s later.
        out << "wait 2.6\ndump\nwait 0.2\ndump\nclick Close\nclick Chapter 2\ndump\n";
    }
    int status = -1;
    // The doubled backslash reaches printf as a line end, so the preference is set before the
    // script's first wait begins.
    auto dumps = RunScript(script, "pref mode0_UnlockLevel int 10\\n", status);
    std::filesystem::remove_all(folder);
    ASSERT_EQ(dumps.size(), 3u);
    EXPECT_EQ(dumps[0]["subMenus"], nlohmann::json::array());
    // At 2.6 s the mode check has not run yet, so the key is missing. The dump at 2.8 s comes
    // after it and shows both the stored unlock and the announcement.
    EXPECT_FALSE(dumps[0]["prefs"].contains("mode1"));
    EXPECT_EQ(dumps[1]["prefs"]["mode1"], 1);
    EXPECT_EQ(dumps[1]["subMenus"], nlohmann::json::array({"SpecialReward"}));
    EXPECT_EQ(dumps[2]["menus"], nlohmann::json::array({"CharacterSelection"}));
    EXPECT_EQ(dumps[2]["prefs"]["currentMode"], 1);
}

// Starts the program with a script file instead of piped input and expects both failed clicks to
// be named in the output. That the second name appears also shows that the script goes on after
// the first failure.
TEST(MenusScenario, ClickWithoutAMatchReportsOneError) {
    auto folder = TestEngine::MakeTempFolder("recess-click-script");
    auto script = folder / "click.script";
    { std::ofstream(script) << "wait 2.5\nclick NoSuchButton\nclick Render#2\n"; }
    int status = -1;
    auto data = TestEngine::MakeTempFolder("recess-click-data");
    std::string command = "'" RECESS_BINARY "' --headless --data '" + data.string() + "' --script '" + script.string() +
                          "' 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    std::string output;
    std::array<char, 4096> buffer;
    while (size_t read = fread(buffer.data(), 1, buffer.size(), pipe)) output.append(buffer.data(), read);
    status = pclose(pipe);
    std::filesystem::remove_all(folder);
    std::filesystem::remove_all(data);
    EXPECT_NE(output.find("NoSuchButton"), std::string::npos) << output;
    // Level selection is not shown, so its buttons are not clickable either.
    EXPECT_NE(output.find("Render#2"), std::string::npos) << output;
    // Failed clicks must also show in the exit status, so that a script run by another tool does
    // not pass unnoticed.
    EXPECT_NE(status, 0);
}

}  // namespace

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
using nlohmann::json;

// Runs the game binary on a fresh data folder with `setup` then the script file (if any) as input.
struct GameRun {
    std::filesystem::path data = TestEngine::MakeTempFolder("recess-chapter1");
    std::vector<json> dumps;
    std::string output;
    int status = -1;

    GameRun(const std::string& setup, const std::filesystem::path& script, const std::string& options = "") {
        std::string cat = script.empty() ? "" : "cat '" + script.string() + "';";
        std::string command = "{ printf '" + setup + "'; " + cat + " } | '" RECESS_BINARY "' --headless --data '" +
                              data.string() + "' " + options + " 2>&1";
        if (FILE* pipe = popen(command.c_str(), "r")) {
            std::array<char, 4096> buffer;
            while (size_t read = fread(buffer.data(), 1, buffer.size(), pipe)) output.append(buffer.data(), read);
            status = pclose(pipe);
        }
        std::istringstream lines(output);
        for (std::string line; std::getline(lines, line);) {
            if (line.empty() || line.front() != '{') continue;
            json dump = json::parse(line, nullptr, false);
            if (!dump.is_discarded()) dumps.push_back(dump);
        }
    }
    ~GameRun() { std::filesystem::remove_all(data); }

    std::vector<json> Lines(const char* sink) const {
        std::vector<json> lines;
        std::ifstream file(data / "analytics" / sink);
        for (std::string line; std::getline(file, line);) lines.push_back(json::parse(line, nullptr, false));
        return lines;
    }
};

std::filesystem::path Chapter1Script() { return std::filesystem::path(RECESS_TEST_CONTENT) / "../tests/scenarios/chapter1.script"; }

int CountWith(const std::vector<json>& lines, const char* key, const std::string& value) {
    int count = 0;
    for (const json& line : lines) count += line.contains(key) && line[key] == value;
    return count;
}

TEST(Chapter1Scenario, FreshInstallPlaysLevelOneAndTwo) {
    GameRun run("", Chapter1Script());
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_EQ(run.output.find("error:"), std::string::npos) << run.output;
    ASSERT_EQ(run.dumps.size(), 12u) << run.output;
    const auto& d = run.dumps;

    // The opening cut-scene of the game plays instead of the level, then the objective.
    EXPECT_EQ(d[0]["scene"], "ClassRoom");
    EXPECT_TRUE(d[0]["player"].is_null());
    EXPECT_EQ(d[0]["menus"], json::array());
    EXPECT_EQ(d[1]["menus"], json::array({"ObjectivesScreen"}));
    EXPECT_EQ(d[1]["level"]["resource"], "Levels/Chapter 1/ClassRoom/Level0");

    EXPECT_EQ(d[1]["player"]["stopMovement"], true) << "the player waits for OK";
    EXPECT_EQ(d[2]["menus"], json::array({"HUD"}));
    EXPECT_EQ(d[2]["player"]["stopMovement"], false);
    EXPECT_EQ(d[2]["task"], "Walk to your class's mark");
    EXPECT_EQ(d[2]["playState"], (json{{"start", true}, {"pause", false}, {"over", false}, {"complete", false}}));
    EXPECT_EQ(d[3]["prefs"]["Tutorial"], 1);

    EXPECT_EQ(d[4]["task"], "Bring the book to the teacher's desk");
    EXPECT_EQ(d[4]["player"]["objectInHand"], "Book");
    EXPECT_EQ(d[5]["task"], "Talk to your teacher");
    EXPECT_EQ(d[6]["menus"], json::array({"DialoguesPanel"}));
    EXPECT_EQ(d[6]["dialogue"], "Good morning! Thank you for bringing my book.");
    EXPECT_EQ(d[6]["player"]["stopMovement"], true) << "the player stands still while talking";

    EXPECT_EQ(d[7]["menus"], json::array({"LevelComplete"}));
    EXPECT_EQ(d[7]["playState"]["complete"], true);
    EXPECT_EQ(d[7]["prefs"]["currentLevel"], 1);
    EXPECT_EQ(d[7]["prefs"]["mode0_UnlockLevel"], 2);

    // "Next": level 2 through "Loading", its own starting cut-scene, not the game's opening again.
    EXPECT_EQ(d[8]["scene"], "ClassRoom");
    EXPECT_EQ(d[8]["level"]["resource"], "Levels/Chapter 1/ClassRoom/Level1");
    EXPECT_EQ(d[8]["player"]["active"], false);
    EXPECT_EQ(d[8]["player"]["objectInHand"], nullptr);
    EXPECT_EQ(d[9]["scene"], "Library");
    EXPECT_EQ(d[9]["menus"], json::array({"HUD"}));
    EXPECT_EQ(d[9]["task"], "Find the librarian");
    EXPECT_EQ(d[10]["scene"], "ClassRoom");
    EXPECT_EQ(d[11]["menus"], json::array({"LevelComplete"}));
    EXPECT_EQ(d[11]["task"], "Sit at your desk");
    EXPECT_EQ(d[11]["prefs"]["currentLevel"], 2);
    EXPECT_EQ(d[11]["prefs"]["mode0_UnlockLevel"], 3);
    EXPECT_EQ(d[11]["prefs"]["SceneChangerTask"], 0);

    auto app = run.Lines("app.jsonl");
    EXPECT_EQ(CountWith(app, "event", "Start_Mode_Chapter 1_Level_1"), 1);
    EXPECT_EQ(CountWith(app, "event", "Complete_Mode_Chapter 1_Level_1"), 1);
    EXPECT_EQ(CountWith(app, "event", "Complete_Mode_Chapter 1_Level_2"), 1);
    auto game = run.Lines("game.jsonl");
    int start = 0, complete = 0;
    for (const json& line : game) {
        if (!line.contains("progression") || line["progression"] != "Chapter 1 Level 1") continue;
        start += line["status"] == "Start";
        complete += line["status"] == "Complete";
    }
    EXPECT_EQ(start, 1);
    EXPECT_EQ(complete, 1);
}

// From a fresh install to the first level's HUD.
constexpr const char* IntoLevelOneEscaped = "wait 3.5\\nclick Chapter 1\\nclick Play\\nclick Render#1\\nwait 10.5\\nclick OK\\nwait 1\\n";

TEST(Chapter1Scenario, FailingWithAnInterstitialReadyCountsDownFirst) {
    // Sample the countdown in the middle of its steps, then frame by frame around its end.
    std::string script = std::string(IntoLevelOneEscaped) + "call @GamePlayManager GameOver\\nwait 0.5\\ndump\\nwait 0.3\\ndump\\n" +
                         "wait 0.3\\ndump\\n";
    for (int i = 0; i < 30; ++i) script += "frames 1\\ndump\\n";
    GameRun run(script, "");
    EXPECT_EQ(run.status, 0) << run.output;
    ASSERT_EQ(run.dumps.size(), 33u) << run.output;
    std::vector<json> shown;
    size_t failAt = 0;
    for (size_t i = 0; i < run.dumps.size(); ++i) {
        const json& dump = run.dumps[i];
        if (!dump["countdown"].is_null() && (shown.empty() || shown.back() != dump["countdown"])) shown.push_back(dump["countdown"]);
        if (dump["menus"] == json::array({"LevelFail"})) {
            failAt = i;
            break;
        }
        EXPECT_EQ(dump["menus"], json::array()) << i;
    }
    EXPECT_EQ(shown, (std::vector<json>{"3", "2", "1", "0"}));
    ASSERT_GT(failAt, 3u);
    EXPECT_TRUE(run.dumps[failAt]["countdown"].is_null());
    EXPECT_EQ(run.dumps[failAt]["ads"]["showing"]["format"], "interstitial");
    EXPECT_EQ(run.dumps[failAt]["playState"]["over"], true);
    EXPECT_EQ(CountWith(run.Lines("app.jsonl"), "event", "Fail_Mode_Chapter 1_Level_1"), 1);
}

TEST(Chapter1Scenario, FailingWithNoInterstitialShowsLevelFailOneFrameLater) {
    std::string script = std::string(IntoLevelOneEscaped) + "call @GamePlayManager GameOver\\ndump\\nframes 1\\ndump\\n";
    GameRun run(script, "", "--ads none");
    EXPECT_EQ(run.status, 0) << run.output;
    ASSERT_EQ(run.dumps.size(), 2u) << run.output;
    EXPECT_EQ(run.dumps[0]["menus"], json::array());
    EXPECT_TRUE(run.dumps[0]["countdown"].is_null());
    EXPECT_EQ(run.dumps[1]["menus"], json::array({"LevelFail"}));
    EXPECT_TRUE(run.dumps[1]["failReason"].is_null());  // a level with no fail text shows no reason
}
}  // namespace

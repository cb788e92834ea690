/*
 * Plays the first levels of Chapter 1 headless and checks the game's state at chosen moments, both
 * on the winning path and after a failure. Each test runs a script to its end, then reads the
 * recorded dumps, by their mark through At or in order through run.dumps. Sink and CountWith turn
 * the analytics files into event counts. The winning path has its own script file, whose marks
 * must match the names used here, while the failure tests build theirs from IntoTheFirstLevelsHud.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/HeadlessRun.h"

namespace {
using nlohmann::json;

// Parses without exceptions: a malformed line becomes a discarded value, which contains no key and
// so is never counted.
std::vector<json> Sink(const HeadlessRun& run, const char* sink) {
    std::vector<json> lines;
    for (const std::string& line : run.DataLines(std::string("analytics/") + sink)) lines.push_back(json::parse(line, nullptr, false));
    return lines;
}

int CountWith(const std::vector<json>& lines, const char* key, const std::string& value) {
    int count = 0;
    // The contains check must come first, because operator[] on a const json object needs the key
    // to exist. Each match adds 1.
    for (const json& line : lines) count += line.contains(key) && line[key] == value;
    return count;
}

TEST(Chapter1Scenario, FreshInstallPlaysLevelOneAndTwo) {
    HeadlessRun run = HeadlessRun::ScriptFile(ScenarioScript("chapter1.script"));
    EXPECT_EQ(run.status, 0) << run.errors;
    EXPECT_EQ(run.errors.find("error:"), std::string::npos) << run.errors;

    // The opening cut-scene of the game plays instead of the level, then the objective.
    EXPECT_EQ(run.At("loading")["scene"], "ClassRoom");
    EXPECT_TRUE(run.At("loading")["player"].is_null());
    EXPECT_EQ(run.At("loading")["menus"], json::array());
    EXPECT_EQ(run.At("objectives")["menus"], json::array({"ObjectivesScreen"}));
    EXPECT_EQ(run.At("objectives")["level"]["resource"], "Levels/Chapter 1/ClassRoom/Level0");

    EXPECT_EQ(run.At("objectives")["player"]["stopMovement"], true) << "the player waits for OK";
    EXPECT_EQ(run.At("playing")["menus"], json::array({"HUD"}));
    EXPECT_EQ(run.At("playing")["player"]["stopMovement"], false);
    EXPECT_EQ(run.At("playing")["task"], "Walk to your class's mark");
    // The flags are compared as one object, so a flag added to the play state must be added here
    // too.
    EXPECT_EQ(run.At("playing")["playState"], (json{{"start", true}, {"pause", false}, {"over", false}, {"complete", false}}));
    EXPECT_EQ(run.At("tutorial done")["prefs"]["Tutorial"], 1);

    // A mark is named after the step just done, while the task is already the next one: at "Book"
    // the book is in the hand and the desk is the goal.
    EXPECT_EQ(run.At("Book")["task"], "Bring the book to the teacher's desk");
    EXPECT_EQ(run.At("Book")["player"]["objectInHand"], "Book");
    EXPECT_EQ(run.At("TeacherDeskMark")["task"], "Talk to your teacher");
    EXPECT_EQ(run.At("teacher talks")["menus"], json::array({"DialoguesPanel"}));
    EXPECT_EQ(run.At("teacher talks")["dialogue"], "Good morning! Oh, my maths book! Where did you find it?");
    EXPECT_EQ(run.At("teacher talks")["player"]["stopMovement"], true) << "the player stands still while talking";

    EXPECT_EQ(run.At("level 1 complete")["menus"], json::array({"LevelComplete"}));
    EXPECT_EQ(run.At("level 1 complete")["playState"]["complete"], true);
    // currentLevel counts from 0 and the unlocked level from 1, so finishing level 1 leaves 1 and
    // 2: both point to level 2.
    EXPECT_EQ(run.At("level 1 complete")["prefs"]["currentLevel"], 1);
    EXPECT_EQ(run.At("level 1 complete")["prefs"]["mode0_UnlockLevel"], 2);

    // "Next": level 2 through "Loading", its own starting cut-scene, not the game's opening again.
    EXPECT_EQ(run.At("level 2 loading")["scene"], "ClassRoom");
    EXPECT_EQ(run.At("level 2 loading")["level"]["resource"], "Levels/Chapter 1/ClassRoom/Level1");
    EXPECT_EQ(run.At("level 2 loading")["player"]["active"], false);
    EXPECT_EQ(run.At("level 2 loading")["player"]["objectInHand"], nullptr);
    EXPECT_EQ(run.At("LibraryDoor")["scene"], "Library");
    EXPECT_EQ(run.At("LibraryDoor")["menus"], json::array({"HUD"}));
    EXPECT_EQ(run.At("LibraryDoor")["task"], "Find the librarian");
    EXPECT_EQ(run.At("LibrarianMark")["scene"], "ClassRoom");
    EXPECT_EQ(run.At("level 2 complete")["menus"], json::array({"LevelComplete"}));
    EXPECT_EQ(run.At("level 2 complete")["task"], "Sit at your desk");
    EXPECT_EQ(run.At("level 2 complete")["prefs"]["currentLevel"], 2);
    EXPECT_EQ(run.At("level 2 complete")["prefs"]["mode0_UnlockLevel"], 3);
    EXPECT_EQ(run.At("level 2 complete")["prefs"]["SceneChangerTask"], 0);

    auto app = Sink(run, "app.jsonl");
    // Exactly one is expected, so an event sent twice fails like one never sent.
    EXPECT_EQ(CountWith(app, "event", "Start_Mode_Chapter 1_Level_1"), 1);
    EXPECT_EQ(CountWith(app, "event", "Complete_Mode_Chapter 1_Level_1"), 1);
    EXPECT_EQ(CountWith(app, "event", "Complete_Mode_Chapter 1_Level_2"), 1);
    auto game = Sink(run, "game.jsonl");
    int start = 0, complete = 0;
    for (const json& line : game) {
        // Start and completion share the same progression text, so only the status tells them
        // apart.
        if (!line.contains("progression") || line["progression"] != "Chapter 1 Level 1") continue;
        start += line["status"] == "Start";
        complete += line["status"] == "Complete";
    }
    EXPECT_EQ(start, 1);
    EXPECT_EQ(complete, 1);
}

// From a fresh install to the first level's HUD.
constexpr const char* IntoTheFirstLevelsHud = "level 1 1\nclick OK\nwait 1\n";

TEST(Chapter1Scenario, FailingWithAnInterstitialReadyCountsDownFirst) {
    // Sample the countdown in the middle of its steps, then frame by frame around its end.
    std::string script = std::string(IntoTheFirstLevelsHud) + "call @GamePlayManager GameOver\nwait 0.5\ndump\nwait 0.3\ndump\n" +
                         "wait 0.3\ndump\n";
    // The waits before this add up to 1.1 seconds; from there a dump per frame catches the last
    // number and the change of screen.
    for (int i = 0; i < 30; ++i) script += "frames 1\ndump\n";
    HeadlessRun run = HeadlessRun::Script(script);
    EXPECT_EQ(run.status, 0) << run.errors;
    // The dumps are a time series here: every one before the fail screen shows no menu.
    std::vector<json> shown;
    // Points into run.dumps, so it is valid only as long as run lives. It stays null if the fail
    // screen never shows, and the ASSERT below stops the test before it is read.
    const json* failed = nullptr;
    int before = 0;
    for (const json& dump : run.dumps) {
        // Keeps a value only when it differs from the last one kept, so dumps of "3", "3", "2"
        // give "3", "2" however many frames each number lasts.
        if (!dump["countdown"].is_null() && (shown.empty() || shown.back() != dump["countdown"])) shown.push_back(dump["countdown"]);
        if (dump["menus"] == json::array({"LevelFail"})) {
            failed = &dump;
            break;
        }
        // The HUD must be gone too, not just the fail screen absent.
        EXPECT_EQ(dump["menus"], json::array()) << dump["t"];
        ++before;
    }
    EXPECT_EQ(shown, (std::vector<json>{"3", "2", "1", "0"}));
    ASSERT_NE(failed, nullptr) << run.output;
    // The first three dumps follow the timed waits, so more than 3 means the countdown was still
    // hiding the fail screen in at least one of the single-frame dumps.
    EXPECT_GT(before, 3);
    EXPECT_TRUE((*failed)["countdown"].is_null());
    EXPECT_EQ((*failed)["ads"]["showing"]["format"], "interstitial");
    EXPECT_EQ((*failed)["playState"]["over"], true);
    EXPECT_EQ(CountWith(Sink(run, "app.jsonl"), "event", "Fail_Mode_Chapter 1_Level_1"), 1);
}

TEST(Chapter1Scenario, FailingWithNoInterstitialShowsLevelFailOneFrameLater) {
    std::string script = std::string(IntoTheFirstLevelsHud) +
                         "call @GamePlayManager GameOver\nmark game over\ndump\nframes 1\nmark a frame later\ndump\n";
    HeadlessRun run = HeadlessRun::Script(script, "--ads none");
    EXPECT_EQ(run.status, 0) << run.errors;
    // Dumped right after the call with no frame in between: the HUD has already gone, but the fail
    // screen needs the next frame.
    EXPECT_EQ(run.At("game over")["menus"], json::array());
    EXPECT_TRUE(run.At("game over")["countdown"].is_null());
    EXPECT_EQ(run.At("a frame later")["menus"], json::array({"LevelFail"}));
    EXPECT_TRUE(run.At("a frame later")["failReason"].is_null());  // a level with no fail text shows no reason
}
}  // namespace

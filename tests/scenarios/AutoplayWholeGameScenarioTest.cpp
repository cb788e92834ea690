// The autoplay bot through the whole game on the real binary: every level of the three chapters on a
// player's inputs, the game's ending watched to its end, and Home back to the menu.
#include <gtest/gtest.h>

#include <string>

#include "support/HeadlessRun.h"

namespace {
using nlohmann::json;

// Chapter `mode` (1–3) levels from `first` on were played: one completed line each, at least one
// start (a level starts again on each first visit of a location and on a replay) and one completion in
// both sinks; the levels before `first` were not.
void ExpectPlayed(const HeadlessRun& run, int mode, int first) {
    const auto app = run.DataLines("analytics/app.jsonl");
    const auto game = run.DataLines("analytics/game.jsonl");
    const std::string chapter = "Chapter " + std::to_string(mode);
    for (int level = 1; level <= 10; ++level) {
        SCOPED_TRACE(chapter + " level " + std::to_string(level));
        const std::string n = std::to_string(level);
        const int completes = level >= first ? 1 : 0;
        EXPECT_EQ(Count(run.errors, "autoplay: " + chapter + " level " + n + ": completed in "), completes);
        EXPECT_EQ(CountLines(app, "\"Complete_Mode_" + chapter + "_Level_" + n + "\""), completes);
        EXPECT_EQ(CountLines(game, "\"status\":\"Complete\",\"progression\":\"" + chapter + " Level " + n + "\""), completes);
        const int starts = CountLines(app, "\"Start_Mode_" + chapter + "_Level_" + n + "\"");
        EXPECT_EQ(starts > 0, level >= first) << starts;
        EXPECT_EQ(CountLines(game, "\"status\":\"Start\",\"progression\":\"" + chapter + " Level " + n + "\"") > 0,
                  level >= first);
    }
}

// After the ending and Home: the menu, every chapter open and played out, the next game from the start.
void ExpectEndOfGame(const HeadlessRun& run) {
    EXPECT_EQ(run.status, 0) << run.errors;
    EXPECT_EQ(run.errors.find("error:"), std::string::npos) << run.errors;
    EXPECT_EQ(run.errors.find("runtime error"), std::string::npos) << run.errors;
    EXPECT_EQ(Count(run.errors, "autoplay: game ending\n"), 1) << run.errors;
    // The ending is the run's last word: no level line after it.
    EXPECT_EQ(run.errors.find(": completed in ", run.errors.find("autoplay: game ending")), std::string::npos);
    const json& last = run.At("end");
    EXPECT_EQ(last["scene"], "MainMenu");
    EXPECT_EQ(last["menus"], json::array({"MainMenu"}));
    for (const char* mode : {"mode1", "mode2"}) EXPECT_EQ(last["prefs"][mode], 1) << mode;
    for (const char* unlock : {"mode0_UnlockLevel", "mode1_UnlockLevel", "mode2_UnlockLevel"})
        EXPECT_EQ(last["prefs"][unlock], 10) << unlock;
    EXPECT_EQ(last["prefs"]["currentMode"], 0);
    EXPECT_EQ(last["prefs"]["currentLevel"], 0);
}
}  // namespace

TEST(AutoplayWholeGame, FreshInstallPlaysAllThirtyLevelsAndTheEnding) {
    HeadlessRun run = HeadlessRun::Script("wait 4\nmark start\ndump\nautoplay 30\nmark end\ndump\n");
    ExpectEndOfGame(run);
    EXPECT_EQ(Count(run.errors, ": completed in "), 30) << run.errors;
    for (int mode = 1; mode <= 3; ++mode) ExpectPlayed(run, mode, 1);
    EXPECT_GT(run.At("end")["coins"].get<int>(), run.At("start")["coins"].get<int>());
}

TEST(AutoplayWholeGame, ASaveInTheMiddleOfChapterTwoIsPlayedToTheEnd) {
    // Chapter 1 done, Chapter 2 open up to level 6.
    HeadlessRun run = HeadlessRun::Script(
        "pref StartingCutScene int 1\npref Tutorial int 1\npref Coins int 700\npref mode0_UnlockLevel int 10\n"
        "pref mode1 int 1\npref mode1_UnlockLevel int 6\npref currentMode int 1\npref currentLevel int 5\n"
        "wait 4\nautoplay 30\nmark end\ndump\n");
    ExpectEndOfGame(run);
    EXPECT_EQ(Count(run.errors, ": completed in "), 15) << run.errors;
    ExpectPlayed(run, 1, 11);
    ExpectPlayed(run, 2, 6);
    ExpectPlayed(run, 3, 1);
    EXPECT_GT(run.At("end")["coins"].get<int>(), 700);
}

// The autoplay bot on the real binary: a fresh install plays Chapter 1 through on a player's inputs,
// a bot that cannot get on says where it stands, and a click under a pop-up is refused.
#include <gtest/gtest.h>

#include <string>

#include "support/HeadlessRun.h"

namespace {
using nlohmann::json;

// Reaches level 1's objectives screen through the menus, past the opening and the tutorial.
const char* const ToLevelOne = "pref StartingCutScene int 1\npref Tutorial int 1\nlevel 1 1\n";
}  // namespace

TEST(Autoplay, FreshInstallPlaysChapterOneAndOpensChapterTwo) {
    HeadlessRun run = HeadlessRun::Script("wait 4\nautoplay 10\nmark played\ndump\n");
    EXPECT_EQ(run.status, 0) << run.errors;
    EXPECT_EQ(run.errors.find("error:"), std::string::npos) << run.errors;
    EXPECT_EQ(run.errors.find("runtime error"), std::string::npos) << run.errors;
    EXPECT_EQ(Count(run.errors, ": completed in "), 10) << run.errors;
    const json& last = run.At("played");
    EXPECT_EQ(last["prefs"]["currentMode"], 1);
    EXPECT_EQ(last["prefs"]["mode1"], 1);
    EXPECT_EQ(last["prefs"]["mode0_UnlockLevel"], 10);
    EXPECT_GT(last["coins"].get<int>(), 1000);
    // The bot stops at Chapter 2's first objectives screen, before that level starts.
    EXPECT_EQ(last["menus"], json::array({"ObjectivesScreen"}));
    EXPECT_EQ(last["level"]["resource"], "Levels/Chapter 2/DanceFloor/Level0");

    const auto app = run.DataLines("analytics/app.jsonl");
    const auto game = run.DataLines("analytics/game.jsonl");
    for (int level = 1; level <= 10; ++level) {
        SCOPED_TRACE("level " + std::to_string(level));
        const std::string n = std::to_string(level);
        EXPECT_NE(run.errors.find("autoplay: Chapter 1 level " + n + ": completed in "), std::string::npos);
        // Levels 2 and 8 go to the library and back: one start per location first visited.
        const int starts = level == 2 || level == 8 ? 2 : 1;
        EXPECT_EQ(CountLines(app, "\"Start_Mode_Chapter 1_Level_" + n + "\""), starts);
        EXPECT_EQ(CountLines(app, "\"Complete_Mode_Chapter 1_Level_" + n + "\""), 1);
        EXPECT_EQ(CountLines(game, "\"status\":\"Start\",\"progression\":\"Chapter 1 Level " + n + "\""), starts);
        EXPECT_EQ(CountLines(game, "\"status\":\"Complete\",\"progression\":\"Chapter 1 Level " + n + "\""), 1);
    }
    EXPECT_EQ(CountLines(app, "Chapter 2_Level"), 0);
}

TEST(Autoplay, GivesUpOnAFrozenPlayerNamingTheLevelTaskAndPosition) {
    HeadlessRun run = HeadlessRun::Script(std::string(ToLevelOne) +
                                          "click OK\nwait 0.5\ncall @PlayerController StopMovement true\nautoplay 1\nmark given up\ndump\n");
    EXPECT_NE(run.status, 0);
    EXPECT_EQ(Count(run.errors, "error: autoplay: "), 1) << run.errors;
    EXPECT_NE(run.errors.find("error: autoplay: Chapter 1 level 1: no progress for 60.0 s; task \"Walk to your "
                              "class's mark\", player at (0.00, 0.00, -2.50)"),
              std::string::npos)
        << run.errors;
    EXPECT_EQ(run.errors.find(": completed in "), std::string::npos);
    // Given up after a minute of play, not at once.
    EXPECT_GE(run.At("given up")["t"].get<double>(), 65.0);
    EXPECT_EQ(run.At("given up")["playState"]["start"], true);
}

TEST(Autoplay, ParksAtTheNextObjectivesScreenSoASecondRunCarriesOn) {
    HeadlessRun run = HeadlessRun::Script(std::string(ToLevelOne) + "autoplay\nmark first run\ndump\nautoplay 1\nmark second run\ndump\nautoplay 0\n");
    EXPECT_NE(run.status, 0);  // "autoplay 0" is refused
    EXPECT_NE(run.errors.find("autoplay needs a number of levels (1 or more), not '0'"), std::string::npos) << run.errors;
    EXPECT_EQ(Count(run.errors, ": completed in "), 2) << run.errors;
    EXPECT_EQ(run.At("first run")["menus"], json::array({"ObjectivesScreen"}));
    EXPECT_EQ(run.At("first run")["prefs"]["currentLevel"], 1);
    EXPECT_EQ(run.At("second run")["menus"], json::array({"ObjectivesScreen"}));
    EXPECT_EQ(run.At("second run")["prefs"]["currentLevel"], 2);
    EXPECT_EQ(run.At("second run")["level"]["resource"], "Levels/Chapter 1/ClassRoom/Level2");
}

TEST(Autoplay, ClickOnAButtonUnderAPopUpIsAnErrorNamingWhatWasHit) {
    // Chapter 2 is locked: its button opens the "ModeLocked" pop-up over the menu.
    HeadlessRun run = HeadlessRun::Script("wait 4\nclick Chapter 2\nwait 0.5\nclick Chapter 1\nwait 0.5\nmark pop-up\ndump\n");
    EXPECT_NE(run.status, 0);
    EXPECT_NE(run.errors.find("error: headless: click: the press on 'Chapter 1' lands on '/Navigator/ModeLocked"),
              std::string::npos)
        << run.errors;
    EXPECT_EQ(run.At("pop-up")["menus"], json::array({"MainMenu"}));
    EXPECT_EQ(run.At("pop-up")["subMenus"], json::array({"ModeLocked"}));
    EXPECT_EQ(run.At("pop-up")["prefs"].value("currentMode", 0), 0);
}

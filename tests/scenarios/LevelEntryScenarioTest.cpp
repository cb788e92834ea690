// `level C L` reaches a level's objectives screen as a player would, from wherever the game is, and
// `mark NAME` names the dump that follows it.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "support/HeadlessRun.h"
#include "support/TestEngine.h"

namespace {
using nlohmann::json;
namespace fs = std::filesystem;

struct Entry {
    const char* name;
    const char* before;  // where the game is when `level` runs
    int chapter;
    int level;
    const char* resource;            // the level behind the objectives screen
    std::vector<const char*> saved;  // unlock keys at 1 the entry leaves (mode1, mode2)
};

void PrintTo(const Entry& entry, std::ostream* out) { *out << entry.name; }

class LevelEntry : public testing::TestWithParam<Entry> {};

TEST_P(LevelEntry, StopsOnTheLevelsObjectivesScreenWithAPlayersUnlocks) {
    const Entry& c = GetParam();
    HeadlessRun run = HeadlessRun::Script(std::string(c.before) + "level " + std::to_string(c.chapter) + " " +
                                          std::to_string(c.level) + "\nmark there\ndump\nclick OK\nwait 0.5\nmark playing\ndump\n");
    EXPECT_EQ(run.status, 0) << run.errors;
    EXPECT_EQ(run.errors.find("error:"), std::string::npos) << run.errors;
    const json& there = run.At("there");
    EXPECT_EQ(there["menus"], json::array({"ObjectivesScreen"}));
    EXPECT_EQ(there["level"]["resource"], c.resource);
    const json& prefs = there["prefs"];
    EXPECT_EQ(prefs["currentMode"], c.chapter - 1);
    EXPECT_EQ(prefs["currentLevel"], c.level - 1);
    // Every chapter before played through; this one open up to the level.
    for (int earlier = 0; earlier < c.chapter - 1; ++earlier)
        EXPECT_EQ(prefs["mode" + std::to_string(earlier) + "_UnlockLevel"], 10) << earlier;
    EXPECT_GE(prefs.value("mode" + std::to_string(c.chapter - 1) + "_UnlockLevel", 1), c.level);
    for (const char* key : {"mode1", "mode2"}) {
        bool wanted = false;
        for (const char* saved : c.saved) wanted |= std::string(saved) == key;
        EXPECT_EQ(prefs.value(key, 0) == 1, wanted) << key;
    }
    // Its OK starts the level, as the scripts that follow expect.
    EXPECT_EQ(run.At("playing")["playState"]["start"], true);
    EXPECT_EQ(run.At("playing")["level"]["resource"], c.resource);
}

INSTANTIATE_TEST_SUITE_P(
    FromAnywhere, LevelEntry,
    testing::Values(
        // A fresh install at the splash: the game's opening cut-scene comes first.
        Entry{"FreshInstallFirstLevel", "", 1, 1, "Levels/Chapter 1/ClassRoom/Level0", {}},
        Entry{"FreshInstallLaterLevel", "", 2, 3, "Levels/Chapter 2/SchoolCorridor/Level2", {"mode1"}},
        Entry{"LastLevelOfTheGame", "", 3, 10, "Levels/Chapter 3/ClassRoom/Level9", {"mode1", "mode2"}},
        // Ten levels open: the menu announces the next chapter; its pop-up is closed on the way.
        Entry{"TenthLevelPastTheAnnouncement", "", 1, 10, "Levels/Chapter 1/ClassRoom/Level9", {"mode1"}},
        // More progress saved is kept, not lowered.
        Entry{"WithMoreSaved", "pref mode0_UnlockLevel int 8\n", 1, 4, "Levels/Chapter 1/ClassRoom/Level3", {}},
        Entry{"FromTheMainMenu", "wait 4\n", 1, 7, "Levels/Chapter 1/ClassRoom/Level6", {}},
        // Another chapter's level list, shown with the locks of before the unlocks.
        Entry{"FromAnotherChaptersLevelList", "wait 4\nclick Chapter 1\nclick Play\nwait 0.5\n", 3, 4,
              "Levels/Chapter 3/ClassRoom/Level3", {"mode1", "mode2"}},
        // In play in another level: out through the pause menu's Home.
        Entry{"FromAnotherLevelInPlay", "level 1 7\nclick OK\nwait 1\n", 2, 5, "Levels/Chapter 2/ClassRoom/Level4",
              {"mode1"}},
        // On another level's objectives screen, and on the same level's: nothing to do there.
        Entry{"FromAnotherLevelsObjectives", "level 2 2\n", 1, 2, "Levels/Chapter 1/ClassRoom/Level1", {"mode1"}},
        Entry{"AlreadyThere", "level 1 3\n", 1, 3, "Levels/Chapter 1/ClassRoom/Level2", {}},
        // A completed level's end screen, its wheel collected on the way. Level 9 done opens ten levels, so
        // the menu announces Chapter 2 on the way through.
        Entry{"FromLevelComplete", "level 1 9\nclick OK\ncall @GamePlayManager GameComplete 0\nwait 3\n", 1, 5,
              "Levels/Chapter 1/ClassRoom/Level4", {"mode1"}}),
    [](const testing::TestParamInfo<Entry>& info) { return std::string(info.param.name); });

TEST(LevelEntryErrors, ArgumentsOutOfRangeAreOneErrorEachAndNothingMoves) {
    HeadlessRun run = HeadlessRun::Script("level 0 1\nlevel 4 1\nlevel 1 0\nlevel 1 11\nlevel 2\nlevel 1 2 3\nlevel one two\n"
                                          "wait 3\nmark menu\ndump\n");
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(Count(run.errors, "error: headless: level: expected CHAPTER (1 to 3) and LEVEL (1 to 10), got '"), 7)
        << run.errors;
    EXPECT_NE(run.errors.find("got 'one two'"), std::string::npos) << run.errors;
    EXPECT_EQ(run.At("menu")["scene"], "MainMenu");
    EXPECT_FALSE(run.At("menu")["prefs"].contains("mode1"));
    EXPECT_FALSE(run.At("menu")["prefs"].contains("mode0_UnlockLevel"));
}

TEST(LevelEntryErrors, ALevelThatSendsThePlayerBackIsAnErrorNamingWhereTheGameIs) {
    // Chapter 1 level 2's resource is missing: the game reports it and goes back to the menu each time.
    fs::path content = TestEngine::MakeTempFolder("recess-content");
    fs::copy(TestEngine::BundledContent(), content, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    fs::remove(content / "resources" / "Levels" / "Chapter 1" / "ClassRoom" / "Level1.json");
    HeadlessRun run = HeadlessRun::Script("level 1 2\nmark after\ndump\n", "--ads none --content '" + content.string() + "'");
    fs::remove_all(content);
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(Count(run.errors, "error: headless: level: "), 1) << run.errors;
    EXPECT_NE(run.errors.find("error: headless: level: cannot reach chapter 1, level 2: not there after 60 s (scene \""),
              std::string::npos)
        << run.errors;
    EXPECT_NE(run.errors.find("No level resource at Levels/Chapter 1/ClassRoom/Level1"), std::string::npos) << run.errors;
    EXPECT_NE(run.At("after")["menus"], json::array({"ObjectivesScreen"}));
}

TEST(MarkCommand, NamesOnlyTheNextDump) {
    HeadlessRun run = HeadlessRun::Script("dump\nmark first\ndump\ndump\nmark second\nmark replaced\nframes 1\ndump\nmark\n");
    EXPECT_EQ(run.status, 1) << run.errors;
    EXPECT_NE(run.errors.find("error: headless: mark: expected a NAME"), std::string::npos) << run.errors;
    std::vector<json> marks;
    for (const json& dump : run.dumps) marks.push_back(dump["mark"]);
    EXPECT_EQ(marks, (std::vector<json>{nullptr, "first", nullptr, "replaced"}));
}
}  // namespace

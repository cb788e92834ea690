// Chapter 1, levels 7 to 10 (the library project and the end of the first weeks), each played by
// its script from the objectives screen to "LevelComplete" on player inputs only. The run first
// saves the progress that unlocks the level and opens it through the menus, as a player would.
#include <gtest/gtest.h>

#include <string>

#include "support/HeadlessRun.h"

namespace {
using nlohmann::json;

struct Chapter1Level {
    int level;
    const char* startResource;  // the level resource shown behind the objectives screen
    const char* menuSteps;      // what the main menu needs before Chapter 1 can be pressed
    std::vector<std::string> tasks;  // the task line at each dump after the first, in order
    int unlockedAfter;
};

HeadlessRun PlayChapter1Level(const Chapter1Level& c) {
    std::string before = "pref mode0_UnlockLevel int " + std::to_string(c.level) + "\nwait 3.5\n" + c.menuSteps +
                         "click Chapter 1\nclick Play\nclick Render#" + std::to_string(c.level) + "\nwait 4\nad close\n";
    return HeadlessRun::ScriptFile(ScenarioScript("chapter1-level" + std::to_string(c.level) + ".script"), "--seed 7",
                                   before);
}

TEST(Chapter1StoryLevels, EachLevelIsPlayedToItsEndOnPlayerInputs) {
    const Chapter1Level cases[] = {
        {7, "Levels/Chapter 1/ClassRoom/Level6", "",
         {"Pick up the project sheet", "Hand the sheet to your teacher", "Talk to your teacher", "Talk to your teacher"},
         8},
        {8, "Levels/Chapter 1/ClassRoom/Level7", "",
         {"Find the librarian", "Pick up the bridge book", "Read it at the reading table", "Go back to class",
          "Put your notes on your desk", "Put your notes on your desk"},
         9},
        {9, "Levels/Chapter 1/Library/Level8", "",
         {"Put it back on its shelf", "Thank the librarian", "Thank the librarian"},
         10},
        // Ten levels open: the menu announces Chapter 2 first; its pop-up is closed like a player would.
        {10, "Levels/Chapter 1/ClassRoom/Level9", "click Close\n",
         {"Pin it on the class book by the board", "Wave goodbye to Mia", "Say goodbye to your teacher",
          "Say goodbye to your teacher"},
         10},
    };
    for (const Chapter1Level& c : cases) {
        SCOPED_TRACE("level " + std::to_string(c.level));
        HeadlessRun run = PlayChapter1Level(c);
        EXPECT_EQ(run.status, 0) << run.errors;
        EXPECT_EQ(run.errors.find("error:"), std::string::npos) << run.errors;
        ASSERT_EQ(run.dumps.size(), c.tasks.size() + 1) << run.output;
        const json& first = run.dumps.front();
        EXPECT_EQ(first["menus"], json::array({"ObjectivesScreen"}));
        EXPECT_EQ(first["level"]["resource"], c.startResource);
        for (size_t i = 0; i < c.tasks.size(); ++i) EXPECT_EQ(run.dumps[i + 1]["task"], c.tasks[i]) << i;
        const json& last = run.dumps.back();
        EXPECT_EQ(last["menus"], json::array({"LevelComplete"}));
        EXPECT_EQ(last["playState"]["complete"], true);
        EXPECT_EQ(last["prefs"]["mode0_UnlockLevel"], c.unlockedAfter);
        if (c.level == 10) {
            // The chapter is over: the game moves on to Chapter 2, first level.
            EXPECT_EQ(first["prefs"]["mode1"], 1);
            EXPECT_EQ(last["prefs"]["mode1"], 1);
            EXPECT_EQ(last["prefs"]["currentMode"], 1);
            EXPECT_EQ(last["prefs"]["currentLevel"], 0);
        } else {
            EXPECT_FALSE(last["prefs"].contains("mode1"));
            EXPECT_EQ(last["prefs"]["currentLevel"], c.level);
        }
    }
}
}  // namespace

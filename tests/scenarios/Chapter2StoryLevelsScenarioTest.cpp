// Chapter 2, levels 5 to 10 (the science fair and the end-of-term party), each played by its script
// from the objectives screen to "LevelComplete" on player inputs only. The run first saves the progress
// that unlocks the level and opens it through the menus, as a player would.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/HeadlessRun.h"

namespace {
using nlohmann::json;

struct Chapter2Level {
    int level;
    const char* startResource;       // the level resource shown behind the objectives screen
    const char* menuSteps;           // what the main menu needs before Chapter 2 can be pressed
    std::vector<std::string> scenes;  // the scene at each dump after the first, in order
    std::vector<std::string> tasks;   // the task line at each dump after the first, in order
};

HeadlessRun PlayChapter2Level(const Chapter2Level& c) {
    std::string before = "pref mode1 int 1\npref StartingCutScene int 1\npref mode1_UnlockLevel int " +
                         std::to_string(c.level) + "\nwait 3.5\n" + c.menuSteps +
                         "click Chapter 2\nclick Play\nclick Render#" + std::to_string(c.level) + "\nwait 4\nad close\n";
    return HeadlessRun::ScriptFile(ScenarioScript("chapter2-level" + std::to_string(c.level) + ".script"), "--seed 7",
                                   before);
}

TEST(Chapter2StoryLevels, EachLevelIsPlayedToItsEndOnPlayerInputs) {
    const std::string C = "ClassRoom", L = "Library", F = "Cafeteria", S = "SchoolCorridor", D = "DanceFloor";
    const Chapter2Level cases[] = {
        {5, "Levels/Chapter 2/ClassRoom/Level4", "",
         {C, C, C, C, C, C, C, C},
         {"Talk to your teacher", "Pick up the project kit", "Hand the kit to Leo", "Sit at your desk",
          "Answer the project questions", "Answer the project questions", "Answer the project questions",
          "Answer the project questions"}},
        {6, "Levels/Chapter 2/Library/Level5", "",
         {L, L, L, L, C, C, C},
         {"Pick up the planets book", "Read it at the reading table", "Read it at the reading table",
          "Take your notes to class", "Give your notes to Leo", "Hear Leo's plan", "Hear Leo's plan"}},
        {7, "Levels/Chapter 2/Cafeteria/Level6", "",
         {F, F, F, F, F},
         {"Buy a juice, a banana and a cookie", "Buy a juice, a banana and a cookie", "Take Leo his lunch box",
          "Sit with the team", "Sit with the team"}},
        {8, "Levels/Chapter 2/SchoolCorridor/Level7", "",
         {S, S, S, C, C, C},
         {"Pick up the planet model", "Show it to Mia", "Carry it to the class room",
          "Set the model on the display table", "Show the judge your project", "Show the judge your project"}},
        {9, "Levels/Chapter 2/Library/Level8", "",
         {L, L, L, D, D, D, D},
         {"Put it back on its shelf", "Ask the librarian for the song book", "Take it to the dance floor",
          "Give the song book to Sam", "Pick up the string of lights", "Hang the lights over the stage",
          "Hang the lights over the stage"}},
        // Ten levels open: the menu announces Chapter 3 first; its pop-up is closed like a player would.
        {10, "Levels/Chapter 2/DanceFloor/Level9", "click Close\n",
         {D, D, D, D, D, D, D},
         {"Say hello to Sam", "Walk up to the stage", "Win the dance-off: press Dance on the green",
          "Win the dance-off: press Dance on the green", "Win the dance-off: press Dance on the green",
          "Win the dance-off: press Dance on the green", "Win the dance-off: press Dance on the green"}},
    };
    for (const Chapter2Level& c : cases) {
        SCOPED_TRACE("level " + std::to_string(c.level));
        HeadlessRun run = PlayChapter2Level(c);
        EXPECT_EQ(run.status, 0) << run.errors;
        EXPECT_EQ(run.errors.find("error:"), std::string::npos) << run.errors;
        ASSERT_EQ(run.dumps.size(), c.tasks.size() + 1) << run.output;
        ASSERT_EQ(c.scenes.size(), c.tasks.size());
        const json& first = run.dumps.front();
        EXPECT_EQ(first["menus"], json::array({"ObjectivesScreen"}));
        EXPECT_EQ(first["level"]["resource"], c.startResource);
        for (size_t i = 0; i < c.tasks.size(); ++i) {
            EXPECT_EQ(run.dumps[i + 1]["task"], c.tasks[i]) << i;
            EXPECT_EQ(run.dumps[i + 1]["scene"], c.scenes[i]) << i;
        }
        const json& last = run.dumps.back();
        EXPECT_EQ(last["menus"], json::array({"LevelComplete"}));
        EXPECT_EQ(last["playState"]["complete"], true);
        EXPECT_EQ(last["prefs"]["mode1_UnlockLevel"], c.level == 10 ? 10 : c.level + 1);
        if (c.level == 10) {
            // The chapter is over: Chapter 3 was unlocked by the menu and the game moves on to its first level.
            EXPECT_EQ(first["prefs"]["mode2"], 1);
            EXPECT_EQ(last["prefs"]["currentMode"], 2);
            EXPECT_EQ(last["prefs"]["currentLevel"], 0);
        } else {
            EXPECT_FALSE(last["prefs"].contains("mode2"));
            EXPECT_EQ(last["prefs"]["currentMode"], 1);
            EXPECT_EQ(last["prefs"]["currentLevel"], c.level);
        }
    }
}

// What the levels' mini-games, stores and try-on offers showed along the way.
TEST(Chapter2StoryLevels, TheFairAndThePartyShowTheirMiniGamesAndOffers) {
    HeadlessRun project = PlayChapter2Level({5, "", "", {}, {}});
    ASSERT_EQ(project.dumps.size(), 9u) << project.output;
    EXPECT_EQ(project.dumps[1]["tryPopUp"]["collection"], 3);  // glasses
    EXPECT_EQ(project.dumps[1]["subMenus"], json::array({"TryPopUp"}));  // the gameplay UI manager's
    EXPECT_EQ(project.dumps[5]["minigame"]["type"], "Assignment");
    EXPECT_EQ(project.dumps[5]["minigame"]["answers"], json::array({"6", "7", "8", "9"}));
    // One slip out of five questions.
    EXPECT_EQ(project.dumps[7]["minigame"]["done"], true);
    EXPECT_EQ(project.dumps[7]["minigame"]["result"], "4");

    HeadlessRun lunch = PlayChapter2Level({7, "", "", {}, {}});
    ASSERT_EQ(lunch.dumps.size(), 6u) << lunch.output;
    EXPECT_EQ(lunch.dumps[1]["menus"], json::array({"GamePlayStore"}));
    // A juice, a banana and a cookie: 40 + 15 + 25; then Leo's lunch box is in the hand.
    EXPECT_EQ(lunch.dumps[2]["coins"].get<int>(), lunch.dumps[1]["coins"].get<int>() - 80);
    EXPECT_EQ(lunch.dumps[3]["player"]["objectInHand"], "Lunchbox");
    EXPECT_TRUE(lunch.dumps[4]["player"]["objectInHand"].is_null());  // taken by Leo's hand

    HeadlessRun party = PlayChapter2Level({10, "", "click Close\n", {}, {}});
    ASSERT_EQ(party.dumps.size(), 8u) << party.output;
    EXPECT_EQ(party.dumps[1]["tryPopUp"]["collection"], 2);  // an outfit
    // Each press on the green adds a quarter, not the contest's third: four fill the bar.
    EXPECT_EQ(party.dumps[4]["minigame"]["grade"], "Goal");
    EXPECT_EQ(party.dumps[4]["minigame"]["fill"], 0.25);
    EXPECT_EQ(party.dumps[5]["minigame"]["fill"], 1.0);
    EXPECT_TRUE(party.dumps[6]["minigame"].is_null());
}
}  // namespace

// Chapter 3, levels 3 to 10 (sports week and the end of the school year), each played by its script
// from the objectives screen to "LevelComplete" on player inputs only, and for level 10 on through
// the game's ending back to the menu. The run first saves the progress that unlocks the level and
// opens it through the menus, as a player would.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "support/HeadlessRun.h"

namespace {
using nlohmann::json;

// One field of the running mini-game's record at one dump.
struct MinigameSeen {
    size_t dump;
    const char* type;
    const char* field;
    json value;
};

struct Chapter3Level {
    int level;
    const char* seed;           // the shoot-out's kick heights are drawn at random
    const char* startResource;  // the level resource shown behind the objectives screen
    std::vector<std::string> tasks;  // the task line at each dump after the first, up to "LevelComplete"
    std::vector<MinigameSeen> minigame;
};

HeadlessRun PlayChapter3Level(const Chapter3Level& c) {
    std::string before = "pref mode2 int 1\npref PlayerChapter int 3\npref mode2_UnlockLevel int " +
                         std::to_string(c.level) + "\nwait 3.5\nclick Chapter 3\nclick Play\nclick Render#" +
                         std::to_string(c.level) + "\nwait 4\nad close\n";
    return HeadlessRun::ScriptFile(ScenarioScript("chapter3-level" + std::to_string(c.level) + ".script"),
                                   std::string("--seed ") + c.seed, before);
}

// The last level of the last chapter: its completion sets the game back to the first level of
// Chapter 1, Next plays the game's ending in the yard instead of a level, and Home, pressed once
// the ending's buttons show, leaves it for the menu with the chapter's progress kept.
void ExpectTheGameEnds(const HeadlessRun& run, size_t completeAt) {
    ASSERT_EQ(run.dumps.size(), completeAt + 4) << run.output;
    const json& complete = run.dumps[completeAt];
    EXPECT_EQ(complete["prefs"]["currentMode"], 0);
    EXPECT_EQ(complete["prefs"]["currentLevel"], 0);
    // The ending plays in the yard: no level is set up, no player placed, no screen shown.
    for (size_t i = completeAt + 1; i <= completeAt + 2; ++i) {
        const json& ending = run.dumps[i];
        EXPECT_EQ(ending["scene"], "SchoolExterior") << i;
        EXPECT_TRUE(ending["player"].is_null()) << i;
        EXPECT_EQ(ending["menus"], json::array()) << i;
        EXPECT_EQ(ending["playState"]["start"], false) << i;
    }
    const json& home = run.dumps[completeAt + 3];
    EXPECT_EQ(home["scene"], "MainMenu");
    EXPECT_EQ(home["menus"], json::array({"MainMenu"}));
    EXPECT_EQ(home["prefs"]["currentMode"], 0);
    EXPECT_EQ(home["prefs"]["currentLevel"], 0);
    EXPECT_EQ(home["prefs"]["mode2_UnlockLevel"], 10);
    EXPECT_EQ(home["prefs"]["mode2"], 1);

    std::vector<std::string> events = run.DataLines("analytics/app.jsonl");
    auto reported = [&](const std::string& name) {
        return std::count_if(events.begin(), events.end(), [&](const std::string& line) {
            return line.find("\"event\":\"" + name + "\"") != std::string::npos;
        });
    };
    EXPECT_EQ(reported("Complete_Mode_Chapter 3_Level_10"), 1);
    // The ending is not a level: nothing starts after the last completion.
    EXPECT_EQ(reported("Start_Mode_Chapter 1_Level_1"), 0);
}

TEST(Chapter3StoryLevels, EachLevelIsPlayedToItsEndOnPlayerInputs) {
    const std::string shot = "Win the final: more than 20 in five kicks";
    const std::string check = "Check Mia's revision sheet";
    const std::string photo = "Zoom in on the team and take the photo";
    const std::string karate = "Win the karate final";
    const Chapter3Level cases[] = {
        {3, "7", "Levels/Chapter 3/SchoolExterior/Level2",
         {"Pick up the bag of cones", "Set the cones out on the track", "Set the cones out on the track",
          "Show the coach the track", "Show the coach the track"},
         {}},
        {4, "7", "Levels/Chapter 3/ClassRoom/Level3",
         {"Pack it in your kit bag", "Go to the sports hall", "Talk to Coach Bell", "Step into the ring", karate,
          karate, karate, karate},
         {{5, "KarateMatch", "announcement", 1},
          {6, "KarateMatch", "opponentHealth", 20.0},
          {7, "KarateMatch", "result", "Fight complete!"}}},
        {5, "7", "Levels/Chapter 3/SchoolCorridor/Level4",
         {"Take the card from your locker", "Slip it into the coach's pigeonhole", "Hide in the music room",
          "Hide in the music room"},
         {{2, "SpyDetector", "alert", false}, {3, "SpyDetector", "alert", false}}},
        {6, "27", "Levels/Chapter 3/SchoolExterior/Level5",
         {"Pick up the match ball", "Carry it to the penalty spot", shot, shot, shot, shot},
         {{3, "SportsMatch", "score", 0}, {4, "SportsMatch", "score", 30}, {5, "SportsMatch", "result", "Status: Winner"}}},
        {7, "7", "Levels/Chapter 3/Cafeteria/Level6",
         {"Put it on the team table", "Talk to Mia", "Go to the photo spot", photo, photo, photo},
         {{4, "PhotoCapturing", "captureReady", false}, {5, "PhotoCapturing", "captureReady", true}}},
        {8, "7", "Levels/Chapter 3/ClassRoom/Level7",
         {"Talk to your teacher", "Sit next to Mia", check, check, check},
         {{3, "CheckAssignment", "question", 0}, {4, "CheckAssignment", "right", 3}}},
        {9, "7", "Levels/Chapter 3/Library/Level8",
         {"Put them on the returns cart", "Put them on the returns cart", "Say goodbye to the librarian",
          "Go out to the yard", "Pick up the graduation banner", "Hang it over the school door",
          "Hang it over the school door"},
         {}},
        {10, "7", "Levels/Chapter 3/ClassRoom/Level9",
         {"Hand it to Mia to sign", "Hand it to Mia to sign", "Go out to the graduation",
          "Take your seat and listen to Principal Hart", "Go up for your certificate", "Go up for your certificate"},
         {}},
    };
    for (const Chapter3Level& c : cases) {
        SCOPED_TRACE("level " + std::to_string(c.level));
        HeadlessRun run = PlayChapter3Level(c);
        EXPECT_EQ(run.status, 0) << run.errors;
        EXPECT_EQ(run.errors.find("error:"), std::string::npos) << run.errors;
        size_t completeAt = c.tasks.size();
        ASSERT_GT(run.dumps.size(), completeAt) << run.output;
        const json& first = run.dumps.front();
        EXPECT_EQ(first["menus"], json::array({"ObjectivesScreen"}));
        EXPECT_EQ(first["level"]["resource"], c.startResource);
        EXPECT_FALSE(first["task"].is_null());
        for (size_t i = 0; i < c.tasks.size(); ++i) EXPECT_EQ(run.dumps[i + 1]["task"], c.tasks[i]) << i;
        for (const MinigameSeen& seen : c.minigame) {
            const json& record = run.dumps[seen.dump]["minigame"];
            ASSERT_TRUE(record.is_object()) << seen.dump;
            EXPECT_EQ(record["type"], seen.type) << seen.dump;
            EXPECT_EQ(record[seen.field], seen.value) << seen.dump << " " << seen.field;
        }
        const json& done = run.dumps[completeAt];
        EXPECT_EQ(done["menus"], json::array({"LevelComplete"}));
        EXPECT_EQ(done["playState"]["complete"], true);
        EXPECT_EQ(done["prefs"]["mode2_UnlockLevel"], std::min(c.level + 1, 10));
        if (c.level < 10) {
            EXPECT_EQ(run.dumps.size(), completeAt + 1);
            EXPECT_EQ(done["prefs"]["currentMode"], 2);
            EXPECT_EQ(done["prefs"]["currentLevel"], c.level);
        } else {
            ExpectTheGameEnds(run, completeAt);
        }
    }
}

// The two tasks that can be lost: a player who dawdles with the card is caught by the hall monitor,
// and one who only stands in the ring loses the final; either way the level fails.
TEST(Chapter3StoryLevels, LosingTheSpyTaskOrTheKarateFinalFailsTheLevel) {
    struct Loss {
        int level;
        const char* play;  // from the objectives screen, ending in two dumps: before and after the loss
        const char* type;
        const char* field;
        json before;
        const char* reason;  // on the fail screen
    };
    const Loss losses[] = {
        {5, "click OK\nwait 0.5\nwalk MiaMark\nwait 14\nwalk Card\nwait 1.2\ndump\nwait 6\ndump\n", "SpyDetector", "alert",
         false, "The hall monitor caught you!"},
        {4,
         "click OK\nwait 0.5\nwalk Belt\nwait 1.2\nwalk KitBagMark\nwait 2.5\nwalk HallDoor\nwait 5\nwalk CoachMark\n"
         "wait 14\nwalk RingMark\nwait 1.5\nclick AnnouncementOk\nwait 10\ndump\nwait 6\ndump\n",
         "KarateMatch", "opponentHealth", 100.0, "You were knocked out!"},
    };
    for (const Loss& loss : losses) {
        SCOPED_TRACE("level " + std::to_string(loss.level));
        std::string script = "pref mode2 int 1\npref PlayerChapter int 3\npref mode2_UnlockLevel int " +
                             std::to_string(loss.level) + "\nwait 3.5\nclick Chapter 3\nclick Play\nclick Render#" +
                             std::to_string(loss.level) + "\nwait 4\n" + loss.play;
        HeadlessRun run = HeadlessRun::Script(script, "--seed 7 --ads none");
        EXPECT_EQ(run.status, 0) << run.errors;
        ASSERT_EQ(run.dumps.size(), 2u) << run.output;
        const json& playing = run.dumps[0];
        EXPECT_EQ(playing["playState"]["over"], false);
        EXPECT_EQ(playing["minigame"]["type"], loss.type);
        EXPECT_EQ(playing["minigame"][loss.field], loss.before);
        const json& lost = run.dumps[1];
        EXPECT_EQ(lost["playState"]["over"], true);
        EXPECT_EQ(lost["menus"], json::array({"LevelFail"}));
        EXPECT_EQ(lost["failReason"], loss.reason);
        EXPECT_EQ(lost["prefs"]["mode2_UnlockLevel"], loss.level);
    }
}
}  // namespace

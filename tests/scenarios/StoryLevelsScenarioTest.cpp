// The thirty story levels, each played by its walkthrough (tests/scenarios/chapterC-levelL.script)
// from the objectives screen that `level C L` reaches to "LevelComplete" on player inputs only. Each
// task line is the one the level's content names; completing a level unlocks the next, and a
// chapter's last level the next chapter (the game's ending after the last).
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "support/HeadlessRun.h"

namespace {
namespace story {
using nlohmann::json;

// The scene the player is in at a step.
constexpr const char* C = "ClassRoom";
constexpr const char* L = "Library";
constexpr const char* F = "Cafeteria";
constexpr const char* S = "SchoolCorridor";
constexpr const char* D = "DanceFloor";
constexpr const char* X = "SchoolExterior";

struct Step {
    const char* mark;
    const char* scene;
    size_t task;  // the task line shown: its index in the level's resource for that scene
};

// One field of the running mini-game's record at a mark.
struct MinigameSeen {
    const char* mark;
    const char* type;
    const char* field;
    json value;
};

struct Next {
    int chapter;
    int level;
};

struct StoryLevel {
    int chapter;
    int level;
    const char* resource;  // the level resource shown behind the objectives screen
    int unlocked;          // the chapter's unlocked levels once it is complete
    Next next;             // the level the game moves on to
    std::vector<Step> steps;
    std::vector<MinigameSeen> minigame = {};
};

void PrintTo(const StoryLevel& c, std::ostream* out) { *out << "chapter " << c.chapter << ", level " << c.level; }

std::string TaskOf(const StoryLevel& c, const Step& step) {
    std::vector<std::string> tasks = LevelTasks("Levels/Chapter " + std::to_string(c.chapter) + "/" + step.scene +
                                                "/Level" + std::to_string(c.level - 1));
    return step.task < tasks.size() ? tasks[step.task] : "(no task " + std::to_string(step.task) + ")";
}

// The last level of the last chapter: its completion sets the game back to the first level of
// Chapter 1, Next plays the game's ending in the yard instead of a level, and Home, pressed once
// the ending's buttons show, leaves it for the menu with the chapter's progress kept.
void ExpectTheGameEnds(const HeadlessRun& run) {
    for (const char* mark : {"ending", "ending buttons"}) {
        json ending = run.At(mark);
        // The ending plays in the yard: no level is set up, no player placed, no screen shown.
        EXPECT_EQ(ending["scene"], "SchoolExterior") << mark;
        EXPECT_TRUE(ending["player"].is_null()) << mark;
        EXPECT_EQ(ending["menus"], json::array()) << mark;
        EXPECT_EQ(ending["playState"]["start"], false) << mark;
    }
    json home = run.At("home");
    EXPECT_EQ(home["scene"], "MainMenu");
    EXPECT_EQ(home["menus"], json::array({"MainMenu"}));
    EXPECT_EQ(home["prefs"]["currentMode"], 0);
    EXPECT_EQ(home["prefs"]["currentLevel"], 0);
    EXPECT_EQ(home["prefs"]["mode2_UnlockLevel"], 10);
    EXPECT_EQ(home["prefs"]["mode2"], 1);

    std::vector<std::string> events = run.DataLines("analytics/app.jsonl");
    EXPECT_EQ(CountLines(events, "\"event\":\"Complete_Mode_Chapter 3_Level_10\""), 1);
    // The ending is not a level: nothing starts after the last completion.
    EXPECT_EQ(CountLines(events, "\"event\":\"Start_Mode_Chapter 1_Level_1\""), 0);
}

void ExpectPlayedToItsEnd(const StoryLevel& c) {
    HeadlessRun run =
        HeadlessRun::Walkthrough("chapter" + std::to_string(c.chapter) + "-level" + std::to_string(c.level) + ".script");
    EXPECT_EQ(run.status, 0) << run.errors;
    EXPECT_EQ(run.errors.find("error:"), std::string::npos) << run.errors;
    const std::string unlockKey = "mode" + std::to_string(c.chapter - 1) + "_UnlockLevel";
    const std::string nextChapterKey = "mode" + std::to_string(c.chapter);

    json objectives = run.At("objectives");
    EXPECT_EQ(objectives["menus"], json::array({"ObjectivesScreen"}));
    EXPECT_EQ(objectives["level"]["resource"], c.resource);
    EXPECT_FALSE(objectives["task"].is_null());
    for (const Step& step : c.steps) {
        json seen = run.At(step.mark);
        EXPECT_EQ(seen["scene"], step.scene) << step.mark;
        EXPECT_EQ(seen["task"], TaskOf(c, step)) << step.mark;
    }
    for (const MinigameSeen& seen : c.minigame) {
        json record = run.At(seen.mark)["minigame"];
        ASSERT_TRUE(record.is_object()) << seen.mark;
        EXPECT_EQ(record["type"], seen.type) << seen.mark;
        EXPECT_EQ(record[seen.field], seen.value) << seen.mark << " " << seen.field;
    }

    json complete = run.At("complete");
    EXPECT_EQ(complete["menus"], json::array({"LevelComplete"}));
    EXPECT_EQ(complete["playState"]["complete"], true);
    EXPECT_EQ(complete["prefs"][unlockKey], c.unlocked);
    EXPECT_EQ(complete["prefs"]["currentMode"], c.next.chapter - 1);
    EXPECT_EQ(complete["prefs"]["currentLevel"], c.next.level - 1);
    if (c.chapter < 3 && c.level == 10) {
        // Ten levels open: the menu announced the next chapter before the level was chosen.
        EXPECT_EQ(objectives["prefs"][nextChapterKey], 1);
        EXPECT_EQ(complete["prefs"][nextChapterKey], 1);
    } else if (c.chapter < 3) {
        EXPECT_FALSE(complete["prefs"].contains(nextChapterKey));
    }
    if (c.chapter == 3 && c.level == 10) ExpectTheGameEnds(run);
}

const std::vector<StoryLevel> StoryLevelTable = {
    {1, 1, "Levels/Chapter 1/ClassRoom/Level0", 2, {1, 2},
     {{"tutorial done", C, 1}, {"Mia talks", C, 1}, {"PegStep", C, 3}, {"DeskStep", C, 4}, {"Book", C, 5}, {"TeacherDeskMark", C, 6}, {"teacher talks", C, 6}, {"complete", C, 6}}},
    {1, 2, "Levels/Chapter 1/ClassRoom/Level1", 3, {1, 3},
     {{"teacher talks", C, 0}, {"LibraryDoor", L, 0}, {"LibrarianMark", L, 0}, {"ReadingBooks", L, 2}, {"back in class", C, 5}, {"DeskMark", C, 6}, {"complete", C, 6}}},
    {1, 3, "Levels/Chapter 1/ClassRoom/Level2", 4, {1, 4},
     {{"ChalkBox", C, 1}, {"teacher talks", C, 2}, {"first sum", C, 4}, {"19 written", C, 4}, {"second sum", C, 4}, {"slip", C, 4}, {"three more sums", C, 4}, {"last sum", C, 4}, {"back in the room", C, 5}, {"complete", C, 5}}},
    {1, 4, "Levels/Chapter 1/ClassRoom/Level3", 5, {1, 5},
     {{"teacher talks", C, 1}, {"first question", C, 4}, {"vowel answered", C, 4}, {"next question", C, 4}, {"even number missed", C, 4}, {"last answers", C, 4}, {"complete", C, 6}}},
    {1, 5, "Levels/Chapter 1/ClassRoom/Level4", 6, {1, 6},
     {{"first answer", C, 3}, {"12 checked", C, 3}, {"12 ticked", C, 3}, {"jupiter crossed", C, 3}, {"last four checked", C, 3}, {"complete", C, 5}}},
    {1, 6, "Levels/Chapter 1/Cafeteria/Level5", 7, {1, 7},
     {{"store", F, 4}, {"list bought", F, 4}, {"store closed", F, 5}, {"complete", F, 6}}},
    {1, 7, "Levels/Chapter 1/ClassRoom/Level6", 8, {1, 8},
     {{"NoticeStep", C, 2}, {"Sheet", C, 3}, {"TeacherDeskMark", C, 5}, {"complete", C, 5}}},
    {1, 8, "Levels/Chapter 1/ClassRoom/Level7", 9, {1, 9},
     {{"LibraryDoor", L, 0}, {"LibrarianMark", L, 1}, {"ReadingMark", L, 2}, {"notes taken", L, 4}, {"ExitDoor", C, 2}, {"complete", C, 3}}},
    {1, 9, "Levels/Chapter 1/Library/Level8", 10, {1, 10},
     {{"BridgeBook", L, 3}, {"ShelfMark", L, 3}, {"complete", L, 6}}},
    {1, 10, "Levels/Chapter 1/ClassRoom/Level9", 10, {2, 1},
     {{"Page", C, 1}, {"BoardMark", C, 2}, {"MiaMark", C, 4}, {"complete", C, 5}}},
    {2, 1, "Levels/Chapter 2/DanceFloor/Level0", 2, {2, 2},
     {{"playing", D, 0}, {"HelloTalk", D, 1}, {"Shoes", D, 2}, {"WarmUpMark", D, 3}, {"PartnerTalk", D, 4}, {"MusicTalk", D, 5}, {"contest", D, 6}, {"first dance", D, 6}, {"second dance", D, 6}, {"third dance", D, 6}, {"contest won", D, 6}, {"ThanksTalk", D, 8}, {"complete", D, 8}}},
    {2, 2, "Levels/Chapter 2/DanceFloor/Level1", 3, {2, 3},
     {{"Belt", D, 1}, {"BeltTalk", D, 2}, {"Bottle", D, 3}, {"RingsideMark", D, 4}, {"BowMark", D, 5}, {"RulesTalk", D, 6}, {"announcement", D, 7}, {"fight", D, 7}, {"four strikes", D, 7}, {"match won", D, 7}, {"fight complete", D, 7}, {"verdict due", D, 8}, {"complete", D, 8}}},
    {2, 3, "Levels/Chapter 2/SchoolCorridor/Level2", 4, {2, 4},
     {{"playing", S, 0}, {"LockerMark", S, 1}, {"MiaTalk", S, 3}, {"LeoTalk", S, 4}, {"NoticeBoardMark", S, 5}, {"poster up", S, 5}, {"MusicRoomMark", S, 6}, {"complete", S, 6}}},
    {2, 4, "Levels/Chapter 2/Cafeteria/Level3", 5, {2, 5},
     {{"playing", F, 0}, {"EditorTalk", F, 1}, {"PaperCamera", F, 2}, {"LeoTalk", F, 3}, {"camera", F, 4}, {"zoom 0.4", F, 4}, {"zoom 0.8", F, 4}, {"photo taken", F, 4}, {"photo shown", F, 5}, {"complete", F, 5}}},
    {2, 5, "Levels/Chapter 2/ClassRoom/Level4", 6, {2, 6},
     {{"TryPickup", C, 0}, {"PegMark", C, 1}, {"TeacherTalk", C, 2}, {"Kit", C, 3}, {"LeoMark", C, 4}, {"first question", C, 5}, {"three answered", C, 5}, {"five answered", C, 5}, {"answers in", C, 6}, {"HandInTalk", C, 7}, {"complete", C, 7}}},
    {2, 6, "Levels/Chapter 2/Library/Level5", 7, {2, 7},
     {{"LibrarianMark", L, 1}, {"PlanetsBook", L, 2}, {"ReadingMark", L, 3}, {"Notes", L, 4}, {"ThanksTalk", L, 5}, {"ClassDoor", C, 0}, {"Leo talks", C, 1}, {"PlanTalk", C, 2}, {"PaintBox", C, 3}, {"DeskMark", C, 4}, {"complete", C, 4}}},
    {2, 7, "Levels/Chapter 2/Cafeteria/Level6", 8, {2, 8},
     {{"SinkMark", F, 1}, {"store", F, 2}, {"list bought", F, 2}, {"store closed", F, 3}, {"LeoMark", F, 4}, {"Peel", F, 6}, {"BinMark", F, 7}, {"EmptyTrays", F, 8}, {"complete", F, 8}}},
    {2, 8, "Levels/Chapter 2/SchoolCorridor/Level7", 9, {2, 9},
     {{"MiaTalk", S, 1}, {"Labels", S, 2}, {"MiaMark", S, 3}, {"LockerMark", S, 4}, {"Model", S, 5}, {"ClassDoor", C, 0}, {"DisplayMark", C, 1}, {"LabelsTalk", C, 2}, {"LabelMark", C, 3}, {"NameCard", C, 4}, {"CardMark", C, 5}, {"complete", C, 5}}},
    {2, 9, "Levels/Chapter 2/Library/Level8", 10, {2, 10},
     {{"PlanetsBook", L, 1}, {"ShelfMark", L, 2}, {"LibrarianMark", L, 3}, {"DanceDoor", D, 0}, {"SamMark", D, 1}, {"LightString", D, 2}, {"StageMark", D, 3}, {"PlugMark", D, 4}, {"complete", D, 4}}},
    {2, 10, "Levels/Chapter 2/DanceFloor/Level9", 10, {3, 1},
     {{"SamTalk", D, 1}, {"PartyHat", D, 2}, {"TryPickup", D, 2}, {"AvaTalk", D, 3}, {"dance-off", D, 4}, {"first dance", D, 4}, {"fourth dance", D, 4}, {"dance-off won", D, 4}, {"CheerTalk", D, 6}, {"BowTalk", D, 6}, {"complete", D, 6}}},
    {3, 1, "Levels/Chapter 3/SchoolExterior/Level0", 2, {3, 2},
     {{"CoachMark", X, 1}, {"Ball", X, 2}, {"shoot-out", X, 3}, {"kick 1", X, 3}, {"kick 2", X, 3}, {"kick 3", X, 3},
      {"kick 4", X, 3}, {"kick 5", X, 3}, {"verdict", X, 4}, {"complete", X, 4}}},
    {3, 2, "Levels/Chapter 3/SchoolExterior/Level1", 3, {3, 3},
     {{"CourtMark", X, 1}, {"SamMark", X, 2}, {"FenceCone", X, 3}, {"SchoolCone", X, 4}, {"Ball", X, 5}, {"shoot-out", X, 6},
      {"throw 1", X, 6}, {"throw 5", X, 6}, {"last word", X, 7}, {"complete", X, 7}}},
    {3, 3, "Levels/Chapter 3/SchoolExterior/Level2", 4, {3, 4},
     {{"CoachMark", X, 1}, {"ConeBag", X, 2}, {"TrackMark", X, 2}, {"cones set", X, 3}, {"Flag", X, 4}, {"FinishMark", X, 5},
      {"StartMark", X, 6}, {"complete", X, 6}}},
    {3, 4, "Levels/Chapter 3/ClassRoom/Level3", 5, {3, 5},
     {{"Belt", C, 1}, {"KitBagMark", C, 2}, {"MiaMark", C, 3}, {"Bottle", C, 4}, {"HallDoor", D, 0}, {"CoachMark", D, 1},
      {"WarmUpMark", D, 2}, {"announcement", D, 3}, {"four strikes", D, 3}, {"fight complete", D, 3}, {"verdict", D, 4},
      {"complete", D, 4}},
     {{"announcement", "KarateMatch", "announcement", 1}, {"four strikes", "KarateMatch", "opponentHealth", 20.0}, {"fight complete", "KarateMatch", "result", "Fight complete!"}}},
    {3, 5, "Levels/Chapter 3/SchoolCorridor/Level4", 6, {3, 6},
     {{"MiaMark", S, 1}, {"SamMark", S, 2}, {"Card", S, 3}, {"SignMark", S, 4}, {"PigeonholeMark", S, 5},
      {"MusicRoomMark", S, 6}, {"complete", S, 6}},
     {{"SignMark", "SpyDetector", "alert", false}, {"PigeonholeMark", "SpyDetector", "alert", false}}},
    {3, 6, "Levels/Chapter 3/SchoolExterior/Level5", 7, {3, 7},
     {{"PitchMark", X, 1}, {"CoachMark", X, 2}, {"MatchBall", X, 3}, {"shoot-out", X, 4}, {"two kicks", X, 4},
      {"five kicks", X, 4}, {"cup", X, 5}, {"complete", X, 5}},
     {{"shoot-out", "SportsMatch", "score", 0}, {"two kicks", "SportsMatch", "score", 30}, {"five kicks", "SportsMatch", "result", "Status: Winner"}}},
    {3, 7, "Levels/Chapter 3/Cafeteria/Level6", 8, {3, 8},
     {{"Cup", F, 1}, {"TableMark", F, 2}, {"MiaMark", F, 3}, {"Pizza", F, 4}, {"PizzaMark", F, 5}, {"Camera", F, 6},
      {"camera", F, 7}, {"zoomed", F, 7}, {"photo taken", F, 8}, {"complete", F, 8}},
     {{"camera", "PhotoCapturing", "captureReady", false}, {"zoomed", "PhotoCapturing", "captureReady", true}}},
    {3, 8, "Levels/Chapter 3/ClassRoom/Level7", 9, {3, 9},
     {{"TeacherMark", C, 1}, {"Notes", C, 2}, {"WindowMark", C, 3}, {"DoorMark", C, 4}, {"first answer", C, 5},
      {"checked", C, 5}, {"thanks", C, 6}, {"complete", C, 6}},
     {{"first answer", "CheckAssignment", "question", 0}, {"checked", "CheckAssignment", "right", 3}}},
    {3, 9, "Levels/Chapter 3/Library/Level8", 10, {3, 10},
     {{"Books", L, 1}, {"books returned", L, 2}, {"LibrarianMark", L, 3}, {"YardDoor", X, 0}, {"CaretakerMark", X, 1},
      {"Banner", X, 2}, {"DoorMark", X, 3}, {"Chairs", X, 4}, {"RowMark", X, 5}, {"complete", X, 5}}},
    {3, 10, "Levels/Chapter 3/ClassRoom/Level9", 10, {1, 1},
     {{"MiaMark", C, 1}, {"Yearbook", C, 2}, {"signed", C, 3}, {"Cap", C, 4}, {"YardDoor", X, 0}, {"FriendsMark", X, 1},
      {"LineUpMark", X, 2}, {"SeatMark", X, 3}, {"complete", X, 3}}},
};

class StoryLevelPlay : public testing::TestWithParam<StoryLevel> {};

TEST_P(StoryLevelPlay, IsPlayedToItsEndOnPlayerInputs) { ExpectPlayedToItsEnd(GetParam()); }

INSTANTIATE_TEST_SUITE_P(StoryLevels, StoryLevelPlay, testing::ValuesIn(StoryLevelTable),
                         [](const testing::TestParamInfo<StoryLevel>& info) {
                             return "Chapter" + std::to_string(info.param.chapter) + "Level" +
                                    std::to_string(info.param.level);
                         });

// What the fair's and the party's mini-games, stores and try-on offers showed along the way.
TEST(StoryLevels, TheFairAndThePartyShowTheirMiniGamesAndOffers) {
    HeadlessRun project = HeadlessRun::Walkthrough("chapter2-level5.script");
    EXPECT_EQ(project.At("TryPickup")["tryPopUp"]["collection"], 3);  // glasses
    EXPECT_EQ(project.At("TryPickup")["subMenus"], json::array({"TryPopUp"}));  // the gameplay UI manager's
    EXPECT_EQ(project.At("first question")["minigame"]["type"], "Assignment");
    EXPECT_EQ(project.At("first question")["minigame"]["answers"], json::array({"6", "7", "8", "9"}));
    // One slip out of five questions.
    EXPECT_EQ(project.At("five answered")["minigame"]["done"], true);
    EXPECT_EQ(project.At("five answered")["minigame"]["result"], "4");

    HeadlessRun lunch = HeadlessRun::Walkthrough("chapter2-level7.script");
    EXPECT_EQ(lunch.At("store")["menus"], json::array({"GamePlayStore"}));
    // A juice, a banana and a cookie: 40 + 15 + 25; then Leo's lunch box is in the hand.
    EXPECT_EQ(lunch.At("list bought")["coins"].get<int>(), lunch.At("store")["coins"].get<int>() - 80);
    EXPECT_EQ(lunch.At("store closed")["player"]["objectInHand"], "Lunchbox");
    EXPECT_TRUE(lunch.At("LeoMark")["player"]["objectInHand"].is_null());  // taken by Leo's hand

    HeadlessRun party = HeadlessRun::Walkthrough("chapter2-level10.script");
    EXPECT_EQ(party.At("TryPickup")["tryPopUp"]["collection"], 2);  // an outfit
    // Each press on the green adds a quarter, not the contest's third: four fill the bar.
    EXPECT_EQ(party.At("first dance")["minigame"]["grade"], "Goal");
    EXPECT_EQ(party.At("first dance")["minigame"]["fill"], 0.25);
    EXPECT_EQ(party.At("fourth dance")["minigame"]["fill"], 1.0);
    EXPECT_TRUE(party.At("dance-off won")["minigame"].is_null());
}

// The two tasks that can be lost: a player who dawdles with the card is caught by the hall monitor,
// and one who only stands in the ring loses the final; either way the level fails.
TEST(StoryLevels, LosingTheSpyTaskOrTheKarateFinalFailsTheLevel) {
    struct Loss {
        int level;
        const char* play;  // from the objectives screen, marking the moments before and after the loss
        const char* type;
        const char* field;
        json before;
        const char* reason;  // on the fail screen
    };
    const Loss losses[] = {
        {5,
         "click OK\nwait 0.5\nwalk MiaMark\nwait 27\nwalk SamMark\nwait 16.5\nwalk Card\nwait 1.5\nwalk SignMark\nwait 7.5\n"
         "mark playing\ndump\nwait 13\nmark lost\ndump\n",
         "SpyDetector", "alert", false, "The hall monitor caught you!"},
        {4,
         "click OK\nwait 0.5\nwalk Belt\nwait 1.5\nwalk KitBagMark\nwait 7\nwalk MiaMark\nwait 25\nwalk Bottle\nwait 1.5\n"
         "walk HallDoor\nwait 5\nwalk CoachMark\nwait 15\nwalk WarmUpMark\nwait 7\nwalk RingMark\nwait 1.5\n"
         "click AnnouncementOk\nwait 10\nmark playing\ndump\nwait 6\nmark lost\ndump\n",
         "KarateMatch", "opponentHealth", 100.0, "You were knocked out!"},
    };
    for (const Loss& loss : losses) {
        SCOPED_TRACE("level " + std::to_string(loss.level));
        HeadlessRun run = HeadlessRun::Script("level 3 " + std::to_string(loss.level) + "\n" + loss.play, "--seed 7 --ads none");
        EXPECT_EQ(run.status, 0) << run.errors;
        json playing = run.At("playing");
        EXPECT_EQ(playing["playState"]["over"], false);
        EXPECT_EQ(playing["minigame"]["type"], loss.type);
        EXPECT_EQ(playing["minigame"][loss.field], loss.before);
        json lost = run.At("lost");
        EXPECT_EQ(lost["playState"]["over"], true);
        EXPECT_EQ(lost["menus"], json::array({"LevelFail"}));
        EXPECT_EQ(lost["prefs"]["mode2_UnlockLevel"], loss.level);
        EXPECT_EQ(lost["failReason"], loss.reason);
    }
}
}  // namespace story
}  // namespace

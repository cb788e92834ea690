// The pause screen over every mini-game, reached as a player reaches it: the clock stops, nothing
// moves, fails or completes, a press meant for the game lands on the pause screen, and Resume puts
// back exactly the screens, bars and buttons that showed when Pause was pressed. Also where the pause
// button shows, and what the level-fail screen's rectangle advert does when the screen closes.
#include <gtest/gtest.h>

#include <string>

#include "support/HeadlessRun.h"

namespace {
using nlohmann::json;

// The level's objectives screen, reached as a player would.
std::string OpenLevelFromMenus(int mode, int level) {
    return "level " + std::to_string(mode + 1) + " " + std::to_string(level) + "\n";
}

// Chapter 1 level 4 from play's start to its assignment's first question.
constexpr const char* IntoTheAssignment =
    "walk SharpenStep\nwait 7\nwalk TeacherMark\nwait 25\nwalk Sheet\nwait 1\nwalk Seat\nwait 2.5\n";

struct PausedGame {
    const char* name;
    int mode, level;       // level as numbered on its button
    const char* reach;     // from the objectives screen to the game running
    const char* press;     // what a player would press in the game, while paused
    const char* refused;   // how the runner refuses it: the pause screen is on top, or the control is put away
    const char* record;    // the dump field that shows the game's state
    const char* type;      // the record's type, when it has one
};

// Chapter 2, level 3, from OK to Leo's warning, when the prefect sets off.
constexpr const char* ToThePrefect =
    "walk LockerMark\nwait 1.2\nwalk Poster\nwait 1.2\nwalk MiaTalk\nwait 27\nwalk LeoTalk\nwait 22\n";

const PausedGame Games[] = {
    {"quiz", 0, 3, "walk ChalkBox\nwait 1\nwalk ChalkMark\nwait 1.5\nwalk TeacherMark\nwait 25.5\nwalk BoardMark\nwait 3.5\n", "click AnswerBtn2", "the press on 'AnswerBtn2' lands on '/Gameplay/Canvas/Pause", "minigame", "Quiz"},
    {"assignment", 0, 4, IntoTheAssignment, "click Option2", "the press on 'Option2' lands on '/Gameplay/Canvas/Pause", "minigame", "Assignment"},
    {"checking", 0, 5, "walk MiaMark\nwait 24.5\nwalk Notebook\nwait 1\nwalk SeatByMia\nwait 2.5\n", "click CheckButton", "the press on 'CheckButton' lands on '/Gameplay/Canvas/Pause", "minigame", "CheckAssignment"},
    {"food store", 0, 6, "walk SinkStep\nwait 8\nwalk MiaMark\nwait 17\nwalk Tray\nwait 1\nwalk CounterMark\nwait 11.5\n", "click Food2", "no active interactable button 'Food2'", "foodStore", nullptr},
    {"dance", 1, 1,
     "walk HelloTalk\nwait 27\nwalk Shoes\nwait 1.2\nwalk WarmUpMark\nwait 8\nwalk PartnerTalk\nwait 16\nwalk MusicTalk\nwait 14\n"
     "walk StageMark\nwait 1.5\nclick StartDanceButton\nwait 0.3\n",
     "click DanceButton",
     "the press on 'DanceButton' lands on '/Gameplay/Canvas/Pause",
     "minigame", "DanceCompetition"},
    // The opponent is walking up and about to strike.
    {"karate", 1, 2,
     "walk Belt\nwait 1.2\nwalk BeltTalk\nwait 28\nwalk Bottle\nwait 1.2\nwalk RingsideMark\nwait 2\nwalk BowMark\nwait 1.2\n"
     "walk RulesTalk\nwait 22\nwalk RingMark\nwait 1.5\nclick AnnouncementOk\nwait 1.2\n",
     "click AttackButton",
     "the press on 'AttackButton' lands on '/Gameplay/Canvas/Pause",
     "minigame", "KarateMatch"},
    // The prefect follows on the player's heels.
    {"spy", 1, 3, ToThePrefect, "click SprintButton", "no active interactable button 'SprintButton'", "minigame", "SpyDetector"},
    {"photo", 1, 4,
     "walk EditorTalk\nwait 30\nwalk PaperCamera\nwait 1.2\nwalk LeoTalk\nwait 21\nwait 8\nwalk PhotoSpot\nwait 1.5\n",
     "slider ZoomSlider 0.8", "'ZoomSlider' is covered", "minigame", "PhotoCapturing"},
    // The arrow swings; the keeper waits.
    {"shoot-out", 2, 1, "walk CoachMark\nwait 17\nwalk Ball\nwait 1.5\nwalk PenaltyMark\nwait 1.5\n", "click ThrowButton",
     "the press on 'ThrowButton' lands on '/Gameplay/Canvas/Pause", "minigame", "SportsMatch"},
};

TEST(PauseScenario, EveryMiniGameStandsStillWhilePausedAndResumesAsItWas) {
    for (const PausedGame& game : Games) {
        SCOPED_TRACE(game.name);
        std::string script = OpenLevelFromMenus(game.mode, game.level) + "click OK\nwait 0.5\n" + game.reach +
                             "mark before\ndump\nclick Pause\nmark paused\ndump\n" + game.press + "\nwait 10\nmark later\ndump\nclick Resume\nmark resumed\ndump\n";
        HeadlessRun run = HeadlessRun::Script(script, "--ads none --seed 7");
        const json &before = run.At("before"), &paused = run.At("paused"), &later = run.At("later"), &resumed = run.At("resumed");
        if (game.type) {
            EXPECT_EQ(before[game.record]["type"], game.type);
        }
        EXPECT_FALSE(before[game.record].is_null());
        EXPECT_EQ(before["paused"], false);

        EXPECT_EQ(paused["menus"], json::array({"Pause"}));
        EXPECT_EQ(paused["paused"], true);
        EXPECT_EQ(paused["timeScale"], 0.0);
        // Ten seconds on the pause screen change nothing, and the press went nowhere.
        EXPECT_EQ(later[game.record], paused[game.record]);
        EXPECT_EQ(later["player"]["position"], paused["player"]["position"]);
        EXPECT_EQ(later["menus"], json::array({"Pause"}));
        EXPECT_EQ(later["playState"]["over"], false);
        EXPECT_EQ(later["playState"]["complete"], false);
        EXPECT_NE(run.errors.find(game.refused), std::string::npos) << run.errors;
        EXPECT_EQ(Count(run.errors, "error: "), 1) << run.errors;

        EXPECT_EQ(resumed["paused"], false);
        EXPECT_EQ(resumed["timeScale"], 1.0);
        EXPECT_EQ(resumed["playState"]["start"], true);
        for (const char* shown : {"menus", "subMenus", "specialMenus", "heading", "buttons", "widgets"})
            EXPECT_EQ(resumed[shown], before[shown]) << shown;
        EXPECT_FALSE(resumed[game.record].is_null());
    }
}

TEST(PauseScenario, AfterResumeInTheAssignmentEveryAnswerCanBePressed) {
    // The right answer to the first question is the third option, the one the camera pad used to catch.
    std::string script = OpenLevelFromMenus(0, 4) + "click OK\nwait 0.5\n" + IntoTheAssignment + "click Pause\nwait 3\nclick Resume\n"
                         "mark resumed\ndump\nclick Option2\nwait 1.2\nmark answered\ndump\n";
    HeadlessRun run = HeadlessRun::Script(script, "--ads none");
    EXPECT_EQ(run.status, 0) << run.errors;
    const json& resumed = run.At("resumed");
    EXPECT_EQ(resumed["menus"], json::array());
    int options = 0;
    for (const json& widget : resumed["widgets"]) {
        std::string name = widget["name"];
        EXPECT_TRUE(name.rfind("Option", 0) == 0 || name == "PauseButton") << name << " is back over the assignment";
        if (name.rfind("Option", 0) == 0) {
            ++options;
            EXPECT_EQ(widget["covered"], false) << name;
        }
    }
    EXPECT_EQ(options, 4);
    EXPECT_EQ(run.At("answered")["minigame"]["right"], 1);
    EXPECT_EQ(run.At("answered")["minigame"]["marks"], json::array({"cross", "cross", "tick", "cross"}));
}

TEST(PauseScenario, ReplayFromThePauseScreenLoadsTheLevelAgainWithTheClockRunning) {
    HeadlessRun run = HeadlessRun::Script(OpenLevelFromMenus(0, 4) + "click OK\nwait 0.5\n" + IntoTheAssignment + "click Pause\n"
                                                             "click Replay\nwait 2.5\nmark replayed\ndump\n",
                                          "--ads none");
    EXPECT_EQ(run.status, 0) << run.errors;
    EXPECT_EQ(run.At("replayed")["menus"], json::array({"ObjectivesScreen"}));
    EXPECT_EQ(run.At("replayed")["level"]["resource"], "Levels/Chapter 1/ClassRoom/Level3");
    EXPECT_EQ(run.At("replayed")["timeScale"], 1.0);
    EXPECT_EQ(run.At("replayed")["paused"], false);
}

TEST(PauseScenario, ThePauseButtonShowsOnlyWhereItPauses) {
    struct Where {
        const char* screen;
        const char* menu;
        bool pause;
    };
    const Where places[] = {{"splash", "Loading", false}, {"settings", "Setting", false}, {"exit question", "Exit", false},
                            {"level", "HUD", true},       {"pause screen", "Pause", false}};
    HeadlessRun run = HeadlessRun::Script(
        "wait 1\nmark splash\ndump\nwait 2.5\nclick SettingButton\nmark settings\ndump\nclick Close\nclick ExitButton\nmark exit question\ndump\nclick Close\n"
        "pref Tutorial int 1\nlevel 1 1\nclick OK\nwait 1\nmark level\ndump\n"
        "click Pause\nmark pause screen\ndump\n",
        "--ads none");
    EXPECT_EQ(run.status, 0) << run.errors;
    for (const Where& place : places) {
        SCOPED_TRACE(place.screen);
        EXPECT_EQ(run.At(place.screen)["menus"], json::array({place.menu}));
        EXPECT_EQ(run.At(place.screen)["buttons"]["pause"], place.pause);
    }
}

TEST(PauseScenario, TheLevelFailRectangleAdvertGoesWhenTheScreenCloses) {
    // With adverts: the app-open one comes 6 s after the start, and the way to the level closes it.
    // Walking into the prefect fails the level; the fail countdown's interstitial is closed.
    std::string fail = "wait 6.5\n" + OpenLevelFromMenus(1, 3) + "click OK\nwait 0.5\n" + ToThePrefect +
                       "walk Prefect\nwait 4\nad close\nwait 1\nmark failed\ndump\n";
    struct Leaving {
        const char* button;
        const char* after;
        const char* scene;
    };
    for (const Leaving& leaving : {Leaving{"Replay", "frames 2\nad close\nwait 2.5\n", "SchoolCorridor"},
                                   Leaving{"Home", "frames 2\nad close\nwait 2.5\n", "MainMenu"}}) {
        SCOPED_TRACE(leaving.button);
        HeadlessRun run = HeadlessRun::Script(fail + "click " + leaving.button + "\n" + leaving.after + "mark left\ndump\n");
        EXPECT_EQ(run.status, 0) << run.errors;
        EXPECT_EQ(run.At("failed")["menus"], json::array({"LevelFail"}));
        EXPECT_EQ(run.At("failed")["ads"]["rectBanner"], true);
        EXPECT_EQ(run.At("left")["scene"], leaving.scene);
        EXPECT_EQ(run.At("left")["ads"]["rectBanner"], false);
    }
}

}  // namespace

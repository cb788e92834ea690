// A player is never stranded: pausing and leaving a level, closing the settings and the exit
// question, and a level whose location cannot set it up.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "support/HeadlessRun.h"
#include "support/TestEngine.h"

namespace {
using nlohmann::json;
namespace fs = std::filesystem;

// From a fresh install to the first level's HUD (the opening cut-scene, then OK).
const char* const IntoLevelOne = "level 1 1\nclick OK\nwait 1\n";

// The bundled content with some location scenes emptied, as a scene no one has furnished yet.
struct ContentCopy {
    fs::path root = TestEngine::MakeTempFolder("recess-content");
    explicit ContentCopy(std::initializer_list<const char*> emptyScenes) {
        fs::copy(TestEngine::BundledContent(), root, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
        for (const char* scene : emptyScenes) std::ofstream(root / "scenes" / (std::string(scene) + ".json")) << R"({"nodes": []})";
    }
    ~ContentCopy() {
        std::error_code ec;
        fs::remove_all(root, ec);
    }
    std::string Option() const { return "--ads none --content '" + root.string() + "'"; }
};

TEST(LeavingScreensScenario, ThePauseButtonPausesResumesAndGoesHome) {
    HeadlessRun run = HeadlessRun::Script(std::string(IntoLevelOne) +
                                              "click Pause\nmark paused\ndump\nclick Resume\nmark resumed\ndump\n"
                                              "click Pause\nclick Home\nwait 2.5\nmark home\ndump\n",
                                          "--ads none");
    EXPECT_EQ(run.status, 0) << run.errors;
    EXPECT_EQ(run.At("paused")["menus"], json::array({"Pause"}));
    EXPECT_EQ(run.At("paused")["playState"]["pause"], true);
    EXPECT_EQ(run.At("resumed")["menus"], json::array({"HUD"}));
    EXPECT_EQ(run.At("resumed")["playState"]["start"], true);
    EXPECT_EQ(run.At("resumed")["playState"]["pause"], false);
    EXPECT_EQ(run.At("home")["scene"], "MainMenu");
    EXPECT_EQ(run.At("home")["menus"], json::array({"MainMenu"}));
}

TEST(LeavingScreensScenario, ClosingSettingsOrExitReturnsToTheMenuTheyCovered) {
    HeadlessRun run = HeadlessRun::Script(
        "wait 3\nclick SettingButton\nmark settings\ndump\nclick Close\nmark settings closed\ndump\n"
        "click ExitButton\nmark exit\ndump\nclick Close\nmark exit closed\ndump\n"
        "click Chapter 1\nclick Play\nclick SettingButton\nclick Close\nmark levels\ndump\n",
        "--ads none");
    EXPECT_EQ(run.status, 0) << run.errors;
    EXPECT_EQ(run.At("settings")["menus"], json::array({"Setting"}));
    EXPECT_EQ(run.At("exit")["menus"], json::array({"Exit"}));
    for (const char* mark : {"settings closed", "exit closed"}) {
        const json& menu = run.At(mark);
        EXPECT_EQ(menu["menus"], json::array({"MainMenu"})) << mark;
        EXPECT_EQ(menu["subMenus"], json::array()) << mark;
        EXPECT_EQ(menu["specialMenus"], json::array({"CoinsBar"})) << mark;
        EXPECT_EQ(menu["heading"], "Main Menu") << mark;
        EXPECT_EQ(menu["buttons"], (json{{"exit", true}, {"back", false}, {"pause", false}, {"settings", true}})) << mark;
    }
    EXPECT_EQ(run.At("levels")["menus"], json::array({"LevelSelection"}));
    EXPECT_EQ(run.At("levels")["heading"], "Level Selection");
    EXPECT_EQ(run.At("levels")["buttons"]["back"], true);
}

// A level whose location scene was left empty, reached through the menu or by the level's own
// switch of location: one error naming the scene and the level, then the main menu.
TEST(LeavingScreensScenario, ALocationWithoutAGameplayManagerReturnsToTheMenuWithOneError) {
    struct Case {
        const char* scene;
        const char* script;  // marks a moment in the empty scene, then one in the menu
        const char* resource;
    };
    const Case cases[] = {
        // The level list's button: `level` cannot reach a level that sends the player back.
        {"Cafeteria",
         "pref StartingCutScene int 1\npref mode0_UnlockLevel int 6\nwait 3\nclick Chapter 1\nclick Play\n"
         "click Render#6\nwait 2.5\nmark empty scene\ndump\nwait 2.2\nmark menu\ndump\n",
         "Levels/Chapter 1/Cafeteria/Level5"},
        // Chapter 1 level 2 walks from the class room to the library once the teacher has sent the player.
        {"Library",
         "level 1 2\nclick OK\nwait 0.5\nwalk TeacherMark\nwait 19\nwalk LibraryDoor\nwait 3.5\nmark empty scene\ndump\n"
         "wait 2.2\nmark menu\ndump\n",
         "Levels/Chapter 1/Library/Level1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scene);
        ContentCopy content({c.scene});
        HeadlessRun run = HeadlessRun::Script(c.script, content.Option());
        EXPECT_EQ(run.status, 0) << run.errors;
        EXPECT_EQ(run.At("empty scene")["scene"], c.scene);
        EXPECT_EQ(run.At("empty scene")["menus"], json::array({"Loading"}));
        EXPECT_EQ(run.At("empty scene")["prefs"]["SceneChangerTask"], 0);
        EXPECT_EQ(run.At("menu")["scene"], "MainMenu");
        EXPECT_EQ(run.At("menu")["menus"], json::array({"MainMenu"}));
        EXPECT_EQ(Count(run.errors, "error: "), 1) << run.errors;
        EXPECT_NE(run.errors.find(std::string("The scene ") + c.scene + " has no gameplay manager to play " + c.resource),
                  std::string::npos)
            << run.errors;
    }
}

}  // namespace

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
const char* const IntoLevelOne = "wait 3.5\nclick Chapter 1\nclick Play\nclick Render#1\nwait 10.5\nclick OK\nwait 1\n";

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
                                              "click Pause\ndump\nclick Resume\ndump\nclick Pause\nclick Home\nwait 2.5\ndump\n",
                                          "--ads none");
    EXPECT_EQ(run.status, 0) << run.errors;
    ASSERT_EQ(run.dumps.size(), 3u) << run.output;
    EXPECT_EQ(run.dumps[0]["menus"], json::array({"Pause"}));
    EXPECT_EQ(run.dumps[0]["playState"]["pause"], true);
    EXPECT_EQ(run.dumps[1]["menus"], json::array({"HUD"}));
    EXPECT_EQ(run.dumps[1]["playState"]["start"], true);
    EXPECT_EQ(run.dumps[1]["playState"]["pause"], false);
    EXPECT_EQ(run.dumps[2]["scene"], "MainMenu");
    EXPECT_EQ(run.dumps[2]["menus"], json::array({"MainMenu"}));
}

TEST(LeavingScreensScenario, ClosingSettingsOrExitReturnsToTheMenuTheyCovered) {
    HeadlessRun run = HeadlessRun::Script(
        "wait 3\nclick SettingButton\ndump\nclick Close\ndump\nclick ExitButton\ndump\nclick Close\ndump\n"
        "click Chapter 1\nclick Play\nclick SettingButton\nclick Close\ndump\n",
        "--ads none");
    EXPECT_EQ(run.status, 0) << run.errors;
    ASSERT_EQ(run.dumps.size(), 5u) << run.output;
    EXPECT_EQ(run.dumps[0]["menus"], json::array({"Setting"}));
    EXPECT_EQ(run.dumps[2]["menus"], json::array({"Exit"}));
    for (int i : {1, 3}) {
        EXPECT_EQ(run.dumps[i]["menus"], json::array({"MainMenu"})) << i;
        EXPECT_EQ(run.dumps[i]["subMenus"], json::array()) << i;
        EXPECT_EQ(run.dumps[i]["specialMenus"], json::array({"CoinsBar"})) << i;
        EXPECT_EQ(run.dumps[i]["heading"], "Main Menu") << i;
        EXPECT_EQ(run.dumps[i]["buttons"], (json{{"exit", true}, {"back", false}, {"pause", false}, {"settings", true}}))
            << i;
    }
    EXPECT_EQ(run.dumps[4]["menus"], json::array({"LevelSelection"}));
    EXPECT_EQ(run.dumps[4]["heading"], "Level Selection");
    EXPECT_EQ(run.dumps[4]["buttons"]["back"], true);
}

// A level whose location scene was left empty, reached through the menu or by the level's own
// switch of location: one error naming the scene and the level, then the main menu.
TEST(LeavingScreensScenario, ALocationWithoutAGameplayManagerReturnsToTheMenuWithOneError) {
    struct Case {
        const char* scene;
        const char* script;  // ends with a dump in the empty scene and one in the menu
        const char* resource;
    };
    const Case cases[] = {
        {"Cafeteria",
         "pref StartingCutScene int 1\npref mode0_UnlockLevel int 6\nwait 3\nclick Chapter 1\nclick Play\n"
         "click Render#6\nwait 2.5\ndump\nwait 2.2\ndump\n",
         "Levels/Chapter 1/Cafeteria/Level5"},
        // Chapter 1 level 2 walks from the class room to the library.
        {"Library",
         "pref StartingCutScene int 1\npref Tutorial int 1\npref mode0_UnlockLevel int 2\nwait 3\nclick Chapter 1\n"
         "click Play\nclick Render#2\nwait 6\nclick OK\nwait 0.5\nwalk LibraryDoor\nwait 3.5\ndump\nwait 2.2\ndump\n",
         "Levels/Chapter 1/Library/Level1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scene);
        ContentCopy content({c.scene});
        HeadlessRun run = HeadlessRun::Script(c.script, content.Option());
        EXPECT_EQ(run.status, 0) << run.errors;
        ASSERT_EQ(run.dumps.size(), 2u) << run.output;
        EXPECT_EQ(run.dumps[0]["scene"], c.scene);
        EXPECT_EQ(run.dumps[0]["menus"], json::array({"Loading"}));
        EXPECT_EQ(run.dumps[0]["prefs"]["SceneChangerTask"], 0);
        EXPECT_EQ(run.dumps[1]["scene"], "MainMenu");
        EXPECT_EQ(run.dumps[1]["menus"], json::array({"MainMenu"}));
        EXPECT_EQ(Count(run.errors, "error: "), 1) << run.errors;
        EXPECT_NE(run.errors.find(std::string("The scene ") + c.scene + " has no gameplay manager to play " + c.resource),
                  std::string::npos)
            << run.errors;
    }
}

}  // namespace

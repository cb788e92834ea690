/*
 * Drives the shared navigation UI inside a running test engine and checks what a player would see
 * after each switch, back press or scene change. Most tests start the engine with the bundled
 * content, reach the main menu, then act through SharedUI::Instance and read back visibility,
 * active menus, log text or the pending scene index. Menus used during gameplay have to be
 * registered with AddGameplayRegistry before a test switches to them. State carries over between
 * steps within a test, so the order of rows and calls is part of what is checked.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "platform/scene/SceneManager.h"
#include "ui/MenuFixture.h"

namespace {
using menutest::Shown;

// One switch and the shared widgets expected after it. The same menu can expect different
// backgrounds: CharacterSelection expects true after MainMenu but false after the HUD row turned
// it off, and only the closing MainMenu row turns it on again. Inserting or moving a row can
// therefore change what later rows should expect.
struct MenuRow {
    const char* menu;
    bool exit, back, pause, settings, coinsBar;
    // An empty string differs from nullopt: the HUD row expects the heading to be shown with no
    // text.
    std::optional<std::string> heading;  // nullopt: hidden
    bool barBackground;                  // state after this switch (rows run in order)
};

// Rows run in this order, so "unchanged" backgrounds read the previous row's state.
const MenuRow kRows[] = {
    {"MainMenu", true, false, false, true, true, "Main Menu", true},
    {"CharacterSelection", false, true, false, true, true, "Character Selection", true},
    {"LevelSelection", false, true, false, true, true, "Level Selection", true},
    {"ModeSelection", false, true, false, true, false, std::nullopt, true},
    {"GamePlayStore", false, false, true, false, true, "Food Store", true},
    {"HUD", false, false, true, false, true, "", false},
    {"Pause", false, false, false, false, false, std::nullopt, false},  // the pause button would open nothing
    // Left only through its own buttons, which pay the completion coins.
    {"LevelComplete", false, false, false, false, false, std::nullopt, false},
    {"LevelFail", false, false, false, false, false, std::nullopt, false},
    {"CharacterSelection", false, true, false, true, true, "Character Selection", false},
    {"MainMenu", true, false, false, true, true, "Main Menu", true},
};

TEST(SharedUI, EachMenuSetsTheSharedButtonsCoinsBarAndHeading) {
    TestEngine engine(TestEngine::Options{.bundledContent = true});
    ASSERT_TRUE(engine.Start());
    ASSERT_TRUE(menutest::ReachMainMenu(engine));
    menutest::AddGameplayRegistry(engine, {"HUD", "Pause", "LevelComplete", "LevelFail", "GamePlayStore"});
    SharedUI& ui = *SharedUI::Instance;
    // The Image's enabled flag is checked separately from the bar's visibility, because they
    // differ: ModeSelection hides the coins bar while the background stays enabled.
    Image* background = ui.CoinBarBg->GetComponent<Image>();
    ASSERT_NE(background, nullptr);
    ui.SwitchMenu("ModeSelection");  // so the first row is a real switch

    for (const MenuRow& row : kRows) {
        SCOPED_TRACE(row.menu);
        ui.SwitchMenu(row.menu);
        EXPECT_TRUE(ui.GetActiveMenu(row.menu));
        EXPECT_EQ(Shown(ui.exitButton), row.exit);
        EXPECT_EQ(Shown(ui.backButton), row.back);
        EXPECT_EQ(Shown(ui.pauseButton), row.pause);
        EXPECT_EQ(Shown(ui.settingButton), row.settings);
        EXPECT_EQ(ui.IsSpecialMenuActive("CoinsBar"), row.coinsBar);
        EXPECT_EQ(Shown(ui.screenHeading), row.heading.has_value());
        // The text is compared only when a heading is expected, since dereferencing an empty
        // optional is undefined.
        if (row.heading) { EXPECT_EQ(menutest::LabelText(ui.screenHeading.Get()), *row.heading); }
        EXPECT_EQ(background->Enabled(), row.barBackground);
    }
}

TEST(SharedUI, SwitchingToTheActiveMenuChangesNothing) {
    TestEngine engine(TestEngine::Options{.bundledContent = true});
    ASSERT_TRUE(engine.Start());
    ASSERT_TRUE(menutest::ReachMainMenu(engine));
    SharedUI& ui = *SharedUI::Instance;
    // These three states are the opposite of what a real switch to MainMenu sets, so a repeated
    // switch that reapplied the menu's layout would flip them and fail the checks below.
    ui.backButton->SetActive(true);
    ui.pauseButton->SetActive(true);
    ui.screenHeading->SetActive(false);
    ui.SwitchMenu("MainMenu");
    EXPECT_TRUE(ui.GetActiveMenu("MainMenu"));
    EXPECT_TRUE(Shown(ui.backButton));
    EXPECT_TRUE(Shown(ui.pauseButton));
    EXPECT_FALSE(Shown(ui.screenHeading));
    EXPECT_TRUE(engine.Logged("MainMenu"));
}

TEST(SharedUI, UnknownMenuHidesEveryMenuAndLogs) {
    TestEngine engine(TestEngine::Options{.bundledContent = true});
    ASSERT_TRUE(engine.Start());
    ASSERT_TRUE(menutest::ReachMainMenu(engine));
    SharedUI& ui = *SharedUI::Instance;
    ui.SwitchMenu("Nowhere");
    EXPECT_TRUE(engine.Logged("No Menu Found! Nowhere"));
    // MainMenu was active before the call, so a failed lookup still hides the current menu instead
    // of leaving it up.
    for (const char* menu : {"MainMenu", "Loading", "CharacterSelection"}) EXPECT_FALSE(ui.GetActiveMenu(menu)) << menu;
}

struct BackRow {
    const char* from;
    const char* to;
};

TEST(SharedUI, BackGoesOneScreenUp) {
    TestEngine engine(TestEngine::Options{.bundledContent = true});
    ASSERT_TRUE(engine.Start());
    ASSERT_TRUE(menutest::ReachMainMenu(engine));
    SharedUI& ui = *SharedUI::Instance;
    // MainMenu has no parent, so Back is expected to leave it open. Each row switches to its own
    // starting menu and does not depend on where the previous one ended.
    for (BackRow row : {BackRow{"ModeSelection", "MainMenu"}, BackRow{"CharacterSelection", "MainMenu"},
                        BackRow{"LevelSelection", "CharacterSelection"}, BackRow{"MainMenu", "MainMenu"}}) {
        ui.SwitchMenu(row.from);
        ui.BackButton();
        EXPECT_TRUE(ui.GetActiveMenu(row.to)) << row.from << " -> " << row.to;
        // Skipped for MainMenu to MainMenu, where it would contradict the check above. The
        // std::string makes this compare text, not pointers.
        if (std::string(row.from) != row.to) { EXPECT_FALSE(ui.GetActiveMenu(row.from)) << row.from; }
    }
}

TEST(SharedUI, BackOverLevelCompleteClosesTheCoinsStoreFirstThenReturnsToTheMenuScene) {
    TestEngine engine(TestEngine::Options{.bundledContent = true});
    ASSERT_TRUE(engine.Start());
    ASSERT_TRUE(menutest::ReachMainMenu(engine));
    menutest::AddGameplayRegistry(engine, {"HUD", "LevelComplete"});
    SharedUI& ui = *SharedUI::Instance;
    ui.SwitchMenu("LevelComplete");
    // Any value other than 1 would do: it shows that the first press leaves the target alone and
    // the second one changes it.
    ui.SetNextSceneIndex(4);
    ui.SubMenu("CoinsStore");
    ASSERT_TRUE(ui.IsSubMenuActive("CoinsStore"));

    // The first press is used up by the open sub menu, so LevelComplete stays active and no scene
    // change is prepared.
    ui.BackButton();
    EXPECT_FALSE(ui.IsSubMenuActive("CoinsStore"));
    EXPECT_TRUE(ui.IsSpecialMenuActive("CoinsBar"));
    EXPECT_TRUE(ui.GetActiveMenu("LevelComplete"));
    EXPECT_EQ(ui.NextSceneIndex(), 4);

    // With no sub menu open, Back targets index 1, the MainMenu scene, and hands over to Loading.
    ui.BackButton();
    EXPECT_EQ(ui.NextSceneIndex(), 1);
    EXPECT_TRUE(ui.GetActiveMenu("Loading"));
    EXPECT_FALSE(ui.GetActiveMenu("LevelComplete"));
}

TEST(SharedUI, LoadingSwitchesToThePendingSceneTwoSecondsLater) {
    TestEngine engine(TestEngine::Options{.bundledContent = true});
    ASSERT_TRUE(engine.Start());
    ASSERT_TRUE(menutest::ReachMainMenu(engine));
    SharedUI& ui = *SharedUI::Instance;
    ui.SetNextSceneIndex("Library");
    ui.SwitchMenu("Loading");
    // The two checks fall at 1.9 and 2.1 seconds, either side of the two-second wait.
    engine.Seconds(1.9);
    EXPECT_EQ(engine->Scenes().ActiveSceneName(), "MainMenu");
    engine.Seconds(0.2);
    EXPECT_EQ(engine->Scenes().ActiveSceneName(), "Library");
}

TEST(SharedUI, NextSceneIndexByName) {
    TestEngine engine(TestEngine::Options{.bundledContent = true});
    ASSERT_TRUE(engine.Start());
    engine.Frames(1);
    SharedUI& ui = *SharedUI::Instance;
    struct Case {
        const char* name;
        int expected;
    };
    // Starting from 3 makes the first case, which expects 0, prove a real change and not a default
    // value.
    ui.SetNextSceneIndex(3);
    // Unknown names, wrong case and the empty name keep the previous target.
    for (Case c : {Case{"MySplash", 0}, Case{"Cafeteria", 6}, Case{"Nowhere", 6}, Case{"cafeteria", 6}, Case{"", 6},
                   Case{"SchoolExterior", 7}, Case{"MainMenu", 1}}) {
        // Each call builds on the last: Cafeteria sets 6, the next three names leave it at 6, and
        // SchoolExterior then moves it to 7.
        ui.SetNextSceneIndex(std::string(c.name));
        EXPECT_EQ(ui.NextSceneIndex(), c.expected) << c.name;
    }
}

// The content's scene table is the one read: with another order, names find its indexes.
TEST(SharedUI, NextSceneIndexByNameFollowsTheContentsTable) {
    TestEngine engine;
    // A name's index is its position here, counted from 0, so Cafeteria is 2 and Library 3, while
    // the bundled content has Cafeteria at 6.
    engine.WriteSceneTable({"Boot", "MainMenu", "Cafeteria", "Library"});
    // The boot scene needs a node carrying SharedUI, or Instance would not be set for the checks
    // below.
    engine.WriteContent("scenes/Boot.json", R"({"nodes": [{"name": "Navigator", "components": [{"type": "SharedUI"}]}]})");
    ASSERT_TRUE(engine.Start());
    engine.Frames(1);
    ASSERT_TRUE(SharedUI::Instance);
    SharedUI::Instance->SetNextSceneIndex(std::string("Library"));
    EXPECT_EQ(SharedUI::Instance->NextSceneIndex(), 3);
    SharedUI::Instance->SetNextSceneIndex(std::string("Cafeteria"));
    EXPECT_EQ(SharedUI::Instance->NextSceneIndex(), 2);
    // This name is 7 in the bundled content but absent from this table, so the target stays at
    // Cafeteria's 2.
    SharedUI::Instance->SetNextSceneIndex(std::string("SchoolExterior"));
    EXPECT_EQ(SharedUI::Instance->NextSceneIndex(), 2);
}

TEST(SharedUI, GameplayRegistryReadsAbsentAfterItsSceneUnloads) {
    TestEngine engine(TestEngine::Options{.bundledContent = true});
    ASSERT_TRUE(engine.Start());
    ASSERT_TRUE(menutest::ReachMainMenu(engine));
    menutest::AddGameplayRegistry(engine, {"HUD"});
    // This reference is used again after the scene reload, so the test relies on the navigator
    // outliving the scene that held the registry.
    SharedUI& ui = *SharedUI::Instance;
    ui.SwitchMenu("HUD");
    ASSERT_TRUE(ui.GetActiveMenu("HUD"));

    ui.SetNextSceneIndex(1);
    ui.SwitchMenu("Loading");
    engine.Seconds(2.1);  // the menu scene loads again, without the registry
    ASSERT_TRUE(menutest::ReachMainMenu(engine));
    // The navigator's link to the registry must read as null once its scene is gone, and the menu
    // queries that follow must cope with that.
    EXPECT_EQ(ui.gamePlayUIManager.Get(), nullptr);
    EXPECT_FALSE(ui.GetActiveMenu("HUD"));
    ui.SwitchMenu("HUD");
    EXPECT_TRUE(engine.Logged("No Menu Found! HUD"));
    // Lookups fall through to the menu scene and the navigator's own list.
    ui.SwitchMenu("LevelSelection");
    EXPECT_TRUE(ui.GetActiveMenu("LevelSelection"));
    ui.SwitchMenu("Loading");
    EXPECT_TRUE(ui.GetActiveMenu("Loading"));
}

}  // namespace

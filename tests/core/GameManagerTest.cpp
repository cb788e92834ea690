/*
 * Tests the lookups that GameManager makes from saved preferences and content: outfit to character
 * model, mode to unlocked levels and name, and carried item to template. Most tests use the
 * fixture, which starts the bundled content and then sets preferences through GamePrefsHandler
 * before asking the manager. The last test starts a scene that holds nothing but the manager, to
 * cover the lookup without an inventory.
 */
#include "core/GameManager.h"

#include <gtest/gtest.h>

#include <string>

#include "core/GamePrefsHandler.h"
#include "platform/store/PrefsStore.h"
#include "support/TestEngine.h"

namespace {

// The bundled start-up scene, with the game manager in place.
class GameManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(engine.Start());
        ASSERT_NE(GameManager::Instance, nullptr);
        manager = GameManager::Instance;
    }
    TestEngine engine{TestEngine::Options{.bundledContent = true}};
    GameManager* manager = nullptr;
};

TEST_F(GameManagerTest, OutfitMapsToCharacterModel) {
    // Outfits 0 to 8 map in blocks of three, so 5 gives 5 / 3 = 1 and 8 gives 2. Numbers outside
    // that range, such as 9, -1 and 100, fall back to model 0.
    const std::pair<int, int> cases[] = {{0, 0}, {2, 0}, {3, 1}, {5, 1}, {6, 2}, {8, 2}, {9, 0}, {-1, 0}, {100, 0}};
    for (auto [outfit, model] : cases) {
        EXPECT_EQ(manager->GetPlayerIndex(outfit), model) << "outfit " << outfit;
        GamePrefsHandler::SetCurrentPlayerNo(outfit);
        // Without an argument the method takes the outfit from the preferences, so the saved value
        // must lead to the same model as the explicit one.
        EXPECT_EQ(manager->GetPlayerIndex(), model) << "saved outfit " << outfit;
    }
}

TEST_F(GameManagerTest, UnlockedLevelsFollowTheSavedMode) {
    // Three different counts, so that reading the wrong mode's key cannot pass by chance.
    GamePrefsHandler::SetMode0UnlockLevel(4);
    GamePrefsHandler::SetMode1UnlockLevel(6);
    GamePrefsHandler::SetMode2UnlockLevel(8);
    // Modes 3 and -1 have no count of their own here and read mode 0's, which is 4.
    const std::pair<int, int> cases[] = {{0, 4}, {1, 6}, {2, 8}, {3, 4}, {-1, 4}};
    for (auto [mode, count] : cases) {
        GamePrefsHandler::SetCurrentMode(mode);
        EXPECT_EQ(manager->GetTotalUnlockedLevels(), count) << "mode " << mode;
        EXPECT_EQ(manager->GetTotalUnlockedLevels(mode), count) << "mode " << mode;
    }
    EXPECT_EQ(manager->GetTotalLevels(), 10);
}

TEST_F(GameManagerTest, SettingUnlockedLevelsWritesOnlyTheCurrentMode) {
    GamePrefsHandler::SetCurrentMode(1);
    manager->SetTotalUnlockedLevels(5);
    EXPECT_EQ(GamePrefsHandler::Mode1UnlockLevel(), 5);
    // Mode 0 still reads 1, its value when nothing has been saved.
    EXPECT_EQ(GamePrefsHandler::Mode0UnlockLevel(), 1);

    GamePrefsHandler::SetCurrentMode(3);
    // An unlisted mode reads mode 0's count but must not write to it. Comparing the whole store
    // catches a write under any key.
    auto before = engine->Prefs().All();
    manager->SetTotalUnlockedLevels(9);
    EXPECT_EQ(engine->Prefs().All(), before);
}

TEST_F(GameManagerTest, ModeNames) {
    const std::pair<int, const char*> cases[] = {
        {0, "Chapter 1"}, {1, "Chapter 2"}, {2, "Chapter 3"}, {3, "Freshman"}, {5, "Freshman"}, {-1, "Freshman"}};
    for (auto [mode, name] : cases) {
        GamePrefsHandler::SetCurrentMode(mode);
        EXPECT_EQ(GameManager::GetCurrentModeName(), name) << "mode " << mode;
    }
}

TEST_F(GameManagerTest, CarriedItemFindsItsTemplate) {
    manager->tempItemName = "Notebook";
    // The result is the itemTemplate of the entry whose itemName matches, not the name itself.
    EXPECT_EQ(manager->GetItemToInstantiate(), "Items/Notebook");
    EXPECT_TRUE(engine.Errors().empty());
}

TEST_F(GameManagerTest, UnknownCarriedItemLogsAndGivesNothing) {
    manager->tempItemName = "book";  // names compare case-sensitively
    EXPECT_EQ(manager->GetItemToInstantiate(), "");
    ASSERT_EQ(engine.Errors().size(), 1u);
    EXPECT_EQ(engine.Errors()[0], "No item found with the name of: book");
}

TEST(GameManagerNoInventory, MissLogsTheSameLine) {
    TestEngine engine;
    engine.WriteSceneTable({"Start"});
    // No asset with pickable items is written, so the lookup has no list to search and must still
    // end in the ordinary miss: an empty result and one error.
    engine.WriteContent("scenes/Start.json", R"({"nodes": [{"name": "GameManager", "components": [{"type": "GameManager"}]}]})");
    ASSERT_TRUE(engine.Start());
    ASSERT_NE(GameManager::Instance, nullptr);
    GameManager::Instance->tempItemName = "Ball";
    EXPECT_EQ(GameManager::Instance->GetItemToInstantiate(), "");
    EXPECT_EQ(engine.Errors(), std::vector<std::string>{"No item found with the name of: Ball"});
}

}  // namespace

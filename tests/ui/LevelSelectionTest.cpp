/*
 * Checks the level selection menu in the bundled content: which offer each level shows, what a
 * click saves and where it leads. Each test opens the menu with a chosen number of unlocked
 * levels, turns the ten buttons into a short string and clicks through the Button component.
 * Adverts are not played; tests read the pending kind from Callbacks and report the advert as
 * watched themselves. Saved progress counts levels from 1, whereas the current level is stored
 * from 0.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/store/PrefsStore.h"
#include "platform/ui/Button.h"
#include "services/Callbacks.h"
#include "ui/MenuFixture.h"

namespace {

// What one level button shows: P playable, U "Unlock" offer, T "Try" offer; '*' marks the glow.
std::string Buttons(TestEngine& engine) {
    std::string out;
    for (int level = 1; level <= 10; ++level) {
        SceneNode* root = engine->Scenes().FindNode("Level" + std::to_string(level));
        // Returning the name of the missing node makes the failed comparison say which one it was.
        if (!root) return "missing Level" + std::to_string(level);
        SceneNode* lock = root->Find("Lock");
        // Stays '?' when the lock shows both offers or neither, which matches no expected string.
        char kind = '?';
        if (!lock->ActiveSelf()) {
            kind = 'P';
        } else if (lock->Find("Unlock")->ActiveSelf() && !lock->Find("Try")->ActiveSelf()) {
            kind = 'U';
        } else if (lock->Find("Try")->ActiveSelf() && !lock->Find("Unlock")->ActiveSelf()) {
            kind = 'T';
        }
        out += kind;
        if (root->Find("glow")->ActiveSelf()) out += '*';
    }
    return out;
}

void ClickLevel(TestEngine& engine, int level) {
    engine->Scenes().FindNode("Level" + std::to_string(level))->Find("Render")->GetComponent<Button>()->Click();
}

class LevelSelection : public ::testing::Test {
protected:
    void Open(int unlocked) {
        ASSERT_TRUE(engine.Start());
        // Saved before the menus are reached, so they first appear with this progress. Zero leaves
        // the key unset, as on a fresh install.
        if (unlocked > 0) engine->Prefs().SetInt("mode0_UnlockLevel", unlocked);
        ASSERT_TRUE(menutest::ReachMainMenu(engine));
        SharedUI::Instance->SwitchMenu("LevelSelection");
    }
    TestEngine engine{TestEngine::Options{.bundledContent = true}};
};

TEST_F(LevelSelection, FreshInstallOffersOneLevelOneUnlockAndTries) {
    Open(0);
    // Level 1 is playable and glows, level 2 offers the unlock, and the other eight can only be
    // tried.
    EXPECT_EQ(Buttons(engine), "P*UTTTTTTTT");
    ClickLevel(engine, 2);
    EXPECT_EQ(Callbacks::AdType, "UnlockLevel");
}

TEST_F(LevelSelection, WatchedUnlockAdvertUnlocksTheNextLevelAndMovesTheGlow) {
    Open(4);
    EXPECT_EQ(Buttons(engine), "PPPP*UTTTTT");
    ClickLevel(engine, 5);
    ASSERT_EQ(Callbacks::AdType, "UnlockLevel");
    // Stands for the advert's end: progress goes from 4 to 5, so level 5 becomes playable and the
    // unlock offer moves to 6.
    Callbacks::RewardedAdWatched();
    EXPECT_EQ(engine->Prefs().GetInt("mode0_UnlockLevel", 0), 5);
    EXPECT_EQ(Buttons(engine), "PPPPP*UTTTT");
}

TEST_F(LevelSelection, AllLevelsUnlockedShowNoLockAndTheLastGlows) {
    // Ten is the last level, so there is no next one to offer and the glow stays on it.
    Open(10);
    EXPECT_EQ(Buttons(engine), "PPPPPPPPPP*");
}

TEST_F(LevelSelection, TryingALevelSavesItEvenWithoutTheAdvert) {
    Open(0);
    ClickLevel(engine, 7);
    EXPECT_EQ(Callbacks::AdType, "TryLevel");
    // Level 7 is index 6. The default of -1 tells an unset key apart from a saved first level,
    // which is 0.
    EXPECT_EQ(engine->Prefs().GetInt("currentLevel", -1), 6);
    // A second without a watched advert must neither undo the save nor leave the menu.
    engine.Seconds(1.0);
    EXPECT_EQ(engine->Prefs().GetInt("currentLevel", -1), 6);
    EXPECT_EQ(engine->Prefs().GetInt("mode0_UnlockLevel", 1), 1);
    EXPECT_TRUE(SharedUI::Instance->GetActiveMenu("LevelSelection"));
}

TEST_F(LevelSelection, WatchedTryAdvertOpensTheSavedLevelWithoutProgress) {
    Open(0);
    ClickLevel(engine, 7);
    Callbacks::RewardedAdWatched();
    EXPECT_TRUE(SharedUI::Instance->GetActiveMenu("Loading"));
    EXPECT_FALSE(SharedUI::Instance->GetActiveMenu("LevelSelection"));
    // Trying level 7 must not count as unlocking it; the default of 1 also accepts a key that was
    // never written.
    EXPECT_EQ(engine->Prefs().GetInt("mode0_UnlockLevel", 1), 1);
}

TEST_F(LevelSelection, PlayingAnUnlockedLevelSavesItAndGoesThroughLoading) {
    Open(3);
    ClickLevel(engine, 3);
    EXPECT_EQ(engine->Prefs().GetInt("currentLevel", -1), 2);
    EXPECT_TRUE(SharedUI::Instance->GetActiveMenu("Loading"));
    EXPECT_FALSE(SharedUI::Instance->GetActiveMenu("LevelSelection"));
}

}  // namespace

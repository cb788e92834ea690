/*
 * Checks the defaults, key names and stored forms behind GamePrefsHandler's static accessors. They
 * take no store argument and work on the preferences of the current engine, so each test first
 * creates a TestEngine, which need not be started. A new engine also means an empty store. The
 * tests often go through the accessor on one side and the raw store on the other, so a key
 * misspelled alike in getter and setter would still be caught.
 */
#include "core/GamePrefsHandler.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "platform/store/PrefsStore.h"
#include "support/TestEngine.h"

namespace {

// One getter and its default. The read is a function so that it runs inside the test loop, and
// flags are cast to int to share the table with numbers.
struct FreshRead {
    const char* what;
    std::function<int()> read;
    int expected;
};

TEST(GamePrefsHandler, FreshInstallReadsEveryDefault) {
    TestEngine engine;
    // Selection and ownership are separate: the selected outfit and hair default to 0, yet outfit
    // 0 and hair 0 read as locked. Most flags default to off, but Sound defaults to on. Unlock
    // levels start at 1, while the current level starts at 0.
    const FreshRead reads[] = {
        {"Coins", [] { return GamePrefsHandler::Coins(); }, 1000},
        {"CurrentMode", [] { return GamePrefsHandler::CurrentMode(); }, 0},
        {"CurrentLevel", [] { return GamePrefsHandler::CurrentLevel(); }, 0},
        {"Mode0UnlockLevel", [] { return GamePrefsHandler::Mode0UnlockLevel(); }, 1},
        {"Mode1UnlockLevel", [] { return GamePrefsHandler::Mode1UnlockLevel(); }, 1},
        {"Mode2UnlockLevel", [] { return GamePrefsHandler::Mode2UnlockLevel(); }, 1},
        {"Mode3UnlockLevel", [] { return GamePrefsHandler::Mode3UnlockLevel(); }, 1},
        {"PlayerGlassesNo", [] { return GamePrefsHandler::PlayerGlassesNo(); }, -1},
        {"CurrentPlayerNo", [] { return GamePrefsHandler::CurrentPlayerNo(); }, 0},
        {"PlayerHairNo", [] { return GamePrefsHandler::PlayerHairNo(); }, 0},
        {"GraphicQualitySetting", [] { return GamePrefsHandler::GraphicQualitySetting(); }, 2},
        {"CurrentVolume", [] { return GamePrefsHandler::CurrentVolume(); }, 1},
        {"PlayerChapter", [] { return GamePrefsHandler::PlayerChapter(); }, 1},
        {"PlayerLevel", [] { return GamePrefsHandler::PlayerLevel(); }, 1},
        {"VideoPack1CounterGpStore", [] { return GamePrefsHandler::VideoPack1CounterGpStore(); }, 0},
        {"VideoPack3CounterGpStore", [] { return GamePrefsHandler::VideoPack3CounterGpStore(); }, 0},
        {"Sound flag", [] { return int(GamePrefsHandler::GetSoundControllerBool("Sound")); }, 1},
        {"Tutorial flag", [] { return int(GamePrefsHandler::GetBool("Tutorial")); }, 0},
        {"SceneChangerTask flag", [] { return int(GamePrefsHandler::GetBool("SceneChangerTask")); }, 0},
        {"mode 1 unlocked", [] { return int(GamePrefsHandler::IsModeUnlocked(1)); }, 0},
        {"outfit 0 unlocked", [] { return int(GamePrefsHandler::IsPlayerUnlocked(0)); }, 0},
        {"hair 0 unlocked", [] { return int(GamePrefsHandler::IsPlayerHairUnlocked(0)); }, 0},
        {"glasses 0 unlocked", [] { return int(GamePrefsHandler::IsPlayerGlassesUnlocked(0)); }, 0},
        {"achievement 1 unlocked", [] { return GamePrefsHandler::GetUnlockedAchievement(1); }, 0},
    };
    for (const auto& read : reads) EXPECT_EQ(read.read(), read.expected) << read.what;
    EXPECT_EQ(GamePrefsHandler::PlayerName(), "Nerisa");
    EXPECT_EQ(GamePrefsHandler::NextFreeSpinTime(), "0");
    // Defaults are handed back without being saved, so after all these reads the store still has
    // no keys.
    EXPECT_TRUE(engine->Prefs().All().empty()) << "reading must not write";
}

TEST(GamePrefsHandler, GlassesMinusOneUsesTheSignedFamilyKey) {
    TestEngine engine;
    EXPECT_FALSE(GamePrefsHandler::IsPlayerGlassesUnlocked(-1));
    // Written straight to the store to fix the spelling: the number is appended with its sign, so
    // -1 gives PlayerGlassesNo-1.
    engine->Prefs().SetInt("PlayerGlassesNo-1", 1);
    EXPECT_TRUE(GamePrefsHandler::IsPlayerGlassesUnlocked(-1));
    // The selection key is a different key from the family.
    EXPECT_EQ(GamePrefsHandler::PlayerGlassesNo(), -1);
}

TEST(GamePrefsHandler, UnlockingAHairLeavesTheSelectionAlone) {
    TestEngine engine;
    GamePrefsHandler::SetPlayerHairNo(2);
    GamePrefsHandler::UnlockPlayerHair(3);
    EXPECT_EQ(GamePrefsHandler::PlayerHairNo(), 2);
    EXPECT_TRUE(GamePrefsHandler::IsPlayerHairUnlocked(3));
    // The unlock key is the family name with the number appended, here 3.
    EXPECT_EQ(engine->Prefs().GetInt("playerHairNo3"), 1);
    // playerHairNo30 begins with playerHairNo3, so this shows that the whole key has to match.
    EXPECT_FALSE(GamePrefsHandler::IsPlayerHairUnlocked(30));
}

TEST(GamePrefsHandler, FlagsAreIntegersAndAnyNonZeroIsSet) {
    TestEngine engine;
    GamePrefsHandler::SetBool("Tutorial", true);
    // The fallback -7 is never written as a flag, so a missing key would show up as -7 and could
    // not pass for a stored value.
    EXPECT_EQ(engine->Prefs().GetInt("Tutorial", -7), 1);
    GamePrefsHandler::SetSoundControllerBool("Sound", false);
    // False is stored as 0, not by leaving the key out. For Sound that matters, because a missing
    // key reads as true.
    EXPECT_EQ(engine->Prefs().GetInt("Sound", -7), 0);
    EXPECT_FALSE(GamePrefsHandler::GetSoundControllerBool("Sound"));

    // With 5 here and -1 below, a test for exactly 1 or for a positive number would fail; only a
    // comparison with zero passes both.
    engine->Prefs().SetInt("StartingCutScene", 5);
    EXPECT_TRUE(GamePrefsHandler::GetBool("StartingCutScene"));
    engine->Prefs().SetInt("mode2", -1);
    EXPECT_TRUE(GamePrefsHandler::IsModeUnlocked(2));
}

TEST(GamePrefsHandler, EveryValueLivesUnderItsOwnKey) {
    TestEngine engine;
    struct Written {
        std::function<void()> write;
        const char* key;
        int value;
    };
    // Some keys are the start of others, such as currentPlayerNo and currentPlayerNo5, or mode1
    // and mode1_UnlockLevel. Capitals differ as well: Coins is written as is, but the current mode
    // goes under currentMode. Saved progress is found by these exact strings, so changing one
    // would lose the value stored under it.
    const Written writes[] = {
        {[] { GamePrefsHandler::SetCoins(250); }, "Coins", 250},
        {[] { GamePrefsHandler::SetCurrentMode(2); }, "currentMode", 2},
        {[] { GamePrefsHandler::SetCurrentLevel(7); }, "currentLevel", 7},
        {[] { GamePrefsHandler::SetMode1UnlockLevel(4); }, "mode1_UnlockLevel", 4},
        {[] { GamePrefsHandler::UnlockMode(1); }, "mode1", 1},
        {[] { GamePrefsHandler::SetCurrentPlayerNo(5); }, "currentPlayerNo", 5},
        {[] { GamePrefsHandler::UnlockPlayer(5); }, "currentPlayerNo5", 1},
        {[] { GamePrefsHandler::UnlockPlayerGlasses(2); }, "PlayerGlassesNo2", 1},
        {[] { GamePrefsHandler::SetGraphicQualitySetting(0); }, "graphicQualitySetting", 0},
        {[] { GamePrefsHandler::SetVideoPack2CounterGpStore(3); }, "videoPack2Counter_GPStore", 3},
    };
    for (const auto& written : writes) {
        written.write();
        // The fallback -99 matches no expected value, so a write to a wrong key fails here.
        EXPECT_EQ(engine->Prefs().GetInt(written.key, -99), written.value) << written.key;
    }
    // Ten writes leave ten keys: no two setters share a key, and none writes a second one on the
    // side.
    EXPECT_EQ(engine->Prefs().All().size(), std::size(writes));
}

}  // namespace

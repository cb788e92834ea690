/*
 * Turns each saved value into one read or write of the engine's PrefsStore, under a fixed key or
 * one built from an index. Getters pass the value to use when nothing is saved, so nothing has to
 * be written before the first read. Setters store what they are given, without a range check.
 * Since the store is reached through the current engine, an engine must exist before any accessor
 * runs.
 */
#include "core/GamePrefsHandler.h"

#include "platform/engine/Engine.h"
#include "platform/store/PrefsStore.h"

namespace {
// These strings are part of the saved data: after a change to one, values stored under the old key
// are no longer found and read as their defaults.
constexpr const char* CoinsKey = "Coins";
constexpr const char* PlayerNameKey = "PlayerName";
constexpr const char* PlayerLevelKey = "PlayerLevel";
constexpr const char* PlayerChapterKey = "PlayerChapter";
constexpr const char* CurrentModeKey = "currentMode";
constexpr const char* CurrentLevelKey = "currentLevel";
constexpr const char* ModePrefix = "mode";
// Used in two ways: bare, it holds the number of the selected player; with an index appended, it
// holds that player's unlock flag. The hair and glasses prefixes work alike, so "currentPlayerNo"
// and "currentPlayerNo2" are separate entries.
constexpr const char* PlayerPrefix = "currentPlayerNo";
constexpr const char* HairPrefix = "playerHairNo";
constexpr const char* GlassesPrefix = "PlayerGlassesNo";
constexpr const char* NextFreeSpinTimeKey = "nextFreeSpinTime";
constexpr const char* CurrentVolumeKey = "CurrentVolume";
constexpr const char* GraphicQualityKey = "graphicQualitySetting";
constexpr const char* UnlockAchievementPrefix = "unlockAchievement";
constexpr const char* ClaimedAchievementPrefix = "claimedAchievement";

// Mode 1 gives "mode1_UnlockLevel", which stays distinct from "mode1", the key of that mode's
// unlock flag.
std::string UnlockLevelKey(int mode) { return "mode" + std::to_string(mode) + "_UnlockLevel"; }
// The suffix keeps the counters of the two stores apart for the same pack number.
std::string GpStoreKey(int pack) { return "videoPack" + std::to_string(pack) + "Counter_GPStore"; }
std::string MmStoreKey(int pack) { return "videoPack" + std::to_string(pack) + "Counter_MMStore"; }
}  // namespace

// Asks for the current engine on every call, so no reference to an old engine's store is kept.
PrefsStore& GamePrefsHandler::Store() { return Engine::Current()->Prefs(); }

int GamePrefsHandler::Coins() { return Store().GetInt(CoinsKey, 1000); }
// Negative amounts are stored as they come, so code that spends coins has to check the balance
// first.
void GamePrefsHandler::SetCoins(int value) { Store().SetInt(CoinsKey, value); }
std::string GamePrefsHandler::PlayerName() { return Store().GetString(PlayerNameKey, "Nerisa"); }
void GamePrefsHandler::SetPlayerName(const std::string& value) { Store().SetString(PlayerNameKey, value); }
int GamePrefsHandler::PlayerLevel() { return Store().GetInt(PlayerLevelKey, 1); }
void GamePrefsHandler::SetPlayerLevel(int value) { Store().SetInt(PlayerLevelKey, value); }
int GamePrefsHandler::PlayerChapter() { return Store().GetInt(PlayerChapterKey, 1); }
void GamePrefsHandler::SetPlayerChapter(int value) { Store().SetInt(PlayerChapterKey, value); }
// Defaults to 0, as the current level does, because both serve as indices into the mission list
// and 0 is its first entry.
int GamePrefsHandler::CurrentMode() { return Store().GetInt(CurrentModeKey, 0); }
void GamePrefsHandler::SetCurrentMode(int value) { Store().SetInt(CurrentModeKey, value); }
int GamePrefsHandler::CurrentLevel() { return Store().GetInt(CurrentLevelKey, 0); }
void GamePrefsHandler::SetCurrentLevel(int value) { Store().SetInt(CurrentLevelKey, value); }
// Reads 1 when nothing is saved, as the getters for the other modes do. Each mode has its own key,
// so progress in one leaves the others alone.
int GamePrefsHandler::Mode0UnlockLevel() { return Store().GetInt(UnlockLevelKey(0), 1); }
void GamePrefsHandler::SetMode0UnlockLevel(int value) { Store().SetInt(UnlockLevelKey(0), value); }
int GamePrefsHandler::Mode1UnlockLevel() { return Store().GetInt(UnlockLevelKey(1), 1); }
void GamePrefsHandler::SetMode1UnlockLevel(int value) { Store().SetInt(UnlockLevelKey(1), value); }
int GamePrefsHandler::Mode2UnlockLevel() { return Store().GetInt(UnlockLevelKey(2), 1); }
void GamePrefsHandler::SetMode2UnlockLevel(int value) { Store().SetInt(UnlockLevelKey(2), value); }
int GamePrefsHandler::Mode3UnlockLevel() { return Store().GetInt(UnlockLevelKey(3), 1); }
void GamePrefsHandler::SetMode3UnlockLevel(int value) { Store().SetInt(UnlockLevelKey(3), value); }

// Index 2 sets "mode2" to 1. Repeating the call changes nothing, and there is no matching call to
// lock a mode again.
void GamePrefsHandler::UnlockMode(int index) { Store().SetInt(FamilyKey(ModePrefix, index), 1); }
// An index that was never unlocked reads as locked, and index 0 gets no exception here.
bool GamePrefsHandler::IsModeUnlocked(int index) { return Store().GetInt(FamilyKey(ModePrefix, index), 0) != 0; }
int GamePrefsHandler::CurrentPlayerNo() { return Store().GetInt(PlayerPrefix, 0); }
void GamePrefsHandler::SetCurrentPlayerNo(int value) { Store().SetInt(PlayerPrefix, value); }
// Unlocking does not select the player; that is a separate write through SetCurrentPlayerNo.
void GamePrefsHandler::UnlockPlayer(int index) { Store().SetInt(FamilyKey(PlayerPrefix, index), 1); }
bool GamePrefsHandler::IsPlayerUnlocked(int index) { return Store().GetInt(FamilyKey(PlayerPrefix, index), 0) != 0; }
int GamePrefsHandler::PlayerHairNo() { return Store().GetInt(HairPrefix, 0); }
void GamePrefsHandler::SetPlayerHairNo(int value) { Store().SetInt(HairPrefix, value); }
void GamePrefsHandler::UnlockPlayerHair(int index) { Store().SetInt(FamilyKey(HairPrefix, index), 1); }
bool GamePrefsHandler::IsPlayerHairUnlocked(int index) { return Store().GetInt(FamilyKey(HairPrefix, index), 0) != 0; }
// Read as seconds, the default "0" lies far in the past, so a free round is already due on a first
// run.
std::string GamePrefsHandler::NextFreeSpinTime() { return Store().GetString(NextFreeSpinTimeKey, "0"); }
void GamePrefsHandler::SetNextFreeSpinTime(const std::string& value) { Store().SetString(NextFreeSpinTimeKey, value); }
// The default is -1, below the first index, while player and hair default to 0. Code that indexes
// by this value must test for a negative number first.
int GamePrefsHandler::PlayerGlassesNo() { return Store().GetInt(GlassesPrefix, -1); }
void GamePrefsHandler::SetPlayerGlassesNo(int value) { Store().SetInt(GlassesPrefix, value); }
void GamePrefsHandler::UnlockPlayerGlasses(int index) { Store().SetInt(FamilyKey(GlassesPrefix, index), 1); }
bool GamePrefsHandler::IsPlayerGlassesUnlocked(int index) {
    return Store().GetInt(FamilyKey(GlassesPrefix, index), 0) != 0;
}

// A whole number, separate from the master volume that the settings screen changes.
int GamePrefsHandler::CurrentVolume() { return Store().GetInt(CurrentVolumeKey, 1); }
void GamePrefsHandler::SetCurrentVolume(int value) { Store().SetInt(CurrentVolumeKey, value); }
// The default 2 is the level of the first quality button on the settings screen.
int GamePrefsHandler::GraphicQualitySetting() { return Store().GetInt(GraphicQualityKey, 2); }
void GamePrefsHandler::SetGraphicQualitySetting(int value) { Store().SetInt(GraphicQualityKey, value); }

// The caller's key shares one store with the fixed keys above, so a new key must not match any of
// them.
bool GamePrefsHandler::GetBool(const std::string& key) { return Store().GetInt(key, 0) != 0; }
void GamePrefsHandler::SetBool(const std::string& key, bool value) { Store().SetInt(key, value ? 1 : 0); }
// SoundController and SoundEffect rely on the default of 1: with no "Sound" value saved, they
// play.
bool GamePrefsHandler::GetSoundControllerBool(const std::string& key) { return Store().GetInt(key, 1) != 0; }
void GamePrefsHandler::SetSoundControllerBool(const std::string& key, bool value) {
    Store().SetInt(key, value ? 1 : 0);
}

// Counts from 0. The setter stores a total and does not add, so a caller reads 2 and writes 3.
int GamePrefsHandler::VideoPack1CounterGpStore() { return Store().GetInt(GpStoreKey(1), 0); }
void GamePrefsHandler::SetVideoPack1CounterGpStore(int value) { Store().SetInt(GpStoreKey(1), value); }
int GamePrefsHandler::VideoPack2CounterGpStore() { return Store().GetInt(GpStoreKey(2), 0); }
void GamePrefsHandler::SetVideoPack2CounterGpStore(int value) { Store().SetInt(GpStoreKey(2), value); }
int GamePrefsHandler::VideoPack3CounterGpStore() { return Store().GetInt(GpStoreKey(3), 0); }
void GamePrefsHandler::SetVideoPack3CounterGpStore(int value) { Store().SetInt(GpStoreKey(3), value); }
int GamePrefsHandler::VideoPack4CounterGpStore() { return Store().GetInt(GpStoreKey(4), 0); }
void GamePrefsHandler::SetVideoPack4CounterGpStore(int value) { Store().SetInt(GpStoreKey(4), value); }
int GamePrefsHandler::VideoPack5CounterGpStore() { return Store().GetInt(GpStoreKey(5), 0); }
void GamePrefsHandler::SetVideoPack5CounterGpStore(int value) { Store().SetInt(GpStoreKey(5), value); }

// Returns the stored integer itself: 0 until the flag is set, then 1.
int GamePrefsHandler::GetUnlockedAchievement(int index) {
    return Store().GetInt(FamilyKey(UnlockAchievementPrefix, index), 0);
}
void GamePrefsHandler::SetUnlockedAchievement(int index) { Store().SetInt(FamilyKey(UnlockAchievementPrefix, index), 1); }
int GamePrefsHandler::GetClaimedAchievement(int index) {
    return Store().GetInt(FamilyKey(ClaimedAchievementPrefix, index), 0);
}
// Does not look at the unlocked flag, so the order of unlocking and claiming is up to the caller.
void GamePrefsHandler::SetClaimedAchievement(int index) { Store().SetInt(FamilyKey(ClaimedAchievementPrefix, index), 1); }
// The pack number goes into the key unchecked; a number outside the range would simply get an
// entry of its own.
int GamePrefsHandler::VideoPackCounterMmStore(int pack) { return Store().GetInt(MmStoreKey(pack), 0); }
void GamePrefsHandler::SetVideoPackCounterMmStore(int pack, int value) { Store().SetInt(MmStoreKey(pack), value); }

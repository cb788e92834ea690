/*
 * Offers typed access to the game's saved values, along with the constants that name scenes and
 * menus and count the levels. All of it is static, and the state lives in the store, so callers
 * need no object and see each other's writes. Plain values have a getter and a setter, while
 * unlock flags have a call that sets them and a query, both taking an index that FamilyKey turns
 * into a key.
 */
#pragma once
// The one place that names the saved keys. Every member acts on the engine's saved store at once;
// there is no cache. Flags are stored as integers (1 set, 0 clear; any non-zero reads as set).
// A per-item family key is the prefix followed by the index in decimal ("PlayerGlassesNo-1").
#include <string>

// The forward declaration is enough because the type is used here only as a returned reference;
// the source file includes the full header.
class PrefsStore;

// Has no instance data, so there is nothing to construct or pass around.
class GamePrefsHandler {
public:
    // Bookkeeping
    static constexpr int TotalModes = 3;
    // These counts are separate from the mission list, so adding a level there means changing the
    // matching count here as well.
    static constexpr int Mode0TotalLevels = 10;
    static constexpr int Mode1TotalLevels = 10;
    static constexpr int Mode2TotalLevels = 10;

    // Scene names, by build index
    static constexpr const char* Splash = "MySplash";
    // Second in the scene table, at build index 1, which is the number Splash loads when its wait
    // ends.
    static constexpr const char* Menu = "MainMenu";
    static constexpr const char* ClassRoom = "ClassRoom";
    static constexpr const char* DanceFloor = "DanceFloor";
    static constexpr const char* Library = "Library";
    static constexpr const char* SchoolCorridor = "SchoolCorridor";
    static constexpr const char* Cafeteria = "Cafeteria";
    static constexpr const char* SchoolExterior = "SchoolExterior";
    // What the content's scene table must hold, by build index.
    static constexpr const char* SceneNames[] = {Splash,  Menu,           ClassRoom, DanceFloor,
                                                 Library, SchoolCorridor, Cafeteria, SchoolExterior};

    // Menu names
    static constexpr const char* Loading = "Loading";
    // The same text as the scene name Menu, but this one names a menu; a change to either must not
    // be carried over to the other unthinkingly.
    static constexpr const char* MainMenu = "MainMenu";
    static constexpr const char* CharacterSelection = "CharacterSelection";
    static constexpr const char* LevelSelection = "LevelSelection";
    static constexpr const char* ModeSelection = "ModeSelection";
    static constexpr const char* HUD = "HUD";
    static constexpr const char* DialoguesPanel = "DialoguesPanel";
    static constexpr const char* GamePlayStore = "GamePlayStore";
    static constexpr const char* ObjectivesScreen = "ObjectivesScreen";
    static constexpr const char* Pause = "Pause";
    static constexpr const char* LevelComplete = "LevelComplete";
    static constexpr const char* LevelFail = "LevelFail";
    static constexpr const char* TryPopUp = "TryPopUp";
    static constexpr const char* CoinsStore = "CoinsStore";
    static constexpr const char* ModeLocked = "ModeLocked";
    static constexpr const char* SpecialReward = "SpecialReward";
    static constexpr const char* SpinGame = "SpinGame";
    static constexpr const char* Reward = "Reward";
    static constexpr const char* ItemBought = "ItemBought";
    // This name and the next begin with a lower-case letter, unlike the others, and the text has
    // to match exactly wherever it is compared.
    static constexpr const char* NoCoins = "noCoins";
    static constexpr const char* NoVideo = "noVideo";
    static constexpr const char* ComingSoon = "ComingSoon";
    static constexpr const char* Setting = "Setting";
    static constexpr const char* Exit = "Exit";
    static constexpr const char* CoinsBar = "CoinsBar";
    static constexpr const char* Unlock = "Unlock";
    static constexpr const char* Tutorial = "Tutorial";

    // Saved values
    static int Coins();
    // Replaces the balance. To add a reward of 50 to 1000 coins, read Coins first and write 1050.
    static void SetCoins(int value);
    static std::string PlayerName();
    static void SetPlayerName(const std::string& value);
    static int PlayerLevel();
    static void SetPlayerLevel(int value);
    static int PlayerChapter();
    static void SetPlayerChapter(int value);
    // Counts from 0, as CurrentLevel does, while PlayerLevel and PlayerChapter start at 1.
    static int CurrentMode();
    static void SetCurrentMode(int value);
    static int CurrentLevel();
    static void SetCurrentLevel(int value);
    static int Mode0UnlockLevel();
    static void SetMode0UnlockLevel(int value);
    static int Mode1UnlockLevel();
    static void SetMode1UnlockLevel(int value);
    static int Mode2UnlockLevel();
    static void SetMode2UnlockLevel(int value);
    static int Mode3UnlockLevel();
    static void SetMode3UnlockLevel(int value);

    // The index becomes part of the saved key, here and for players, hair and glasses. Reordering
    // any of those lists would hand existing unlocks to different entries.
    static void UnlockMode(int index);
    static bool IsModeUnlocked(int index);
    static int CurrentPlayerNo();
    static void SetCurrentPlayerNo(int value);
    static void UnlockPlayer(int index);
    static bool IsPlayerUnlocked(int index);
    static int PlayerHairNo();
    static void SetPlayerHairNo(int value);
    static void UnlockPlayerHair(int index);
    static bool IsPlayerHairUnlocked(int index);
    static int PlayerGlassesNo();
    // Also takes -1, which brings back the value read when nothing is saved.
    static void SetPlayerGlassesNo(int value);
    static void UnlockPlayerGlasses(int index);
    static bool IsPlayerGlassesUnlocked(int index);

    // Seconds since the Unix epoch when the menu wheel's next free round is due, in decimal.
    static std::string NextFreeSpinTime();
    // Stores the text as it is, so the caller must pass a plain decimal number.
    static void SetNextFreeSpinTime(const std::string& value);

    static int CurrentVolume();
    static void SetCurrentVolume(int value);
    // This is the engine's quality level and not the position of the button: the second button
    // saves 3.
    static int GraphicQualitySetting();
    static void SetGraphicQualitySetting(int value);

    static bool GetBool(const std::string& key);
    static void SetBool(const std::string& key, bool value);
    // Choose the getter by the default you need: for a key not yet saved this one returns true and
    // GetBool returns false.
    static bool GetSoundControllerBool(const std::string& key);
    static void SetSoundControllerBool(const std::string& key, bool value);

    // These pairs carry the pack number in their names, while the MmStore pair below takes it as
    // an argument.
    static int VideoPack1CounterGpStore();
    static void SetVideoPack1CounterGpStore(int value);
    static int VideoPack2CounterGpStore();
    static void SetVideoPack2CounterGpStore(int value);
    static int VideoPack3CounterGpStore();
    static void SetVideoPack3CounterGpStore(int value);
    static int VideoPack4CounterGpStore();
    static void SetVideoPack4CounterGpStore(int value);
    static int VideoPack5CounterGpStore();
    static void SetVideoPack5CounterGpStore(int value);

    // Reserved: kept as accessors, unused by the game.
    static int GetUnlockedAchievement(int index);
    // Takes no value because the flag can only be set through this call, not cleared.
    static void SetUnlockedAchievement(int index);
    static int GetClaimedAchievement(int index);
    static void SetClaimedAchievement(int index);
    static int VideoPackCounterMmStore(int pack);  // pack 1 to 5
    static void SetVideoPackCounterMmStore(int pack, int value);

    // The key of a per-item family: prefix + index in decimal.
    static std::string FamilyKey(const char* prefix, int index) { return prefix + std::to_string(index); }

private:
    // Private, so other classes go through an accessor and cannot get hold of the store here.
    static PrefsStore& Store();
};

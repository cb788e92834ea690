/*
 * Holds what the game carries from scene to scene: the selected mode's progress, the item to put
 * in the hand, try-on rewards and the answers behind a level's stars. Mode, player and unlock
 * values are read from GamePrefsHandler on each call instead of being kept here. OnCreated makes
 * the object persistent, puts the launch defaults in place and clears the try-on rewards. During
 * play, RecordScore adds up answers and LevelStars turns the totals into a rating.
 */
#include "core/GameManager.h"

#include <algorithm>
#include <cmath>

#include "core/GamePrefsHandler.h"
#include "platform/content/FieldCodec.h"
#include "platform/engine/Engine.h"
#include "platform/scene/SceneManager.h"
#include "platform/sdk/GameAnalytics.h"

std::string GameManager::GetCurrentModeName() { return ModeName(GamePrefsHandler::CurrentMode()); }

std::string GameManager::ModeName(int mode) {
    switch (mode) {
        case 0: return "Chapter 1";
        case 1: return "Chapter 2";
        case 2: return "Chapter 3";
        default: return "Freshman";
    }
}

int GameManager::GetTotalUnlockedLevels() { return GetTotalUnlockedLevels(GamePrefsHandler::CurrentMode()); }

// A mode other than 1 or 2 reads the progress of mode 0, whereas the setter below ignores modes it
// does not know.
int GameManager::GetTotalUnlockedLevels(int mode) {
    switch (mode) {
        case 2: return GamePrefsHandler::Mode2UnlockLevel();
        case 1: return GamePrefsHandler::Mode1UnlockLevel();
        default: return GamePrefsHandler::Mode0UnlockLevel();
    }
}

void GameManager::SetTotalUnlockedLevels(int value) {
    switch (GamePrefsHandler::CurrentMode()) {
        case 0: GamePrefsHandler::SetMode0UnlockLevel(value); break;
        case 1: GamePrefsHandler::SetMode1UnlockLevel(value); break;
        case 2: GamePrefsHandler::SetMode2UnlockLevel(value); break;
        default: break;
    }
}

int GameManager::GetTotalLevels() { return 10; }

int GameManager::GetPlayerIndex() { return GetPlayerIndex(GamePrefsHandler::CurrentPlayerNo()); }

int GameManager::GetPlayerIndex(int tryIndex) {
    // Every three consecutive numbers share one player: 0 to 2 give 0, 3 to 5 give 1, 6 to 8 give
    // 2. Anything outside that range falls back to player 0.
    if (tryIndex >= 0 && tryIndex <= 8) return tryIndex / 3;
    return 0;
}

// Looks up tempItemName, which must be set beforehand. The first item of that name wins; with no
// inventory or no match an error is logged and the result is empty, so callers have to check for
// that.
std::string GameManager::GetItemToInstantiate() {
    if (PickableItemsInventory* inventory = pickableItemsInventory.Get()) {
        for (const PickableItem& item : inventory->pickableItems) {
            if (item.itemName == tempItemName) return item.itemTemplate;
        }
    }
    Debug::LogError("No item found with the name of: " + tempItemName);
    return {};
}

void GameManager::OnCreated() {
    Engine& engine = GetEngine();
    engine.GetClock().SetTargetFrameRate(60);
    engine.GameAnalyticsService().Initialize();
    Instance.Activate(this);
    engine.Scenes().MakePersistent(&Node());
    WriteLaunchDefaults();
    GamePrefsHandler::SetBool("SceneChangerTask", false);
    GlassesTryReward = {};
    HairsTryReward = {};
    ClothesTryReward = {};
}

void GameManager::OnEnabled() { Instance.Activate(this); }

void GameManager::OnDestroyed() {
    Instance.Release(this);
}

void GameManager::WriteLaunchDefaults() {
    // Player 0 and hair 0 are always available. The test first avoids unlocking them again on
    // later launches.
    if (!GamePrefsHandler::IsPlayerUnlocked(0)) GamePrefsHandler::UnlockPlayer(0);
    if (!GamePrefsHandler::IsPlayerHairUnlocked(0)) GamePrefsHandler::UnlockPlayerHair(0);
}

void GameManager::Describe(TypeBuilder<GameManager>& type) {
    // Where a name has overloads, the cast picks the one without arguments, which works on the
    // current mode or player; a bare address would be ambiguous.
    type.Field("levelTry", &GameManager::levelTry)
        .Field("pickableItemsInventory", &GameManager::pickableItemsInventory)
        .Field("tempItemName", &GameManager::tempItemName)
        .Field("levelPlayingAgain", &GameManager::levelPlayingAgain)
        .Field("shopsInventory", &GameManager::shopsInventory)
        .Field("gameEndCutSceneFlag", &GameManager::gameEndCutSceneFlag)
        .Field("CurrentPlayerNumber", &GameManager::CurrentPlayerNumber)
        .Field("UnlockNewMode", &GameManager::UnlockNewMode)
        .Field("SpinPlayedAlready", &GameManager::SpinPlayedAlready)
        .Field("CoinsReward", &GameManager::CoinsReward)
        .Field("GlassesTryReward", &GameManager::GlassesTryReward)
        .Field("HairsTryReward", &GameManager::HairsTryReward)
        .Field("ClothesTryReward", &GameManager::ClothesTryReward)
        .Op("GetTotalUnlockedLevels", static_cast<int (GameManager::*)()>(&GameManager::GetTotalUnlockedLevels))
        .Op("SetTotalUnlockedLevels", &GameManager::SetTotalUnlockedLevels)
        .Op("GetTotalLevels", &GameManager::GetTotalLevels)
        .Op("GetPlayerIndex", static_cast<int (GameManager::*)()>(&GameManager::GetPlayerIndex))
        .Op("GetItemToInstantiate", &GameManager::GetItemToInstantiate);
}

void GameManager::RecordScore(int right, int questions) {
    // Without questions there is nothing to rate, and the clamp below needs an upper bound that is
    // not negative.
    if (questions <= 0) return;
    // Clamping keeps the right answers from exceeding the questions: 12 right out of 10 counts as
    // 10.
    _rightAnswers += std::clamp(right, 0, questions);
    _questions += questions;
}

int GameManager::LevelStars() const {
    // A level that asked nothing gets a middle rating, and the division below never sees zero.
    if (_questions <= 0) return 3;
    // The 5.0 forces a fractional division. 7 right out of 10 gives 3.5, which rounds to 4 stars;
    // none right gives 0, which the clamp raises to 1.
    int stars = static_cast<int>(std::lround(5.0 * _rightAnswers / _questions));
    return std::clamp(stars, 1, 5);
}

void GameManager::ResetTryRewards() {
    if (!Instance) return;
    Instance->GlassesTryReward = TryReward{};
    Instance->HairsTryReward = TryReward{};
}

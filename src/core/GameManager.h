#pragma once
// The run-wide manager, created once in the start-up scene and kept across scene loads. On creation
// it runs the launch sequence (frame rate, game analytics, launch defaults); afterwards it holds the
// run's one-shot flags and the level and player bookkeeping that every screen asks about.
// Nothing here is saved: the fields start at these values on every run.
#include <string>

#include "core/PickableItemsInventory.h"
#include "core/TryReward.h"
#include "platform/content/DataAsset.h"
#include "platform/engine/InstanceSlot.h"
#include "platform/reflect/Registry.h"
#include "platform/scene/Component.h"
#include "player/ShopsInventory.h"

class GameManager : public Component {
private:
    int _rightAnswers = 0;
    int _questions = 0;

public:
    static constexpr InstanceSlot<GameManager> Instance{};

    bool levelTry = false;  // the level was opened through the "try" offer
    Ref<PickableItemsInventory> pickableItemsInventory;
    std::string tempItemName;  // the item carried in the hand; empty when none
    bool levelPlayingAgain = false;
    Ref<ShopsInventory> shopsInventory;
    bool gameEndCutSceneFlag = false;
    int CurrentPlayerNumber = 0;  // character model in play, 0 to 2
    int UnlockNewMode = 0;        // 0, or the mode that has just become due
    bool SpinPlayedAlready = false;
    int CoinsReward = 0;
    TryReward GlassesTryReward;
    TryReward HairsTryReward;
    TryReward ClothesTryReward;

    // Right answers and questions of the current level's scored mini-games, for its stars.
    void RecordScore(int right, int questions);
    void ResetScore() { _rightAnswers = _questions = 0; }
    // 1 to 5 by the share of right answers; 3 for a level without a score.
    int LevelStars() const;

    // "Chapter 1" to "Chapter 3" for the saved modes 0 to 2, "Freshman" for anything else.
    // Forgets the hair and glasses lent for a level.
    static void ResetTryRewards();
    static std::string GetCurrentModeName();
    static std::string ModeName(int mode);
    int GetTotalUnlockedLevels();
    int GetTotalUnlockedLevels(int mode);
    void SetTotalUnlockedLevels(int value);
    int GetTotalLevels();
    int GetPlayerIndex();
    int GetPlayerIndex(int tryIndex);
    // The template of the carried item, or empty (with an error line) when no item has that name.
    std::string GetItemToInstantiate();

    void OnCreated() override;
    void OnEnabled() override;
    void OnDestroyed() override;

    static void Describe(TypeBuilder<GameManager>& type);

private:
    void WriteLaunchDefaults();
};

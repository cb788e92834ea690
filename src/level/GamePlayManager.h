#pragma once
// The manager of a gameplay (location) scene: loads the current level's resource, places the
// player for the selected outfit, starts the level through the opening cut-scene, the level's own
// starting cut-scene or the objectives screen, keeps the play-state flags, completes and fails the
// level, and advances the saved level and mode.
#include <string>
#include <vector>

#include "platform/content/DataAsset.h"
#include "platform/engine/InstanceSlot.h"
#include "platform/kit/ThirdPersonCamera.h"
#include "platform/reflect/Registry.h"
#include "platform/routine/Routine.h"
#include "platform/scene/Component.h"
#include "platform/sdk/GameAnalytics.h"

class LevelBasedParams;
class PlayerController;

class GamePlayManager : public Component {
public:
    static constexpr InstanceSlot<GamePlayManager> Instance{};

    bool gameStartFlag = false;
    bool gamePauseFlag = false;
    bool gameOverFlag = false;
    bool gameCompleteFlag = false;
    Ref<LevelBasedParams> currentLevel;
    Ref<PlayerController> currentPlayer;
    Ref<ThirdPersonCamera> playerCamera;
    std::vector<std::string> playerTemplates;  // template paths, by character model
    Ref<SceneNode> playerPositions;            // child mode, then child level
    int coinsReward = 500;
    Ref<DataAsset> gamePlayStoreInventory;

    // "Levels/<mode name>/<active scene>/Level<current level>".
    std::string LevelResourcePath() const;
    // The current level's resource in the location scene of that name.
    // The player of the running level; null outside one.
    static PlayerController* CurrentPlayer();
    static std::string LevelResourcePath(const std::string& sceneName);
    static std::string LevelResourcePath(int mode, const std::string& sceneName, int level);

    void CurrentLevelSettings();
    void GameStart();
    void GameComplete(float delay);
    void GameOver();
    bool IsGameReadyToPlay() const;
    void SetGameToPlay(int no);
    void EnablePlayerCamera();
    void DisablePlayerCamera();
    void DisableHumanPlayer(float waitTime);
    void DisableHumanPlayerNow();  // the steps after the wait
    void EnablePlayer();
    void InstantiateObjectInHand();
    void CheckPlayerModelCorrect(int newPlayerIndex);
    void UnlockNextLevel();
    void FadeOutFader();  // scheduled one second after a location switch
    // The saved mode and level when the last completion began; -1 before any.
    int CompletedMode() const { return _completedMode; }
    int CompletedLevel() const { return _completedLevel; }

    void OnEnabled() override;
    void OnFirstFrame() override;
    void OnDestroyed() override;

    static void Describe(TypeBuilder<GamePlayManager>& type);

private:
    void CarryHeldItemOver(PlayerController* old);
    void SetPlayState(bool start, bool pause, bool over, bool complete);
    void ReportProgression(ProgressionStatus status);
    PlayerController* SpawnPlayer(int model, const Vector3& position, const Quaternion& rotation);
    SceneNode* CameraNode() const;
    void ReturnToMenu();
    Routine CameraLockPulse();
    Routine DisablePlayerAfter(float waitTime);
    Routine CompleteAfter(float delay);
    Routine FailAfterAdvert();
    Routine SwapPlayerModel(int model, int newPlayerIndex);
    Routine DressPlayer(int newPlayerIndex);

    int _completedMode = -1;
    int _completedLevel = -1;
    bool _completing = false;  // GameComplete ran for this level
};

#pragma once
// The script object of one level in one location: its settings (starting cut-scene, play area,
// task texts, start events) and the verbs authored content calls to chain the level's tasks.
// The verbs forward to the gameplay manager, the current player, the HUD controls, the navigator
// and the fader; they check nothing beyond what keeps play from crashing.
#include <string>
#include <vector>

#include "platform/event/WiredEvent.h"
#include "platform/reflect/Registry.h"
#include "platform/routine/Routine.h"
#include "platform/scene/Component.h"
#include "platform/scene/SceneNode.h"

class GamePlayManager;

class LevelBasedParams : public Component {
public:
    Ref<SceneNode> levelStartingCutScene;
    Ref<SceneNode> playArea;
    std::vector<std::string> tasks;
    bool isCustomTask = false;
    std::string failText;  // why the level failed, shown on the level-fail screen
    WiredEvent onLevelStart;
    WiredEvent onSecondTimeStart;

    GamePlayManager* Manager() const;
    const std::string& NextSceneName() const { return _nextSceneName; }
    SceneNode* RememberedCutScene() const { return _cutScene.Get(); }

    void SetGamePlayManager();
    void LevelComplete(float delay);
    void ShowLevelObjectives();
    void EndLevelStartingCutScene();
    void EnablePlayerCamera();
    void DisablePlayerCamera();
    void DisableHumanPlayer(float waitTime);
    void EnablePlayer();
    void EnableObject(SceneNode* node);
    void DisableObject(SceneNode* node);
    void StartCutScene(SceneNode* cutScene);
    void StartCutSceneWithoutDelay(SceneNode* cutScene);
    void OpenScene(const std::string& sceneName);
    void SetNextTaskNo(int taskNo);
    void SetNextTask(float delay);
    void SetCustomTaskFlag(bool flag) { isCustomTask = flag; }
    void SetLevelPlayAgainFlag(bool flag);
    void HideAllMenus();
    void ShowTutorial(SceneNode* tutorial);
    void SetPlayGround(const std::string& groundType);
    void InstantiateItem(const std::string& itemName);
    void PickableItemCurveMovement(SceneNode* target);
    void StopMovement(bool value);
    void SetPositionToAnimate(SceneNode* referenceTransform);
    void SetObjectInHand(SceneNode* ob);
    void DisableObjectInHand(float delay);
    void CompleteAnimationViaIk(float delay);
    void AnimateViaIk(bool flag);
    void SetRightHandIk(SceneNode* ob);
    void SetIkPointNull(int ikPointNo);
    void SitDown(SceneNode* seat);
    void StandUp();

    static void Describe(TypeBuilder<LevelBasedParams>& type);

private:
    void CutSceneSwitch(SceneNode* cutScene);
    Routine DisablePlayerAfter(float waitTime);
    Routine SetActiveAfter(Ref<SceneNode> node, bool active);
    Routine CutSceneAfterFade();
    Routine LoadSceneAfterFade();

    GamePlayManager* _gamePlayManager = nullptr;
    std::string _nextSceneName;
    Ref<SceneNode> _cutScene;
};

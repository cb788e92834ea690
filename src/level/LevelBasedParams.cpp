/*
 * Turns single calls from level content into actions on the gameplay manager, the current player,
 * the HUD controls and the shared menus. Receivers are looked up at the moment of use and skipped
 * when null, so a call does not depend on the scene having them. Calls that must wait start a
 * routine, and what it needs afterwards travels either as a parameter or in _cutScene and
 * _nextSceneName. Both ways of starting a cut-scene end in CutSceneSwitch. Describe publishes the
 * names under which content reaches the fields and calls.
 */
#include "level/LevelBasedParams.h"

#include "minigames/PlayGround.h"

#include "core/GameManager.h"
#include "core/GamePrefsHandler.h"
#include "level/GamePlayManager.h"
#include "minigames/PlayGround.h"
#include "platform/content/ContentLibrary.h"
#include "platform/content/FieldCodec.h"
#include "platform/engine/Engine.h"
#include "platform/scene/SceneManager.h"
#include "platform/base/Log.h"
#include "platform/scene/SceneNode.h"
#include "player/Controls.h"
#include "player/ImageFader.h"
#include "player/PlayerController.h"
#include "player/vPickupItem.h"
#include "ui/GamePlayUIManager.h"
#include "ui/SharedUI.h"

// The pointer kept by SetGamePlayManager wins over the global instance, and the instance serves
// until one is kept. The result can still be null, so callers test it.
GamePlayManager* LevelBasedParams::Manager() const {
    return _gamePlayManager ? _gamePlayManager : GamePlayManager::Instance;
}

// Keeps whatever instance exists now, even after Instance changes later. Called while Instance is
// null, it clears the kept pointer and Manager goes back to looking the instance up each time.
void LevelBasedParams::SetGamePlayManager() { _gamePlayManager = GamePlayManager::Instance; }

void LevelBasedParams::LevelComplete(float delay) {
    if (GamePlayManager* manager = Manager()) manager->GameComplete(delay);
}

void LevelBasedParams::ShowLevelObjectives() {
    if (GamePlayUIManager::Instance) GamePlayUIManager::Instance->ShowObjectives();
}

// Ends the opening in order: the cut-scene node goes off, the player camera comes on, then the
// objectives appear. An unset cut-scene skips only the first step, so a level without one still
// gets its camera and objectives.
void LevelBasedParams::EndLevelStartingCutScene() {
    if (SceneNode* cutScene = levelStartingCutScene.Get()) cutScene->SetActive(false);
    EnablePlayerCamera();
    ShowLevelObjectives();
}

void LevelBasedParams::EnablePlayerCamera() {
    if (GamePlayManager* manager = Manager()) manager->EnablePlayerCamera();
}

void LevelBasedParams::DisablePlayerCamera() {
    if (GamePlayManager* manager = Manager()) manager->DisablePlayerCamera();
}

// Returns at once; the player is disabled by the routine, after waitTime seconds.
void LevelBasedParams::DisableHumanPlayer(float waitTime) { StartRoutine(DisablePlayerAfter(waitTime)); }

void LevelBasedParams::EnablePlayer() {
    if (GamePlayManager* manager = Manager()) manager->EnablePlayer();
}

// Takes effect one second after the call, as DisableObject does. The raw pointer is wrapped in a
// Ref here because the routine looks at the node again only after that wait.
void LevelBasedParams::EnableObject(SceneNode* node) { StartRoutine(SetActiveAfter(Ref<SceneNode>(node), true)); }

void LevelBasedParams::DisableObject(SceneNode* node) { StartRoutine(SetActiveAfter(Ref<SceneNode>(node), false)); }

// The node is remembered in a field because CutSceneAfterFade takes no parameter. A second call
// within the one-second wait replaces it, and both pending routines then switch to the later node.
void LevelBasedParams::StartCutScene(SceneNode* cutScene) {
    _cutScene = cutScene;
    if (ImageFader::Instance) ImageFader::Instance->FadeInOut(1.0f);
    StartRoutine(CutSceneAfterFade());
}

void LevelBasedParams::StartCutSceneWithoutDelay(SceneNode* cutScene) { CutSceneSwitch(cutScene); }

// The scene name is copied into a field since the load happens two seconds later, after the
// caller's string may be gone. The fade starts first so that it runs during that wait; without a
// fader the load still goes ahead after the same delay.
void LevelBasedParams::OpenScene(const std::string& sceneName) {
    GamePrefsHandler::SetBool("SceneChangerTask", true);
    _nextSceneName = sceneName;
    if (ImageFader::Instance) ImageFader::Instance->FadeIn();
    StartRoutine(LoadSceneAfterFade());
}

void LevelBasedParams::SetNextTaskNo(int taskNo) {
    if (Controls* controls = GamePlayUIManager::HudControls()) controls->SetCurrentTaskNo(taskNo);
}

void LevelBasedParams::SetNextTask(float delay) {
    if (Controls* controls = GamePlayUIManager::HudControls()) controls->SetCurrentTask(delay);
}

void LevelBasedParams::SetLevelPlayAgainFlag(bool flag) {
    if (GameManager::Instance) GameManager::Instance->levelPlayingAgain = flag;
}

void LevelBasedParams::HideAllMenus() {
    if (SharedUI::Instance) SharedUI::Instance->HideAll();
}

// Shows the tutorial only while the Tutorial preference is false. The preference is only read
// here, so calling this does not mark the tutorial as seen.
void LevelBasedParams::ShowTutorial(SceneNode* tutorial) {
    if (tutorial && !GamePrefsHandler::GetBool(GamePrefsHandler::Tutorial)) tutorial->SetActive(true);
}

void LevelBasedParams::SetPlayGround(const std::string& groundType) {
    if (auto* ground = GetEngine().Scenes().FindObjectOfType<PlayGround>()) {
        ground->SetGround(groundType);
    } else {
        Debug::Log("SetPlayGround: no play ground in this scene for " + groundType);
    }
}

// The item name goes into GameManager before the manager is called, because
// InstantiateObjectInHand takes no argument. Keep this order, or the manager would run while the
// previous name is still in place.
void LevelBasedParams::InstantiateItem(const std::string& itemName) {
    if (GameManager::Instance) GameManager::Instance->tempItemName = itemName;
    if (GamePlayManager* manager = Manager()) manager->InstantiateObjectInHand();
}

// Each lookup depends on the one before: a player, an object in the hand, and a vPickupItem on
// that object. If one is absent the call does nothing.
void LevelBasedParams::PickableItemCurveMovement(SceneNode* target) {
    PlayerController* player = GamePlayManager::CurrentPlayer();
    SceneNode* held = player ? player->GetObjectInHand() : nullptr;
    vPickupItem* item = held ? held->GetComponent<vPickupItem>() : nullptr;
    if (item) item->CurveMovementToTarget(target);
}

void LevelBasedParams::StopMovement(bool value) {
    if (PlayerController* player = GamePlayManager::CurrentPlayer()) player->StopMovement(value);
}

void LevelBasedParams::SitDown(SceneNode* seat) {
    if (PlayerController* player = GamePlayManager::CurrentPlayer()) player->SitDown(seat);
}

void LevelBasedParams::StandUp() {
    if (PlayerController* player = GamePlayManager::CurrentPlayer()) player->StandUp();
}

void LevelBasedParams::SetPositionToAnimate(SceneNode* referenceTransform) {
    if (PlayerController* player = GamePlayManager::CurrentPlayer()) player->SetPositionToAnimate(referenceTransform);
}

void LevelBasedParams::SetObjectInHand(SceneNode* ob) {
    if (PlayerController* player = GamePlayManager::CurrentPlayer()) player->SetObjectInHand(ob);
}

void LevelBasedParams::DisableObjectInHand(float delay) {
    if (PlayerController* player = GamePlayManager::CurrentPlayer()) player->DisableObjectInHand(delay);
}

void LevelBasedParams::CompleteAnimationViaIk(float delay) {
    if (PlayerController* player = GamePlayManager::CurrentPlayer()) player->CompleteAnimationViaIK(delay);
}

void LevelBasedParams::AnimateViaIk(bool flag) {
    if (PlayerController* player = GamePlayManager::CurrentPlayer()) player->AnimateViaIK(flag);
}

// Writes the target straight into the player's IK points, so passing null clears the right hand.
// SetIkPointNull instead clears a point chosen by number through the player.
void LevelBasedParams::SetRightHandIk(SceneNode* ob) {
    if (PlayerController* player = GamePlayManager::CurrentPlayer()) player->ikPoints.rightHandObj = ob;
}

void LevelBasedParams::SetIkPointNull(int ikPointNo) {
    if (PlayerController* player = GamePlayManager::CurrentPlayer()) player->SetObjectNull(ikPointNo);
}

// The common end of both cut-scene starts. A null cut-scene still disables the player, hides the
// play area and closes the special menu, so whoever starts one must also bring play back.
void LevelBasedParams::CutSceneSwitch(SceneNode* cutScene) {
    StartRoutine(DisablePlayerAfter(0.0f));
    if (SceneNode* area = playArea.Get()) area->SetActive(false);
    if (cutScene) cutScene->SetActive(true);
    if (SharedUI::Instance) SharedUI::Instance->CloseSpecialMenu();
}

// The manager is looked up after the wait, so the one current at that time is used and not the one
// from when the call was made.
Routine LevelBasedParams::DisablePlayerAfter(float waitTime) {
    co_await Seconds(waitTime);
    if (GamePlayManager* manager = Manager()) manager->DisableHumanPlayerNow();
}

// The Ref is taken by value because a coroutine copies its parameters into its own frame; a
// reference could dangle once the caller returns. It is tested after the wait, since the node may
// have gone in the meantime.
Routine LevelBasedParams::SetActiveAfter(Ref<SceneNode> node, bool active) {
    co_await Seconds(1.0);
    if (node) node->SetActive(active);
}

// The wait matches the 1.0 given to FadeInOut in StartCutScene; change the two together.
Routine LevelBasedParams::CutSceneAfterFade() {
    co_await Seconds(1.0);
    CutSceneSwitch(_cutScene.Get());
}

Routine LevelBasedParams::LoadSceneAfterFade() {
    co_await Seconds(2.0);
    GetEngine().Scenes().LoadScene(_nextSceneName);
}

// The strings are the names content uses for these members, so renaming one breaks content that
// refers to it, while renaming the C++ member alone does not. The routines, CutSceneSwitch and the
// private fields are left out and stay internal.
void LevelBasedParams::Describe(TypeBuilder<LevelBasedParams>& type) {
    type.Field("levelStartingCutScene", &LevelBasedParams::levelStartingCutScene)
        .Field("playArea", &LevelBasedParams::playArea)
        .Field("tasks", &LevelBasedParams::tasks)
        .Field("isCustomTask", &LevelBasedParams::isCustomTask)
        .Field("failText", &LevelBasedParams::failText)
        .Field("onLevelStart", &LevelBasedParams::onLevelStart)
        .Field("onSecondTimeStart", &LevelBasedParams::onSecondTimeStart)
        .Op("SetGamePlayManager", &LevelBasedParams::SetGamePlayManager)
        .Op("LevelComplete", &LevelBasedParams::LevelComplete)
        .Op("ShowLevelObjectives", &LevelBasedParams::ShowLevelObjectives)
        .Op("EndLevelStartingCutScene", &LevelBasedParams::EndLevelStartingCutScene)
        .Op("EnablePlayerCamera", &LevelBasedParams::EnablePlayerCamera)
        .Op("DisablePlayerCamera", &LevelBasedParams::DisablePlayerCamera)
        .Op("DisableHumanPlayer", &LevelBasedParams::DisableHumanPlayer)
        .Op("EnablePlayer", &LevelBasedParams::EnablePlayer)
        .Op("EnableObject", &LevelBasedParams::EnableObject)
        .Op("DisableObject", &LevelBasedParams::DisableObject)
        .Op("StartCutScene", &LevelBasedParams::StartCutScene)
        .Op("StartCutSceneWithoutDelay", &LevelBasedParams::StartCutSceneWithoutDelay)
        .Op("OpenScene", &LevelBasedParams::OpenScene)
        .Op("SetNextTaskNo", &LevelBasedParams::SetNextTaskNo)
        .Op("SetNextTask", &LevelBasedParams::SetNextTask)
        .Op("SetCustomTaskFlag", &LevelBasedParams::SetCustomTaskFlag)
        .Op("SetLevelPlayAgainFlag", &LevelBasedParams::SetLevelPlayAgainFlag)
        .Op("HideAllMenus", &LevelBasedParams::HideAllMenus)
        .Op("ShowTutorial", &LevelBasedParams::ShowTutorial)
        .Op("SetPlayGround", &LevelBasedParams::SetPlayGround)
        .Op("InstantiateItem", &LevelBasedParams::InstantiateItem)
        .Op("PickableItemCurveMovement", &LevelBasedParams::PickableItemCurveMovement)
        .Op("StopMovement", &LevelBasedParams::StopMovement)
        .Op("SetPositionToAnimate", &LevelBasedParams::SetPositionToAnimate)
        .Op("SitDown", &LevelBasedParams::SitDown)
        .Op("StandUp", &LevelBasedParams::StandUp)
        .Op("SetObjectInHand", &LevelBasedParams::SetObjectInHand)
        .Op("DisableObjectInHand", &LevelBasedParams::DisableObjectInHand)
        .Op("CompleteAnimationViaIk", &LevelBasedParams::CompleteAnimationViaIk)
        .Op("AnimateViaIk", &LevelBasedParams::AnimateViaIk)
        .Op("SetRightHandIk", &LevelBasedParams::SetRightHandIk)
        .Op("SetIkPointNull", &LevelBasedParams::SetIkPointNull);
}

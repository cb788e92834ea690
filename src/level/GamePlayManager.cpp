/*
 * Carries a level from loading to its result screen. The first frame chooses between the ending
 * cut-scene, the opening cut-scene and CurrentLevelSettings, which creates the level and the
 * player; GameStart then begins play, directly or after a cut-scene or the objectives screen.
 * GameComplete and GameOver change the play flags at once and leave the waiting and the result
 * screen to routines. The saved mode and level select both the resource and the start point, and
 * UnlockNextLevel moves them on, so whatever concerns the finished level has to be read or copied
 * before that.
 */
#include "level/GamePlayManager.h"

#include "core/GameManager.h"
#include "core/GamePrefsHandler.h"
#include "core/SoundController.h"
#include "level/LevelBasedParams.h"
#include "platform/content/ContentLibrary.h"
#include "platform/content/FieldCodec.h"
#include "platform/engine/Engine.h"
#include "platform/scene/SceneManager.h"
#include "platform/base/Log.h"
#include "platform/scene/SceneNode.h"
#include "player/Controls.h"
#include "player/ImageFader.h"
#include "player/PlayerController.h"
#include "player/PlayerCustomization.h"
#include "player/vPickupItem.h"
#include "services/FirebaseManager.h"
#include "ui/GamePlayUIManager.h"
#include "ui/SharedUI.h"
#include "services/AdCounter.h"
#include "services/AdmobManager.h"

namespace {
using P = GamePrefsHandler;

GamePlayUIManager* Screens() { return GamePlayUIManager::Instance; }

void SwitchMenu(const char* menu) {
    if (SharedUI::Instance) SharedUI::Instance->SwitchMenu(menu);
}

void HidePlayScreens() {
    if (GamePlayUIManager* screens = Screens()) {
        screens->CloseMenu(P::HUD);
        screens->EnableRadarArrows(false);
    }
    if (Controls* controls = GamePlayUIManager::HudControls()) controls->EnableCurrentTaskUI(false);
}
}  // namespace

std::string GamePlayManager::LevelResourcePath() const { return LevelResourcePath(GetEngine().Scenes().ActiveSceneName()); }

std::string GamePlayManager::LevelResourcePath(const std::string& sceneName) {
    return LevelResourcePath(P::CurrentMode(), sceneName, P::CurrentLevel());
}

// The level number goes in zero-based: saved level 0 loads ".../Level0", although the same level
// is reported as "Level 1" by ReportProgression.
std::string GamePlayManager::LevelResourcePath(int mode, const std::string& sceneName, int level) {
    return "Levels/" + GameManager::ModeName(mode) + "/" + sceneName + "/Level" + std::to_string(level);
}

void GamePlayManager::OnEnabled() {
    Instance.Activate(this);
    if (SoundController::Instance) SoundController::Instance->PlayGamePlayBackgroundMusic();
}

void GamePlayManager::OnDestroyed() {
    Instance.Release(this);
}

void GamePlayManager::OnFirstFrame() {
    Engine& engine = GetEngine();
    GameManager* game = GameManager::Instance;
    // UnlockNextLevel raises this flag after the last mode's final level. It is cleared before the
    // scene is created so that the ending plays once, and the early return keeps a level from
    // loading beneath it.
    if (game && game->gameEndCutSceneFlag) {
        game->gameEndCutSceneFlag = false;
        engine.Content().InstantiateResource("CutScenes/GameEndingCutScene", nullptr);
        if (SharedUI::Instance) {
            SharedUI::Instance->HideAll();
            SharedUI::Instance->CloseSpecialMenu();
        }
        return;
    }
    if (SharedUI::Instance && !SharedUI::Instance->allMenus.empty()) {
        if (SceneNode* loading = SharedUI::Instance->allMenus[0].menu.Get()) loading->SetActive(false);
    }
    if (P::GetBool("StartingCutScene")) {
        CurrentLevelSettings();
    } else {
        // Saved before the level is checked, so a player who is already past mode 0, level 0 is
        // also marked and won't meet the opening scene on returning there. When the opening scene
        // does play, no level is loaded on this path.
        P::SetBool("StartingCutScene", true);
        if (P::CurrentLevel() != 0 || P::CurrentMode() != 0) {
            CurrentLevelSettings();
        } else {
            engine.Content().InstantiateResource("CutScenes/GameStartingCutScene", nullptr);
        }
    }
    engine.Content().ReleaseUnusedResources();
}

// Both branches lead to scene 1; the shared UI, when present, gets there through its loading menu.
void GamePlayManager::ReturnToMenu() {
    if (SharedUI::Instance) {
        SharedUI::Instance->SetNextSceneIndex(1);
        SharedUI::Instance->SwitchMenu(P::Loading);
    } else {
        GetEngine().Scenes().LoadScene(1);
    }
}

void GamePlayManager::CurrentLevelSettings() {
    Engine& engine = GetEngine();
    // A new level starts its score afresh; a level moving on to another location keeps it.
    if (GameManager::Instance && !P::GetBool("SceneChangerTask")) GameManager::Instance->ResetScore();
    std::string path = LevelResourcePath();
    SceneNode* levelNode = engine.Content().InstantiateResource(path, nullptr);
    LevelBasedParams* level = levelNode ? levelNode->GetComponentInChildren<LevelBasedParams>(true) : nullptr;
    if (!level) {
        Debug::LogError("No level resource at " + path + "; back to the menu");
        // The resource may exist but lack LevelBasedParams, so the instance just created has to be
        // removed before leaving.
        if (levelNode) levelNode->Destroy();
        ReturnToMenu();
        return;
    }
    currentLevel = level;
    level->SetGamePlayManager();
    level->Node().SetActive(true);

    GameManager* game = GameManager::Instance;
    int model = game ? game->GetPlayerIndex() : 0;
    if (game) game->CurrentPlayerNumber = model;
    // These defaults remain when the saved mode or level has no matching child. Otherwise mode 1,
    // level 4 takes its start from Child(1)->Child(4).
    Vector3 position;
    Quaternion rotation;
    if (SceneNode* positions = playerPositions.Get()) {
        int mode = P::CurrentMode();
        int index = P::CurrentLevel();
        if (mode >= 0 && mode < static_cast<int>(positions->ChildCount())) {
            SceneNode* modeNode = positions->Child(mode);
            if (index >= 0 && index < static_cast<int>(modeNode->ChildCount())) {
                position = modeNode->Child(index)->Position();
                rotation = modeNode->Child(index)->Rotation();
            }
        }
    }
    currentPlayer = SpawnPlayer(model, position, rotation);
    // The follow camera starts behind the player, looking the way the level's start faces.
    if (ThirdPersonCamera* camera = playerCamera.Get()) camera->yaw = rotation.EulerAngles().y;

    // Decides who switches the player and camera on: without a cut-scene it happens right here,
    // with one it is left to GameStart, which tests the same field. Keep the two tests in step, or
    // the player may stay hidden or appear during the scene.
    bool hasCutScene = static_cast<bool>(level->levelStartingCutScene);
    if (!hasCutScene) {
        EnablePlayerCamera();
        if (currentPlayer) currentPlayer->Node().SetActive(true);
        if (ThirdPersonCamera* camera = playerCamera.Get()) {
            camera->SetLockCamera(true);
            camera->SetLockCamera(false);
        }
    }
    // This flag marks a level continuing in another location. It is cleared only now because the
    // score reset at the top still had to read it; left set, the next level would keep the old
    // score.
    if (P::GetBool("SceneChangerTask")) {
        P::SetBool("SceneChangerTask", false);
        // Scheduled by its name as text, so the compiler won't notice if the method is renamed.
        Invoke("FadeOutFader", 1.0f);
        // After a location switch the objectives screen is skipped. A replay skips the cut-scene
        // too, and GameStart then turns on the player and camera that were held back above.
        if ((game && game->levelPlayingAgain) || !hasCutScene) {
            GameStart();
            return;
        }
        level->levelStartingCutScene->SetActive(true);
        return;
    }
    // On an ordinary start play doesn't begin here; the flags stay as they are until GameStart is
    // called.
    if (!hasCutScene) {
        if (Screens()) Screens()->ShowObjectives();
    } else {
        level->levelStartingCutScene->SetActive(true);
    }
}

// Returns null for a model without a template or a failed instantiation, leaving the camera's
// target alone, so callers must check the result. On success the camera already follows the new
// body.
PlayerController* GamePlayManager::SpawnPlayer(int model, const Vector3& position, const Quaternion& rotation) {
    if (model < 0 || model >= static_cast<int>(playerTemplates.size())) {
        Debug::LogError("No player template for model " + std::to_string(model));
        return nullptr;
    }
    SceneNode* body = GetEngine().Content().Instantiate(playerTemplates[model], nullptr);
    if (!body) return nullptr;
    body->SetPosition(position);
    body->SetRotation(rotation);
    if (ThirdPersonCamera* camera = playerCamera.Get()) camera->SetTarget(body);
    return body->GetComponent<PlayerController>();
}

SceneNode* GamePlayManager::CameraNode() const { return playerCamera ? &playerCamera->Node() : nullptr; }

void GamePlayManager::FadeOutFader() {
    if (ImageFader::Instance) ImageFader::Instance->FadeOut();
}

// Begins play for a fresh start, for a replay and after a location switch. The player is switched
// on before the remembered item is put in its hand.
void GamePlayManager::GameStart() {
    SetPlayState(true, false, false, false);
    LevelBasedParams* level = currentLevel.Get();
    if (level && level->levelStartingCutScene) {
        EnablePlayerCamera();
        if (currentPlayer) currentPlayer->Node().SetActive(true);
        StartRoutine(CameraLockPulse());
    }
    if (PlayerController* player = currentPlayer.Get()) player->StopMovement(false);
    InstantiateObjectInHand();
    if (GamePlayUIManager* screens = Screens()) screens->EnableHumanControlsScreen(true);
    if (Controls* controls = GamePlayUIManager::HudControls()) {
        controls->EnableCurrentTaskUI(true);
        controls->SetCurrentTask(0.0f);
    }
    if (GamePlayUIManager* screens = Screens()) screens->EnableRadarArrows(true);
    if (level && level->playArea) level->playArea->SetActive(true);
    GameManager* game = GameManager::Instance;
    if (game && game->levelPlayingAgain) {
        // Cleared as soon as it is used, so the replay mark covers one start only. A replay fires
        // its own event and isn't reported as a new start.
        game->levelPlayingAgain = false;
        if (level) level->onSecondTimeStart.Invoke();
    } else {
        ReportProgression(ProgressionStatus::Start);
        if (level) level->onLevelStart.Invoke();
    }
}

// Locks the camera for one frame, starting a frame after the call. The reference is tested again
// after each wait because the camera may have gone in the meantime.
Routine GamePlayManager::CameraLockPulse() {
    co_await NextFrame{};
    if (playerCamera) playerCamera->SetLockCamera(true);
    co_await NextFrame{};
    if (playerCamera) playerCamera->SetLockCamera(false);
}

// Recreates the item whose name GameManager remembers, in the hand of whoever is currentPlayer at
// that moment. With no remembered name it does nothing.
void GamePlayManager::InstantiateObjectInHand() {
    GameManager* game = GameManager::Instance;
    if (!game || game->tempItemName.empty()) return;
    std::string templatePath = game->GetItemToInstantiate();
    PlayerController* player = currentPlayer.Get();
    // The player is checked before instantiating, so that no item is created without a hand to
    // hold it.
    SceneNode* item = !templatePath.empty() && player ? GetEngine().Content().Instantiate(templatePath, nullptr) : nullptr;
    if (!item) {
        // Forgetting the name stops later starts from trying the same failing item again.
        game->tempItemName.clear();
        return;
    }
    // Held again, the item's name stays remembered so that it also survives the next switch.
    player->SetObjectInHand(item);
    if (vPickupItem* pickup = item->GetComponent<vPickupItem>()) pickup->ItemPicking();
}

void GamePlayManager::GameComplete(float delay) {
    // A second press of a finishing button must not unlock (and skip) the level after next.
    if (_completing) {
        GetEngine().GetLog().Message("GamePlayManager: the level is already complete");
        return;
    }
    // Nothing in this class resets the mark, so one manager completes one level at most.
    _completing = true;
    SetPlayState(false, false, false, true);
    // UnlockNextLevel overwrites the saved pair. Finishing level 3 with fewer than ten levels
    // unlocked saves level 4, and without this copy RecordStars would credit the stars to level 4.
    _completedMode = P::CurrentMode();
    _completedLevel = P::CurrentLevel();
    ReportProgression(ProgressionStatus::Complete);
    StartRoutine(CompleteAfter(delay));
}

Routine GamePlayManager::CompleteAfter(float delay) {
    HidePlayScreens();
    co_await Seconds(delay);
    // A run marked levelTry shows the complete screen but neither unlocks anything nor records
    // stars. Without a GameManager the unlock returns at once and the stars are still recorded.
    if (!GameManager::Instance || !GameManager::Instance->levelTry) {
        UnlockNextLevel();
        RecordStars();
    }
    SwitchMenu(P::LevelComplete);
}

void GamePlayManager::GameOver() {
    SetPlayState(false, false, true, false);
    ReportProgression(ProgressionStatus::Fail);
    StartRoutine(FailAfterAdvert());
}

// Shows the fail screen, after the advert countdown if an interstitial is ready. With no advert
// ready, or no countdown node, it goes on after a single frame.
Routine GamePlayManager::FailAfterAdvert() {
    HidePlayScreens();
    SceneNode* countdown = Screens() ? Screens()->adCounter.Get() : nullptr;
    if (countdown && AdmobManager::Instance && AdmobManager::Instance->IsInterstitialReady()) {
        countdown->SetActive(true);
        Ref<AdCounter> counter(countdown->GetComponent<AdCounter>());
        // A missing counter also ends the wait, so the fail screen can't be held up by it.
        Until adShown([counter] { return !counter || counter->showAd; });
        co_await adShown;
    }
    if (countdown) countdown->SetActive(false);
    co_await NextFrame{};
    SwitchMenu(P::LevelFail);
}

bool GamePlayManager::IsGameReadyToPlay() const {
    return gameStartFlag && !gamePauseFlag && !gameOverFlag && !gameCompleteFlag;
}

// 0 is playing, 1 paused and 2 over; any other number, -1 or 7 alike, means complete. Only the
// flags change: no screen opens and nothing is saved or reported, unlike GameComplete and
// GameOver.
void GamePlayManager::SetGameToPlay(int no) {
    SetPlayState(no == 0, no == 1, no == 2, no != 0 && no != 1 && no != 2);
}

// Every caller in this class passes exactly one true, which keeps the four states exclusive. The
// flags are public, though, so IsGameReadyToPlay tests all of them.
void GamePlayManager::SetPlayState(bool start, bool pause, bool over, bool complete) {
    gameStartFlag = start;
    gamePauseFlag = pause;
    gameOverFlag = over;
    gameCompleteFlag = complete;
}

void GamePlayManager::EnablePlayerCamera() {
    if (SceneNode* camera = CameraNode()) camera->SetActive(true);
}

void GamePlayManager::DisablePlayerCamera() {
    if (SceneNode* camera = CameraNode()) camera->SetActive(false);
}

void GamePlayManager::DisableHumanPlayer(float waitTime) { StartRoutine(DisablePlayerAfter(waitTime)); }

Routine GamePlayManager::DisablePlayerAfter(float waitTime) {
    co_await Seconds(waitTime);
    DisableHumanPlayerNow();
}

void GamePlayManager::DisableHumanPlayerNow() {
    if (currentPlayer) currentPlayer->Node().SetActive(false);
    if (GamePlayUIManager* screens = Screens()) {
        screens->CloseMenu(P::HUD);
        screens->EnableRadarArrows(false);
    }
    DisablePlayerCamera();
}

// Undoes DisableHumanPlayerNow. The player reference survives being switched off, so the same body
// returns where it was left.
void GamePlayManager::EnablePlayer() {
    if (GamePlayUIManager* screens = Screens()) screens->EnableHumanControlsScreen(true);
    if (Controls* controls = GamePlayUIManager::HudControls()) controls->EnableCurrentTaskUI(true);
    if (GamePlayUIManager* screens = Screens()) screens->EnableRadarArrows(true);
    if (PlayerController* player = currentPlayer.Get()) {
        player->StopMovement(false);
        player->Node().SetActive(true);
    }
    EnablePlayerCamera();
}

void GamePlayManager::CheckPlayerModelCorrect(int newPlayerIndex) {
    GameManager* game = GameManager::Instance;
    // Each model owns three consecutive outfits: 0 to 2 give model 0, 3 to 5 model 1, and 6 to 8
    // model 2, so outfit 7 means model 2. An index outside 0 to 8 falls back to model 0.
    int model = newPlayerIndex >= 0 && newPlayerIndex <= 8 ? newPlayerIndex / 3 : 0;
    if (game) game->ClothesTryReward = TryReward{true, newPlayerIndex};
    // The right body is already in play, so only its clothes change; otherwise the body is
    // replaced first and dressed afterwards.
    if (game && model == game->CurrentPlayerNumber) {
        StartRoutine(DressPlayer(newPlayerIndex));
    } else {
        StartRoutine(SwapPlayerModel(model, newPlayerIndex));
    }
}

// Replaces the body in place and then dresses it. The outfit arrives about 0.6 seconds after the
// request, since DressPlayer adds its own 0.3 second wait to the one here.
Routine GamePlayManager::SwapPlayerModel(int model, int newPlayerIndex) {
    co_await Seconds(0.3);
    PlayerController* old = currentPlayer.Get();
    Vector3 position = old ? old->Node().Position() : Vector3();
    Quaternion rotation = old ? old->Node().Rotation() : Quaternion();
    PlayerController* swapped = SpawnPlayer(model, position, rotation);
    // The old body is switched off only after this check, so a failed spawn leaves the player, and
    // the recorded model number, as they were.
    if (!swapped) co_return;
    if (old) old->Node().SetActive(false);
    // Must come before CarryHeldItemOver, which puts the item in the hand of currentPlayer; in the
    // other order the old body would receive it.
    currentPlayer = swapped;
    if (GameManager::Instance) GameManager::Instance->CurrentPlayerNumber = model;
    swapped->Node().SetActive(true);
    CarryHeldItemOver(old);
    co_await DressPlayer(newPlayerIndex);
}

// The new body holds what the old one held; the old one keeps its copy, switched off with it.
void GamePlayManager::CarryHeldItemOver(PlayerController* old) {
    SceneNode* held = old ? old->GetObjectInHand() : nullptr;
    vPickupItem* pickup = held ? held->GetComponent<vPickupItem>() : nullptr;
    // When the old body holds nothing with a name, the remembered name is left alone, and an item
    // recorded there earlier is what the new body gets.
    if (pickup && !pickup->itemName.empty() && GameManager::Instance) GameManager::Instance->tempItemName = pickup->itemName;
    InstantiateObjectInHand();
}

Routine GamePlayManager::DressPlayer(int newPlayerIndex) {
    co_await Seconds(0.3);
    if (PlayerController* player = currentPlayer.Get()) {
        if (auto* wardrobe = player->GetComponent<PlayerCustomization>()) wardrobe->ApplyClothesReward(newPlayerIndex);
    }
}

void GamePlayManager::RecordStars() {
    // The stars the level-complete screen is about to show; a worse run later never loses them.
    const int stars = GameManager::Instance ? GameManager::Instance->LevelStars() : 3;
    // The pair is -1 until a completion has begun, so there is no level to credit yet.
    if (_completedMode < 0 || _completedLevel < 0) return;
    // Keeps the best result: with 3 stars saved, a run worth 2 writes nothing.
    if (P::LevelStars(_completedMode, _completedLevel) < stars) P::SetLevelStars(_completedMode, _completedLevel, stars);
}

// Opens the next mode when its condition is met, then advances the level and, after a mode's last
// level, the mode. The order matters: the mode tests run before this completion raises the
// unlocked count.
void GamePlayManager::UnlockNextLevel() {
    GameManager* game = GameManager::Instance;
    if (!game) return;
    if (!P::IsModeUnlocked(1) && P::Mode0UnlockLevel() == 10) {
        game->UnlockNewMode = 1;
        P::SetPlayerChapter(2);
    }
    if (!P::IsModeUnlocked(2) && P::Mode1UnlockLevel() == 10) {
        game->UnlockNewMode = 2;
        P::SetPlayerChapter(3);
    }
    // Chapters count from 1 and modes from 0, hence the subtraction: chapter 2 asks for the levels
    // of mode 1.
    P::SetPlayerLevel(game->GetTotalUnlockedLevels(P::PlayerChapter() - 1));

    int level = P::CurrentLevel();
    int unlocked = game->GetTotalUnlockedLevels();
    if (unlocked < 10) {
        // Only finishing the newest level unlocks another. With 4 unlocked, finishing level 3
        // makes it 5 and saves level 4; replaying level 1 leaves 4 and saves level 2.
        if (level == unlocked - 1) ++unlocked;
        P::SetCurrentLevel(level + 1);
    } else if (unlocked == 10) {
        // With all ten open, the last level wraps to 0 and the others step forward. An index
        // outside 0 to 9 leaves the saved level unchanged.
        if (level == 9) {
            P::SetCurrentLevel(0);
        } else if (level >= 0 && level <= 8) {
            P::SetCurrentLevel(level + 1);
        }
    }
    game->SetTotalUnlockedLevels(unlocked);

    // Uses the level read at the start, because the saved one has just been wrapped to 0. That
    // wrap also means that the mode chosen below begins at its first level.
    if (level == 9 && unlocked == 10) {
        int mode = P::CurrentMode();
        // Finishing the last level of mode 2 goes back to mode 0 and leaves the flag for the next
        // gameplay scene's first frame. In modes 0 and 1, if the following mode is still locked,
        // the player stays in the same mode.
        if (mode > 1) {
            game->gameEndCutSceneFlag = true;
            P::SetCurrentMode(0);
        } else if (P::IsModeUnlocked(mode + 1)) {
            P::SetCurrentMode(mode + 1);
        }
    }
}

// Reads the saved level, so a completion must be reported before UnlockNextLevel moves it. Numbers
// are one-based here: finishing saved level 0 sends "Complete_Mode_<mode>_Level_1" to Firebase.
void GamePlayManager::ReportProgression(ProgressionStatus status) {
    std::string number = std::to_string(P::CurrentLevel() + 1);
    std::string mode = GameManager::GetCurrentModeName();
    GetEngine().GameAnalyticsService().NewProgressionEvent(status, mode + " Level " + number);
    const char* word = status == ProgressionStatus::Start ? "Start" : status == ProgressionStatus::Complete ? "Complete" : "Fail";
    if (FirebaseManager::Instance) FirebaseManager::Instance->ReportEvent(std::string(word) + "_Mode_" + mode + "_Level_" + number);
}

// currentLevel and currentPlayer are left out of the registered fields, as CurrentLevelSettings
// fills them at run time.
void GamePlayManager::Describe(TypeBuilder<GamePlayManager>& type) {
    type.Field("gameStartFlag", &GamePlayManager::gameStartFlag)
        .Field("gamePauseFlag", &GamePlayManager::gamePauseFlag)
        .Field("gameOverFlag", &GamePlayManager::gameOverFlag)
        .Field("gameCompleteFlag", &GamePlayManager::gameCompleteFlag)
        .Field("playerCamera", &GamePlayManager::playerCamera)
        .Field("playerTemplates", &GamePlayManager::playerTemplates)
        .Field("playerPositions", &GamePlayManager::playerPositions)
        .Field("coinsReward", &GamePlayManager::coinsReward)
        .Field("gamePlayStoreInventory", &GamePlayManager::gamePlayStoreInventory)
        .Op("CurrentLevelSettings", &GamePlayManager::CurrentLevelSettings)
        .Op("GameStart", &GamePlayManager::GameStart)
        .Op("GameComplete", &GamePlayManager::GameComplete)
        .Op("GameOver", &GamePlayManager::GameOver)
        .Op("SetGameToPlay", &GamePlayManager::SetGameToPlay)
        .Op("EnablePlayerCamera", &GamePlayManager::EnablePlayerCamera)
        .Op("DisablePlayerCamera", &GamePlayManager::DisablePlayerCamera)
        .Op("DisableHumanPlayer", &GamePlayManager::DisableHumanPlayer)
        .Op("EnablePlayer", &GamePlayManager::EnablePlayer)
        .Op("InstantiateObjectInHand", &GamePlayManager::InstantiateObjectInHand)
        .Op("CheckPlayerModelCorrect", &GamePlayManager::CheckPlayerModelCorrect)
        .Op("UnlockNextLevel", &GamePlayManager::UnlockNextLevel)
        .Op("FadeOutFader", &GamePlayManager::FadeOutFader);
}

// Null without a manager and also before a player has been spawned, so callers need just one
// check.
PlayerController* GamePlayManager::CurrentPlayer() { return Instance ? Instance->currentPlayer.Get() : nullptr; }

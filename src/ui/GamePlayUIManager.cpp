/*
 * Runs the screens of a level: it finds menus by name in two lists, types out the objective, stops
 * and restarts game time around the pause screen, and turns button names from the end screens into
 * scene loads. Full screens are switched through SharedUI, while pop-ups and single closes act on
 * the nodes here. A scene change takes two steps: the next scene is stored in SharedUI, then the
 * Loading menu is switched in. The saved mode and level pick the mission, so a handler that wants
 * another level must save it before calling LoadCurrentLevel.
 */
#include "ui/GamePlayUIManager.h"

#include "core/GameManager.h"
#include "core/GamePrefsHandler.h"
#include "core/MissionObjectives.h"
#include "core/SoundController.h"
#include "economy/SpinWheelManager.h"
#include "level/GamePlayManager.h"
#include "level/LevelBasedParams.h"
#include "platform/content/ContentLibrary.h"
#include "platform/content/FieldCodec.h"
#include "platform/engine/Engine.h"
#include "platform/scene/SceneManager.h"
#include "platform/base/Log.h"
#include "platform/kit/Camera.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneNode.h"
#include "platform/ui/Utf8.h"
#include "player/Controls.h"
#include "player/DialoguesPanel.h"
#include "player/PlayerController.h"
#include "services/Callbacks.h"
#include "ui/SharedUI.h"
#include "ui/Tutorial.h"
#include "services/AdmobManager.h"
#include "services/AdsCaller.h"

void GamePlayUIManager::HideAll() { AllMenus::HideAll(allMenus); }

// The first entry with the name decides, even when its node is gone. Null therefore means either
// an unknown name or an empty entry, and callers have to test for it.
SceneNode* GamePlayUIManager::GetMenu(const std::string& menuName) {
    for (AllMenus& entry : allMenus) {
        if (entry.name == menuName) return entry.menu.Get();
    }
    return nullptr;
}

// Unlike GetMenu, this searches on past a matching entry that is empty or inactive, so with
// duplicate names one active entry is enough.
bool GamePlayUIManager::GetActiveMenu(const std::string& menuName) {
    for (AllMenus& entry : allMenus) {
        if (entry.name == menuName && entry.menu && entry.menu->ActiveSelf()) return true;
    }
    return false;
}

// The result tells whether the name is registered, not whether something was closed: an entry that
// is already hidden or has no node still gives true.
bool GamePlayUIManager::CloseMenu(const std::string& menuToClose) {
    for (AllMenus& entry : allMenus) {
        if (entry.name == menuToClose) {
            if (SceneNode* menu = entry.menu.Get()) menu->SetActive(false);
            return true;
        }
    }
    return false;
}

// All pop-ups are hidden before the name is looked up, so an unknown name leaves none showing.
void GamePlayUIManager::SubMenu(const std::string& menuToShow) {
    AllMenus::HideAll(subMenus);
    for (AllMenus& entry : subMenus) {
        if (entry.name == menuToShow) {
            if (SceneNode* menu = entry.menu.Get()) menu->SetActive(true);
            return;
        }
    }
}

void GamePlayUIManager::CloseSubMenu() { AllMenus::HideAll(subMenus); }

// The index is stored before the switch so that it is in place when the loading screen comes up.
// Without SharedUI the call does nothing.
void GamePlayUIManager::OpenScene(int sceneIndex) {
    if (!SharedUI::Instance) return;
    SharedUI::Instance->SetNextSceneIndex(sceneIndex);
    SharedUI::Instance->SwitchMenu(GamePrefsHandler::Loading);
}

void GamePlayUIManager::OnEnabled() {
    Instance.Activate(this);
    if (SceneNode* hud = GetMenu(GamePrefsHandler::HUD)) controls = hud->GetComponentInChildren<Controls>(true);
    if (SceneNode* panel = GetMenu(GamePrefsHandler::DialoguesPanel)) {
        dialoguesPanel = panel->GetComponentInChildren<DialoguesPanel>(true);
    }
    HideAll();
    CloseSubMenu();
    // Told last, so a menu that SharedUI opens in response is not hidden again by the HideAll
    // above.
    if (SharedUI::Instance) SharedUI::Instance->GameplayUIActivated(this);
}

void GamePlayUIManager::OnDestroyed() {
    Instance.Release(this);
}

namespace {
using P = GamePrefsHandler;

// Looks up a mission with both indexes checked: with 10 levels in a mode, 0 to 9 are accepted and
// 10 gives null. The result points into the shared level data and is not a copy, so don't keep it.
const Level* MissionLevel(int mode, int level) {
    MissionObjectives* missions = SharedUI::Instance ? SharedUI::Instance->levelsData.Get() : nullptr;
    if (!missions || mode < 0 || mode >= static_cast<int>(missions->modes.size())) return nullptr;
    const std::vector<Level>& levels = missions->modes[mode].levels;
    if (level < 0 || level >= static_cast<int>(levels.size())) return nullptr;
    return &levels[level];
}
}  // namespace

void GamePlayUIManager::ShowObjectives() {
    // The player waits for OK; starting play lets it go.
    if (GamePlayManager* manager = GamePlayManager::Instance; manager && manager->currentPlayer) {
        manager->currentPlayer->StopMovement(true);
    }
    // A missing mission gives an empty text; the objectives screen still opens, so the player can
    // still press OK.
    const Level* level = MissionLevel(P::CurrentMode(), P::CurrentLevel());
    StartRoutine(TypeObjective(level ? level->levelObjective : std::string()));
}

// The text is taken by value because the routine outlives the call: a reference to the caller's
// temporary would dangle after the first wait. Stepping by UTF-8 character rather than by byte
// keeps a multi-byte letter from being shown half finished. At 0.03 s each, 40 characters take
// about 1.2 s.
Routine GamePlayUIManager::TypeObjective(std::string objective) {
    if (SharedUI::Instance) SharedUI::Instance->SwitchMenu(P::ObjectivesScreen);
    for (const std::string& c : Utf8Characters(objective)) {
        // The label is fetched anew on each pass, since it may have gone during the wait.
        if (TextLabel* label = objectiveText.Get()) label->SetText(label->Text() + c);
        co_await Seconds(0.03);
    }
    co_await Seconds(0.5);
}

void GamePlayUIManager::OkBtnClicked(SceneNode* ob) {
    SoundController::Click();
    CloseMenu(P::ObjectivesScreen);
    if (GamePlayManager::Instance) GamePlayManager::Instance->GameStart();
    if (ob) ob->SetActive(false);
}

// Showing switches the whole screen through SharedUI, while hiding closes just the HUD entry and
// leaves other menus as they are.
void GamePlayUIManager::EnableHumanControlsScreen(bool flag) {
    if (flag) {
        if (SharedUI::Instance) SharedUI::Instance->SwitchMenu(P::HUD);
    } else {
        CloseMenu(P::HUD);
    }
}

void GamePlayUIManager::EnableRadarArrows(bool flag) {
    RadarArrows* arrows = radarArrows.Get();
    if (!arrows) return;
    // The camera is bound on the first call that finds a player camera, whichever way the flag
    // points, and HasCamera keeps later calls from binding again. Without a camera the arrows are
    // still switched, and the next call tries once more.
    if (!arrows->HasCamera() && GamePlayManager::Instance && GamePlayManager::Instance->playerCamera) {
        arrows->SetCamera(GamePlayManager::Instance->playerCamera->GetComponent<Camera>());
    }
    arrows->Node().SetActive(flag);
}

void GamePlayUIManager::PauseBtnClicked() {
    SoundController::Click();
    if (AdmobManager::Instance) AdmobManager::Instance->ShowBanner("rectBanner");
    // Kept as the fallback for Resume when no snapshot was recorded. If none of the three menus is
    // active, the earlier name stays, which is HUD at first.
    if (GetActiveMenu(P::HUD)) {
        _lastPanelName = P::HUD;
    } else if (GetActiveMenu(P::DialoguesPanel)) {
        _lastPanelName = P::DialoguesPanel;
    } else if (GetActiveMenu(P::GamePlayStore)) {
        _lastPanelName = P::GamePlayStore;
    }
    // While the tutorial flag is unset, the tutorial is taken off the screen here; Resume tests
    // the same flag before switching TutorialCanvas back on.
    if (!P::GetBool(P::Tutorial)) {
        if (Tutorial* tutorial = GetEngine().Scenes().FindObjectOfType<Tutorial>()) tutorial->Node().SetActive(false);
    }
    // The snapshot has to be taken before the switch to Pause, or it would record the pause screen
    // itself and Resume would bring that back.
    _shownAtPause.Record(*this, SharedUI::Instance);
    if (SharedUI::Instance) SharedUI::Instance->SwitchMenu(P::Pause);
    EnableRadarArrows(false);
    if (GamePlayManager::Instance) GamePlayManager::Instance->SetGameToPlay(1);
    // Mini-games, followers and every timed step wait on game time.
    GetEngine().GetClock().SetTimeScale(0.0f);
}

void GamePlayUIManager::PauseScreenBtnClicked(const std::string& btnName) {
    SoundController::Click();
    if (AdmobManager::Instance) AdmobManager::Instance->ShowBanner("banner");
    GamePlayManager* manager = GamePlayManager::Instance;
    // Leaving the level needs the clock: the loading screen waits on game time. A skip waits for its
    // reward on the pause screen, paused.
    if (btnName != "SkipLevel") GetEngine().GetClock().SetTimeScale(1.0f);
    if (btnName == "Resume") {
        if (manager) manager->SetGameToPlay(0);
        LevelBasedParams* level = manager ? manager->currentLevel.Get() : nullptr;
        // The snapshot comes first. Without one, a custom task gets just the coins bar, and any
        // other level gets the radar arrows, the last panel and the coins bar. SpecialMenus
        // follows HideAll or SwitchMenu so that the bar is not affected by them.
        if (_shownAtPause.Recorded()) {
            _shownAtPause.Restore();
        } else if (level && level->isCustomTask) {
            if (SharedUI::Instance) SharedUI::Instance->HideAll();
            if (SharedUI::Instance) SharedUI::Instance->SpecialMenus(P::CoinsBar);
        } else {
            EnableRadarArrows(true);
            if (SharedUI::Instance) SharedUI::Instance->SwitchMenu(_lastPanelName);
            if (SharedUI::Instance) SharedUI::Instance->SpecialMenus(P::CoinsBar);
        }
        if (!P::GetBool(P::Tutorial) && level && level->playArea) {
            if (SceneNode* canvas = level->playArea->FindInDescendants("TutorialCanvas")) canvas->SetActive(true);
        }
    } else if (btnName == "Replay") {
        RestartLevel();
    } else if (btnName == "SkipLevel") {
        AskSkipLevel();
    } else {
        // Taken for any name not matched above, a misspelt one included: it leaves for scene 1.
        OpenScene(1);
        GameManager::ResetTryRewards();
    }
}

// Game time restarts for each button here, SkipLevel included, unlike on the pause screen.
void GamePlayUIManager::GameOverScreenBtnClicked(const std::string& btnName) {
    GetEngine().GetClock().SetTimeScale(1.0f);
    SoundController::Click();
    // An interstitial asked for in the same frame would keep the rewarded advert of the skip from showing.
    if (btnName != "SkipLevel" && AdsCaller::Instance) {
        // The unlock count of mode 0 picks the argument: 3 gives "maxAdmob", 2 still gives
        // "admobMax".
        AdsCaller::Instance->ShowInterstitialAd(GamePrefsHandler::Mode0UnlockLevel() > 2 ? "maxAdmob" : "admobMax");
    }
    if (btnName == "Replay") {
        RestartLevel();
    } else if (btnName == "SkipLevel") {
        AskSkipLevel();
    } else {
        OpenScene(1);
    }
}

// The wheel is reached through the LevelComplete menu, so nothing is paid when that menu or its
// wheel is absent.
void GamePlayUIManager::PayCompletionCoins() {
    SceneNode* screen = GetMenu(P::LevelComplete);
    if (SpinWheelManager* wheel = screen ? screen->GetComponentInChildren<SpinWheelManager>(true) : nullptr)
        wheel->PayCompletionCoins();
}

void GamePlayUIManager::GameCompleteScreenBtnClicked(const std::string& btnName) {
    GetEngine().GetClock().SetTimeScale(1.0f);
    SoundController::Click();
    // However the player leaves, even before the wheel has opened, the level's coins are paid once.
    PayCompletionCoins();
    if (AdsCaller::Instance) AdsCaller::Instance->ShowInterstitialAd("admobMax");
    GameManager* game = GameManager::Instance;
    if (btnName == "Next") {
        std::string unlockNewMode = std::to_string(game ? game->UnlockNewMode : 0);
        Debug::Log("GameManager.Instance.UnlockNewMode : " + unlockNewMode);
        // The order of these tests matters, as more than one can hold. A tried level wins and goes
        // to scene 1, where MenusManager reads and clears levelTry and opens level selection. The
        // end cutscene in scene 7 comes next, then a newly unlocked mode, and only then the saved
        // level.
        if (game && game->levelTry) {
            Debug::Log("GameManager.Instance.UnlockNewMode 0: " + unlockNewMode);
            OpenScene(1);
        } else if (game && game->gameEndCutSceneFlag) {
            Debug::Log("GameManager.Instance.UnlockNewMode 1: " + unlockNewMode);
            OpenScene(7);
        } else if (game && game->UnlockNewMode > 0) {
            Debug::Log("GameManager.Instance.UnlockNewMode 2: " + unlockNewMode);
            OpenScene(1);
        } else {
            Debug::Log("GameManager.Instance.UnlockNewMode 3: " + unlockNewMode);
            LoadCurrentLevel();
        }
    } else if (btnName == "Replay") {
        // By now the saved level is expected to have moved on, so replaying means stepping back:
        // with 5 saved, level 4 is loaded. A tried level is replayed without the step. After a
        // wrap the saved level is 0, the step gives -1, and the mode and level remembered by
        // GamePlayManager are used instead.
        if (!game || !game->levelTry) {
            int previous = P::CurrentLevel() - 1;
            GamePlayManager* manager = GamePlayManager::Instance;
            if (previous < 0 && manager && manager->CompletedLevel() >= 0) {
                // The completion wrapped to the next mode (or the end): replay the level just played.
                P::SetCurrentMode(manager->CompletedMode());
                P::SetCurrentLevel(manager->CompletedLevel());
                // Left set, this flag would send a later Next to scene 7.
                if (game) game->gameEndCutSceneFlag = false;
            } else {
                P::SetCurrentLevel(previous);
            }
        }
        LoadCurrentLevel();
    } else {
        OpenScene(1);
    }
}

// The parent is switched off too, so whatever else sits under it disappears with the offer.
void GamePlayUIManager::DisableAttackObject() {
    if (SceneNode* offer = AttackObjectToDisable.Get()) {
        if (SceneNode* parent = offer->Parent()) parent->SetActive(false);
        offer->SetActive(false);
    }
}

// Uses the saved level as it stands, whereas Replay on the level-complete screen may step back
// first.
void GamePlayUIManager::RestartLevel() { LoadCurrentLevel(); }

// Only asks for the advert; the level is not skipped here. AdType is set first so that it already
// names the wanted reward when the advert is requested.
void GamePlayUIManager::AskSkipLevel() {
    Callbacks::AdType = Callbacks::SkipLevel;
    if (AdsCaller::Instance) AdsCaller::Instance->ShowRewardedAd();
}

// Takes the scene from the mission entry of the saved mode and level. When there is no such entry,
// it logs an error and loads scene 1, so the player is not left stuck on a finished screen.
void GamePlayUIManager::LoadCurrentLevel() {
    const Level* level = MissionLevel(P::CurrentMode(), P::CurrentLevel());
    if (!SharedUI::Instance) return;
    if (level) {
        SharedUI::Instance->SetNextSceneIndex(level->levelSceneName);
    } else {
        Debug::LogError("No mission entry for mode " + std::to_string(P::CurrentMode()) + " level " +
                        std::to_string(P::CurrentLevel()) + "; back to the menu");
        SharedUI::Instance->SetNextSceneIndex(1);
    }
    SharedUI::Instance->SwitchMenu(P::Loading);
}

// The strings are the registered names and do not follow a C++ rename. The controls and
// dialoguesPanel references need no entry, because OnEnabled looks them up.
void GamePlayUIManager::Describe(TypeBuilder<GamePlayUIManager>& type) {
    type.Field("allMenus", &GamePlayUIManager::allMenus)
        .Field("subMenus", &GamePlayUIManager::subMenus)
        .Field("adCounter", &GamePlayUIManager::adCounter)
        .Field("radarArrows", &GamePlayUIManager::radarArrows)
        .Field("objectiveText", &GamePlayUIManager::objectiveText)
        .Op("ShowObjectives", &GamePlayUIManager::ShowObjectives)
        .Op("OkBtnClicked", &GamePlayUIManager::OkBtnClicked)
        .Op("EnableHumanControlsScreen", &GamePlayUIManager::EnableHumanControlsScreen)
        .Op("EnableRadarArrows", &GamePlayUIManager::EnableRadarArrows)
        .Op("PauseBtnClicked", &GamePlayUIManager::PauseBtnClicked)
        .Op("PauseScreenBtnClicked", &GamePlayUIManager::PauseScreenBtnClicked)
        .Op("GameOverScreenBtnClicked", &GamePlayUIManager::GameOverScreenBtnClicked)
        .Op("GameCompleteScreenBtnClicked", &GamePlayUIManager::GameCompleteScreenBtnClicked)
        .Op("DisableAttackObject", &GamePlayUIManager::DisableAttackObject)
        .Op("HideAll", &GamePlayUIManager::HideAll)
        .Op("CloseMenu", &GamePlayUIManager::CloseMenu)
        .Op("SubMenu", &GamePlayUIManager::SubMenu)
        .Op("CloseSubMenu", &GamePlayUIManager::CloseSubMenu)
        .Op("OpenScene", &GamePlayUIManager::OpenScene);
}

// Also null when OnEnabled found no Controls under the HUD menu, so callers must test the result
// even inside a level.
Controls* GamePlayUIManager::HudControls() { return Instance ? Instance->controls.Get() : nullptr; }

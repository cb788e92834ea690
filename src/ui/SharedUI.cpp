/*
 * Moves the player between screens by name. SwitchMenu is the centre: it refreshes the scene
 * registries, hides everything, shows the requested node and then applies three rules that set the
 * shared buttons, heading and coins bar from what is now active. Sub menus and special menus live
 * in separate lists that SwitchMenu's lookup does not search. Scene changes go through a pending
 * index, set first and read later by LoadPendingScene. The remembered menu name lets a covering
 * screen hand back to the one beneath it.
 */
#include "ui/SharedUI.h"

#include "core/GamePrefsHandler.h"
#include "core/SoundController.h"
#include "platform/content/ContentLibrary.h"
#include "platform/content/FieldCodec.h"
#include "platform/engine/Engine.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/Image.h"
#include "platform/ui/TextLabel.h"
#include "level/GamePlayManager.h"
#include "ui/GamePlayUIManager.h"
#include "ui/MenusManager.h"

namespace {
using P = GamePrefsHandler;

void SetNodeActive(const Ref<SceneNode>& node, bool active) {
    if (SceneNode* n = node.Get()) n->SetActive(active);
}

// Scanning goes on past an inactive entry of the same name, so one active match among duplicates
// is enough. ActiveSelf is asked of the entry's own node.
bool EntryActive(const std::vector<AllMenus>& entries, const std::string& name) {
    for (const AllMenus& entry : entries) {
        if (entry.name == name && entry.menu && entry.menu->ActiveSelf()) return true;
    }
    return false;
}

// Stops at the first entry with the name, even if its node reference is empty; callers treat null
// as not found.
SceneNode* FindEntry(std::vector<AllMenus>& entries, const std::string& name) {
    for (AllMenus& entry : entries) {
        if (entry.name == name) return entry.menu.Get();
    }
    return nullptr;
}

// The pointer refers to a name inside the list and holds only while that list is unchanged.
const std::string* FirstActive(const std::vector<AllMenus>& entries) {
    for (const AllMenus& entry : entries) {
        if (entry.menu && entry.menu->ActiveSelf()) return &entry.name;
    }
    return nullptr;
}
}  // namespace

void SharedUI::OnCreated() {
    const ContentLibrary& content = GetEngine().Content();
    // The present value is passed as the fallback for a missing setting.
    privacyPolicyLink = content.Setting("privacyPolicyLink", privacyPolicyLink);
    moreGamesLink = content.Setting("moreGamesLink", moreGamesLink);
}

void SharedUI::OnEnabled() {
    // The instance is registered before SwitchMenu runs, so that whatever wakes with the Loading
    // screen can already reach the navigator.
    Instance.Activate(this);
    GetEngine().Scenes().MakePersistent(&Node());
    GetEngine().Scenes().SceneBuilt.Subscribe(this, &SharedUI::OnSceneBuilt);
    SwitchMenu(P::Loading);
    CloseSubMenu();
}

// Only the scene subscription ends here; the instance slot is held until the component is
// destroyed.
void SharedUI::OnDisabled() { GetEngine().Scenes().SceneBuilt.Unsubscribe(this, &SharedUI::OnSceneBuilt); }

void SharedUI::OnDestroyed() {
    Instance.Release(this);
}

void SharedUI::MenuUIActivated(MenusManager* m) { menuUIManager = m; }

void SharedUI::GameplayUIActivated(GamePlayUIManager* m) { gamePlayUIManager = m; }

// Scene 1 is looked up for the menu registry and scene 2 for the gameplay one. Under any other
// index both references stay as they were, including what the Activated calls set.
void SharedUI::RefreshRegistries() {
    SceneManager& scenes = GetEngine().Scenes();
    if (scenes.ActiveSceneIndex() == 1) {
        menuUIManager = scenes.FindObjectOfType<MenusManager>();
    } else if (scenes.ActiveSceneIndex() == 2) {
        gamePlayUIManager = scenes.FindObjectOfType<GamePlayUIManager>();
    }
}

// Looks in the menu scene's registry, then the gameplay one, then the navigator's own list. Sub
// menus and special menus are not covered; they have their own queries.
bool SharedUI::GetActiveMenu(const std::string& menuName) {
    if (MenusManager* menus = menuUIManager.Get(); menus && menus->GetActiveMenu(menuName)) return true;
    if (GamePlayUIManager* gameplay = gamePlayUIManager.Get(); gameplay && gameplay->GetActiveMenu(menuName)) {
        return true;
    }
    return EntryActive(allMenus, menuName);
}

void SharedUI::HideAll() {
    if (GamePlayUIManager* gameplay = gamePlayUIManager.Get()) gameplay->HideAll();
    if (MenusManager* menus = menuUIManager.Get()) menus->HideAll();
    AllMenus::HideAll(allMenus);
}

void SharedUI::SwitchMenu(const std::string& menuToShow) {
    RefreshRegistries();
    // A menu that is already active is left alone: nothing is hidden and no rule is applied again.
    // Code that needs a fresh activation has to hide the menu first, as OnSceneBuilt does.
    if (GetActiveMenu(menuToShow)) {
        Debug::Log(menuToShow);
        return;
    }
    // Has to be read before HideAll, after which no menu would be left to name.
    const std::string shownBefore = ShownMenuName();
    HideAll();
    SceneNode* menu = nullptr;
    if (MenusManager* menus = menuUIManager.Get()) menu = menus->GetMenu(menuToShow);
    if (!menu) {
        if (GamePlayUIManager* gameplay = gamePlayUIManager.Get()) menu = gameplay->GetMenu(menuToShow);
    }
    // A name that neither scene registry knows is taken for a covering screen from the navigator's
    // own list; Loading also lives there but counts as a real change of screen.
    const bool overlay = !menu && menuToShow != P::Loading;
    if (!menu) menu = FindEntry(allMenus, menuToShow);
    if (!menu) {
        Debug::Log("No Menu Found! " + menuToShow);
        return;
    }
    // "Setting" and "Exit" cover the menu they were opened from; closing them brings it back.
    if (!overlay) {
        // Example: opening "Setting" over the HUD stores the HUD's name. Going on from "Setting"
        // to "Exit" finds "Setting" in the navigator's own list and so keeps the HUD as the place
        // to return to. A switch to an ordinary menu or to Loading drops the memory.
        _menuToReturnTo.clear();
    } else if (!shownBefore.empty() && !FindEntry(allMenus, shownBefore)) {
        _menuToReturnTo = shownBefore;
    }
    menu->SetActive(true);
    // The rules query which menus are active, so they must come after the new one is switched on.
    ApplyExitBackRule();
    ApplyPauseSettingsRule();
    ApplyCoinsBarRule(menuToShow);
}

// Searches in the same order as GetActiveMenu and returns a copy, empty when nothing is active.
std::string SharedUI::ShownMenuName() {
    const std::string* name = nullptr;
    if (MenusManager* menus = menuUIManager.Get()) name = FirstActive(menus->allMenus);
    if (GamePlayUIManager* gameplay = gamePlayUIManager.Get(); !name && gameplay) name = FirstActive(gameplay->allMenus);
    if (!name) name = FirstActive(allMenus);
    return name ? *name : std::string();
}

void SharedUI::ReturnToPreviousMenu() {
    CloseSubMenu();
    // Starts at 1 to leave entry 0, the Loading screen, as it is.
    for (size_t i = 1; i < allMenus.size(); ++i) SetNodeActive(allMenus[i].menu, false);
    // The name is taken out of the member because SwitchMenu receives it by reference and clears
    // or rewrites that member while still using its argument. The explicit clear is needed since a
    // moved-from string has no specified content.
    std::string menu = std::move(_menuToReturnTo);
    _menuToReturnTo.clear();
    // If some menu is still showing, such as Loading, the return is dropped rather than forced
    // over it.
    if (!menu.empty() && ShownMenuName().empty()) SwitchMenu(menu);
}

void SharedUI::ApplyExitBackRule() {
    // Leaving the level-complete screen goes through its own buttons, which pay the completion coins;
    // Back shows there only to close the coins store.
    const bool levelComplete = GetActiveMenu(P::LevelComplete);
    // The coins store is a sub menu, so it is asked for through IsSubMenuActive; GetActiveMenu
    // would not see it there.
    if (levelComplete && !IsSubMenuActive(P::CoinsStore)) {
        SetNodeActive(exitButton, false);
        SetNodeActive(backButton, false);
        return;
    }
    if (GetActiveMenu(P::LevelSelection) || levelComplete || GetActiveMenu(P::ModeSelection) ||
        GetActiveMenu(P::CharacterSelection)) {
        SetNodeActive(exitButton, false);
        SetNodeActive(backButton, true);
        return;
    }
    // On the remaining screens Back is hidden, and Exit shows only on the main menu with neither
    // the HUD nor the gameplay store active.
    SetNodeActive(backButton, false);
    SetNodeActive(exitButton,
                  GetActiveMenu(P::MainMenu) && !GetActiveMenu(P::HUD) && !GetActiveMenu(P::GamePlayStore));
}

void SharedUI::ApplyPauseSettingsRule() {
    const bool menuScreen = GetActiveMenu(P::LevelSelection) || GetActiveMenu(P::MainMenu) ||
                            GetActiveMenu(P::ModeSelection) || GetActiveMenu(P::CharacterSelection) ||
                            GetActiveMenu(P::CoinsStore);
    // Where a press on it would open nothing: the splash's and every other loading screen, the
    // settings and exit questions, the pause screen itself, and a level already complete or failed.
    const bool nothingToPause = GetActiveMenu(P::Loading) || GetActiveMenu(P::Setting) || GetActiveMenu(P::Exit) ||
                                GetActiveMenu(P::Pause) || GetActiveMenu(P::LevelComplete) ||
                                GetActiveMenu(P::LevelFail);
    // Pause and settings are never shown together: a menu screen gets settings, a playable screen
    // gets pause, and the screens listed above get neither unless a menu screen is active too.
    SetNodeActive(pauseButton, !menuScreen && !nothingToPause);
    SetNodeActive(settingButton, menuScreen);
}

// Menus in the table get a heading and the coins bar; any other name closes the special menus and
// hides the heading. A new screen that needs the bar therefore needs a row here.
void SharedUI::ApplyCoinsBarRule(const std::string& menuName) {
    struct Row {
        const char* menu;
        const char* heading;
    };
    static const Row rows[] = {
        {P::MainMenu, "Main Menu"},           {P::CharacterSelection, "Character Selection"},
        {P::LevelSelection, "Level Selection"}, {P::GamePlayStore, "Food Store"},
        {P::CoinsStore, "Coins Store"},       {P::HUD, ""},
    };
    for (const Row& row : rows) {
        if (menuName != row.menu) continue;
        if (SceneNode* heading = screenHeading.Get()) {
            heading->SetActive(true);
            // The main menu wears the game's title logo in place of its heading's words.
            const bool logo = menuName == P::MainMenu && heading->Find("Logo");
            if (SceneNode* mark = heading->Find("Logo")) mark->SetActive(logo);
            // Off the main menu, or when the heading has no "Logo" node, the label is enabled and
            // shows the row's words. The HUD's row has empty words, so its heading stays active
            // but blank.
            if (TextLabel* label = heading->GetComponent<TextLabel>()) {
                label->SetText(row.heading);
                label->SetEnabled(!logo);
            }
        }
        if (SceneNode* background = CoinBarBg.Get()) {
            if (Image* image = background->GetComponent<Image>()) {
                // Only these two menus change the background; the others inherit it. Going from
                // the HUD to the food store leaves it off, and from the main menu to level
                // selection leaves it on.
                if (menuName == P::MainMenu) image->SetEnabled(true);
                if (menuName == P::HUD) image->SetEnabled(false);
            }
        }
        SpecialMenus(P::CoinsBar);
        return;
    }
    CloseSpecialMenu();
    SetNodeActive(screenHeading, false);
}

// Opening one sub menu closes the rest first, and an unknown name leaves them all closed.
void SharedUI::SubMenu(const std::string& menuToShow) {
    AllMenus::HideAll(subMenus);
    if (SceneNode* menu = FindEntry(subMenus, menuToShow)) menu->SetActive(true);
    // Back must appear for closing the store, even over the level-complete screen where it is
    // otherwise hidden.
    if (menuToShow == P::CoinsStore) ApplyExitBackRule();
}

void SharedUI::CloseSubMenu() { AllMenus::HideAll(subMenus); }

// Unlike SubMenu, this adds to what is showing and hides no other special menu.
void SharedUI::SpecialMenus(const std::string& menuToShow) {
    if (SceneNode* menu = FindEntry(specialMenus, menuToShow)) menu->SetActive(true);
}

void SharedUI::CloseSpecialMenu() { AllMenus::HideAll(specialMenus); }

bool SharedUI::IsSubMenuActive(const std::string& menuName) const { return EntryActive(subMenus, menuName); }

bool SharedUI::IsSpecialMenuActive(const std::string& menuName) const {
    return EntryActive(specialMenus, menuName);
}

// The order of the tests matters: an open coins store lies over another menu, so the press closes
// the store first and leaves the menu beneath in place.
void SharedUI::BackButton() {
    if (SoundController::Instance) SoundController::Instance->PlayBtnClickSound();
    if (IsSubMenuActive(P::CoinsStore)) {
        CloseSubMenu();
        SpecialMenus(P::CoinsBar);
        // With the store closed, the buttons return to what the menu beneath calls for.
        ApplyExitBackRule();
    } else if (GetActiveMenu(P::ModeSelection) || GetActiveMenu(P::CharacterSelection)) {
        SwitchMenu(P::MainMenu);
    } else if (GetActiveMenu(P::LevelSelection)) {
        SwitchMenu(P::CharacterSelection);
    } else if (GetActiveMenu(P::LevelComplete)) {
        if (GamePlayUIManager* gameplay = gamePlayUIManager.Get()) gameplay->PayCompletionCoins();
        // The target is set before Loading is shown, so that a load started from that screen finds
        // the right index.
        SetNextSceneIndex(1);
        SwitchMenu(P::Loading);
    }
}

void SharedUI::SetNextSceneIndex(int sceneIndex) { _sceneIndexToOpen = sceneIndex; }

// The content's scene table, which the content check holds to the game's scene names.
void SharedUI::SetNextSceneIndex(const std::string& sceneName) {
    int index = GetEngine().Scenes().BuildIndexOf(sceneName);
    // An unknown scene name gives a negative index and leaves the earlier target pending.
    if (index >= 0) _sceneIndexToOpen = index;
}

// A location scene without a gameplay manager would leave the player on "Loading" for ever.
void SharedUI::OnSceneBuilt(int buildIndex) {
    SceneManager& scenes = GetEngine().Scenes();
    // Build indices from 2 up are expected to hold a gameplay manager; lower ones are passed over.
    if (buildIndex < 2 || scenes.FindObjectOfType<GamePlayManager>()) return;
    Debug::LogError("The scene " + scenes.ActiveSceneName() + " has no gameplay manager to play " +
                    GamePlayManager::LevelResourcePath(scenes.ActiveSceneName()) + "; back to the menu");
    P::SetBool("SceneChangerTask", false);
    // Loading may still be active from the load that just ended, and SwitchMenu would then return
    // early. Hiding it first makes the switch a real activation.
    if (!allMenus.empty()) SetNodeActive(allMenus[0].menu, false);
    SetNextSceneIndex(1);
    SwitchMenu(P::Loading);
}

void SharedUI::SwitchScene() { StartRoutine(LoadPendingScene()); }

Routine SharedUI::LoadPendingScene() {
    // The index is read only after the two-second wait, so a target set in the meantime is the one
    // loaded.
    co_await Seconds(2.0f);
    GetEngine().Scenes().LoadScene(_sceneIndexToOpen);
}

// Both SetNextSceneIndex overloads are exposed, each under its own operation name; the casts are
// needed to tell the compiler which one is meant.
void SharedUI::Describe(TypeBuilder<SharedUI>& type) {
    type.Field("levelsData", &SharedUI::levelsData)
        .Field("allMenus", &SharedUI::allMenus)
        .Field("subMenus", &SharedUI::subMenus)
        .Field("specialMenus", &SharedUI::specialMenus)
        .Field("exitButton", &SharedUI::exitButton)
        .Field("backButton", &SharedUI::backButton)
        .Field("pauseButton", &SharedUI::pauseButton)
        .Field("settingButton", &SharedUI::settingButton)
        .Field("screenHeading", &SharedUI::screenHeading)
        .Field("CoinBarBg", &SharedUI::CoinBarBg)
        .Field("privacyPolicyLink", &SharedUI::privacyPolicyLink)
        .Field("moreGamesLink", &SharedUI::moreGamesLink)
        .Op("SwitchMenu", &SharedUI::SwitchMenu)
        .Op("SubMenu", &SharedUI::SubMenu)
        .Op("CloseSubMenu", &SharedUI::CloseSubMenu)
        .Op("SpecialMenus", &SharedUI::SpecialMenus)
        .Op("CloseSpecialMenu", &SharedUI::CloseSpecialMenu)
        .Op("HideAll", &SharedUI::HideAll)
        .Op("BackButton", &SharedUI::BackButton)
        .Op("ReturnToPreviousMenu", &SharedUI::ReturnToPreviousMenu)
        .Op("SetNextSceneIndex", static_cast<void (SharedUI::*)(const std::string&)>(&SharedUI::SetNextSceneIndex))
        .Op("SetNextSceneIndexNumber", static_cast<void (SharedUI::*)(int)>(&SharedUI::SetNextSceneIndex))
        .Op("SwitchScene", &SharedUI::SwitchScene);
}

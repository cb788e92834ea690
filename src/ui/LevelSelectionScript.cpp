/*
 * Turns the saved progress of the current mode into a page of level buttons and starts the level
 * the player picks. BuildButtons has to run before the sprites and stars are set, because it
 * stores the level count they loop over. A click either plays a level at once or asks for a
 * rewarded advert, whose reward comes back through the Callbacks events as UnlockLevelWithVideo or
 * TryLevel. The chosen level travels in the saved current level, which MenusManager reads when it
 * opens the scene.
 */
#include "ui/LevelSelectionScript.h"

#include <algorithm>

#include "core/GameManager.h"
#include "core/GamePrefsHandler.h"
#include "core/SoundController.h"
#include "platform/content/ContentLibrary.h"
#include "platform/content/FieldCodec.h"
#include "platform/engine/Engine.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "services/AdsCaller.h"
#include "services/Callbacks.h"
#include "ui/GamePlayUIManager.h"
#include "ui/MenusManager.h"
#include "ui/SharedUI.h"

void LevelSelectionScript::OnEnabled() {
    Callbacks::OnRewardLevel.Subscribe(this, &LevelSelectionScript::UnlockLevelWithVideo);
    Callbacks::OnTryLevel.Subscribe(this, &LevelSelectionScript::TryLevel);
    BuildButtons();
    SetLevelSprites();
    SetLevelStars();
    SetGlow(GameManager::Instance ? GameManager::Instance->GetTotalUnlockedLevels() : GamePrefsHandler::Mode0UnlockLevel());
}

// Mirrors OnEnabled, so a hidden screen does not react to rewards and showing it again does not
// subscribe it twice.
void LevelSelectionScript::OnDisabled() {
    Callbacks::OnRewardLevel.Unsubscribe(this, &LevelSelectionScript::UnlockLevelWithVideo);
    Callbacks::OnTryLevel.Unsubscribe(this, &LevelSelectionScript::TryLevel);
}

// The level count comes from GameManager and may exceed the number of roots in the scene; null
// tells callers to skip that level.
SceneNode* LevelSelectionScript::ButtonRoot(int index) const {
    if (index < 0 || index >= static_cast<int>(mode.levelsTransforms.size())) return nullptr;
    return mode.levelsTransforms[index].Get();
}

// With 4 levels unlocked, buttons 0 to 3 play, button 4 offers the unlock and buttons from 5 on
// offer a trial. Without a GameManager the counts keep their earlier values, 1 and 10 at first.
void LevelSelectionScript::BuildButtons() {
    GameManager* game = GameManager::Instance;
    if (!game) return;
    _totalUnlockLevels = game->GetTotalUnlockedLevels();
    _totalLevels = game->GetTotalLevels();
    if (_totalLevels <= 0) return;
    for (int i = 0; i < _totalLevels; ++i) {
        SceneNode* root = ButtonRoot(i);
        if (!root) continue;
        SceneNode* render = root->Find("Render");
        Button* button = render ? render->GetComponent<Button>() : nullptr;
        // This runs on each showing and again after an unlock. Without the clearing, old handlers
        // would pile up and one click would both play a level and ask for an advert.
        if (button) button->onClick.RemoveAllListeners();
        if (SceneNode* glow = root->Find("glow")) glow->SetActive(false);
        SceneNode* lock = root->Find("Lock");
        if (i < _totalUnlockLevels) {
            // The index is captured by value, because the handler runs long after the loop has
            // ended.
            if (button) button->onClick.AddListener([this, i] { PlayLevel(i); });
            if (lock) lock->SetActive(false);
        } else if (i == _totalUnlockLevels) {
            if (button) button->onClick.AddListener([this] { WatchVideoAd(Callbacks::UnlockLevel); });
            if (lock) {
                lock->SetActive(true);
                if (SceneNode* unlock = lock->Find("Unlock")) unlock->SetActive(true);
                if (SceneNode* tryLabel = lock->Find("Try")) tryLabel->SetActive(false);
            }
        } else {
            if (button) button->onClick.AddListener([this, i] { WatchVideoToTryLevel(i); });
            if (lock) {
                lock->SetActive(true);
                if (SceneNode* tryLabel = lock->Find("Try")) tryLabel->SetActive(true);
                if (SceneNode* unlock = lock->Find("Unlock")) unlock->SetActive(false);
            }
        }
    }
}

void LevelSelectionScript::SetLevelSprites() {
    MissionObjectives* missions = SharedUI::Instance ? SharedUI::Instance->levelsData.Get() : nullptr;
    const int current = GamePrefsHandler::CurrentMode();
    if (!missions || current < 0 || current >= static_cast<int>(missions->modes.size())) return;
    const auto& levels = missions->modes[current].levels;
    // Stops at the shorter of the two counts, so a mode with fewer mission entries than buttons is
    // not read past its end.
    for (int i = 0; i < _totalLevels && i < static_cast<int>(levels.size()); ++i) {
        SceneNode* root = ButtonRoot(i);
        SceneNode* render = root ? root->Find("Render") : nullptr;
        Image* image = render ? render->GetComponent<Image>() : nullptr;
        if (image) image->SetSprite(GetEngine().Content().Asset<Sprite>(levels[i].levelRender));
    }
}

void LevelSelectionScript::SetLevelStars() {
    const int current = GamePrefsHandler::CurrentMode();
    const Color won(1.0f, 0.84f, 0.0f, 1.0f), missed(0.106f, 0.122f, 0.231f, 0.4f);
    // The lower bound keeps a negative count from turning into a huge size. Levels without a
    // button root keep their 0, so the positions still match the level numbers.
    _shownStars.assign(static_cast<size_t>(std::max(_totalLevels, 0)), 0);
    for (int i = 0; i < _totalLevels; ++i) {
        SceneNode* root = ButtonRoot(i);
        if (!root) continue;
        // Clamped so that an odd saved value cannot go past the row: 3 stars light CardStar1 to
        // CardStar3 and leave the others dim.
        const int stars = std::clamp(GamePrefsHandler::LevelStars(current, i), 0, GamePrefsHandler::MaxStars);
        _shownStars[static_cast<size_t>(i)] = stars;
        if (SceneNode* done = root->Find("Done")) done->SetActive(stars > 0);
        SceneNode* row = root->Find("CardStars");
        if (!row) continue;
        row->SetActive(stars > 0);
        for (int k = 0; k < GamePrefsHandler::MaxStars; ++k) {
            SceneNode* star = row->Find("CardStar" + std::to_string(k + 1));
            if (Image* image = star ? star->GetComponent<Image>() : nullptr) image->SetColor(k < stars ? won : missed);
        }
    }
}

// Marks the newest unlocked level: a count of 4 lights index 3. A count of 0 gives -1, which
// ButtonRoot turns into null. Earlier glows are put out by BuildButtons, not here.
void LevelSelectionScript::SetGlow(int unlockCount) {
    SceneNode* root = ButtonRoot(unlockCount - 1);
    if (SceneNode* glow = root ? root->Find("glow") : nullptr) glow->SetActive(true);
}

void LevelSelectionScript::PlayLevel(int index) {
    if (SoundController::Instance) SoundController::Instance->PlayBtnClickSound();
    // Must come before OpenScene, which reads the saved level to find the scene.
    GamePrefsHandler::SetCurrentLevel(index);
    Node().SetActive(false);
    if (SharedUI::Instance && SharedUI::Instance->menuUIManager) SharedUI::Instance->menuUIManager->OpenScene();
    if (AdsCaller::Instance) AdsCaller::Instance->ShowInterstitialAd("admobMax");
}

// The level is saved before the advert because TryLevel receives no index and relies on it.
void LevelSelectionScript::WatchVideoToTryLevel(int index) {
    GamePrefsHandler::SetCurrentLevel(index);
    WatchVideoAd(Callbacks::TryLevelReward);
}

void LevelSelectionScript::WatchVideoAd(const std::string& rewardType) {
    Callbacks::AdType = rewardType;
    if (AdsCaller::Instance) AdsCaller::Instance->ShowRewardedAd();
}

// A count of 4 becomes 5, so the button at index 4 turns playable. The new count is saved before
// BuildButtons, which asks GameManager for it again, and the glow is set afterwards because the
// rebuild switches every button's glow off.
void LevelSelectionScript::UnlockLevelWithVideo(int count) {
    _totalUnlockLevels = count + 1;
    switch (GamePrefsHandler::CurrentMode()) {
        case 0: GamePrefsHandler::SetMode0UnlockLevel(_totalUnlockLevels); break;
        case 1: GamePrefsHandler::SetMode1UnlockLevel(_totalUnlockLevels); break;
        case 2: GamePrefsHandler::SetMode2UnlockLevel(_totalUnlockLevels); break;
        default: break;
    }
    BuildButtons();
    SetGlow(_totalUnlockLevels);
}

void LevelSelectionScript::TryLevel() {
    // Tells the level-complete screen that this was a trial, so Next returns to scene 1 instead of
    // moving on.
    if (GameManager::Instance) GameManager::Instance->levelTry = true;
    Node().SetActive(false);
    if (SharedUI::Instance && SharedUI::Instance->menuUIManager) SharedUI::Instance->menuUIManager->OpenScene();
}

void LevelSelectionScript::Describe(TypeBuilder<LevelSelectionScript>& type) {
    type.Field("mode", &LevelSelectionScript::mode).Op("WatchVideoAd", &LevelSelectionScript::WatchVideoAd);
}

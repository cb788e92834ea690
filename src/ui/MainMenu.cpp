/*
 * Checks, 0.7 s after the menu appears, whether mode 1 or 2 has been earned, saves the unlock and
 * announces it in a pop-up. Events join the steps: one carries the text out, and the close event
 * comes back to SpecialMenuCloseReward, which starts the lock animation for the mode kept in
 * rewardMode.
 */
#include "ui/MainMenu.h"

#include "core/EventManager.h"
#include "core/GameManager.h"
#include "core/GamePrefsHandler.h"
#include "platform/anim/Animator.h"
#include "platform/content/FieldCodec.h"
#include "platform/base/Log.h"
#include "ui/SharedUI.h"

void MainMenu::OnEnabled() {
    EventManager::OnSpecialMenuCloseEvent.Subscribe(this, &MainMenu::SpecialMenuCloseReward);
    StartRoutine(ModeCheckAfter(0.7f));
}

void MainMenu::OnDisabled() { EventManager::OnSpecialMenuCloseEvent.Unsubscribe(this, &MainMenu::SpecialMenuCloseReward); }

Routine MainMenu::ModeCheckAfter(float delay) {
    co_await Seconds(delay);
    ModeCheck();
}

// Anything but 1 gives the chapter 3 button; callers pass 1 or 2.
SceneNode* MainMenu::ChapterButton(int mode) const { return mode == 1 ? _chapter2.Get() : _chapter3.Get(); }

void MainMenu::ModeCheck() {
    for (int mode = 1; mode <= 2; ++mode) {
        const int previousCount = mode == 1 ? GamePrefsHandler::Mode0UnlockLevel() : GamePrefsHandler::Mode1UnlockLevel();
        // Mode 1 depends on the count of mode 0, and mode 2 on that of mode 1: 10 unlocks, 9 only
        // refreshes the lock. Since the unlock is saved, the announcement is not repeated on the
        // next visit.
        if (GamePrefsHandler::IsModeUnlocked(mode) || previousCount != FullModeLevels) {
            RefreshLock(mode);
            continue;
        }
        if (GameManager::Instance) GameManager::Instance->UnlockNewMode = 0;
        GamePrefsHandler::UnlockMode(mode);
        if (mode == 2) Debug::Log("Mode 2 unlocked");
        // The lock is not refreshed on this path; it is left for the animator that the closing
        // pop-up enables.
        Announce(mode);
    }
}

void MainMenu::RefreshLock(int mode) {
    SceneNode* button = ChapterButton(mode);
    if (!button || !button->ActiveInHierarchy()) return;
    if (SceneNode* lock = button->Find("Lock")) lock->SetActive(!GamePrefsHandler::IsModeUnlocked(mode));
}

void MainMenu::Announce(int mode) {
    SceneNode* button = ChapterButton(mode);
    if (!button || !button->ActiveInHierarchy()) return;
    if (SharedUI::Instance) SharedUI::Instance->SubMenu(GamePrefsHandler::SpecialReward);
    rewardMode = mode;
    StartRoutine(RaiseAnnouncement(mode));
}

Routine MainMenu::RaiseAnnouncement(int mode) {
    co_await Seconds(0.3f);
    const std::string text = mode == 1 ? "Congratulations! You Unlocked the 2nd Mode"
                                       : "Congratulations! You Unlocked the 3rd Mode";
    EventManager::OnSpecialMenuEnableEvent.Raise(text);
}

void MainMenu::SpecialMenuCloseReward() {
    Debug::Log("rewardMode: " + std::to_string(rewardMode));
    // The value is 0 until something has been announced, and the close event may arrive without
    // that.
    if (rewardMode != 1 && rewardMode != 2) return;
    SceneNode* button = ChapterButton(rewardMode);
    if (!button || !button->ActiveInHierarchy()) return;
    if (SceneNode* lock = button->Find("Lock")) {
        if (Animator* animator = lock->GetComponent<Animator>()) animator->SetEnabled(true);
    }
}

void MainMenu::Describe(TypeBuilder<MainMenu>& type) {
    type.Field("_chapter2", &MainMenu::_chapter2)
        .Field("_chapter3", &MainMenu::_chapter3)
        .Field("rewardMode", &MainMenu::rewardMode)
        .Op("SpecialMenuCloseReward", &MainMenu::SpecialMenuCloseReward);
}

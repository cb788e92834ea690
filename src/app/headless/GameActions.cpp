/*
 * Changes the game's state directly, through its callbacks and saved preferences. Saved progress
 * is only ever raised, never lowered.
 */
#include "app/headless/GameActions.h"

#include "core/GamePrefsHandler.h"
#include "services/Callbacks.h"

namespace {
using P = GamePrefsHandler;

int SavedUnlock(int mode) {
    switch (mode) {
        case 0: return P::Mode0UnlockLevel();
        case 1: return P::Mode1UnlockLevel();
        default: return P::Mode2UnlockLevel();
    }
}

void SaveUnlock(int mode, int levels) {
    switch (mode) {
        case 0: return P::SetMode0UnlockLevel(levels);
        case 1: return P::SetMode1UnlockLevel(levels);
        default: return P::SetMode2UnlockLevel(levels);
    }
}
}  // namespace

void GameActions::RewardedAdWatched() { Callbacks::RewardedAdWatched(); }

// With mode 2, level 3 and 10 levels per chapter, modes 0 and 1 are raised to 10 and mode 2 to 3,
// modes 1 and 2 are unlocked, and the chapter becomes 3.
bool GameActions::SavePlayersUnlocks(int mode, int level, int levelsPerChapter) {
    bool changed = false;
    for (int earlier = 0; earlier <= mode; ++earlier) {
        const int wanted = earlier < mode ? levelsPerChapter : level;
        if (SavedUnlock(earlier) < wanted) SaveUnlock(earlier, wanted), changed = true;
        if (earlier > 0 && !P::IsModeUnlocked(earlier)) P::UnlockMode(earlier), changed = true;
    }
    // Chapters count from 1, modes from 0.
    if (P::PlayerChapter() < mode + 1) P::SetPlayerChapter(mode + 1), changed = true;
    return changed;
}

/*
 * Fills the profile labels and progress bar from GamePrefsHandler whenever the component is
 * enabled. The source of the numbers depends on whether SharedUI currently holds a gameplay UI
 * manager. Chapter and level are kept in public fields, and the bar is computed from the level
 * just read.
 */
#include "ui/PlayerProfile.h"

#include "platform/content/FieldCodec.h"

#include <algorithm>

#include "core/GamePrefsHandler.h"
#include "ui/GamePlayUIManager.h"
#include "ui/SharedUI.h"

void PlayerProfile::OnEnabled() {
    const bool inGameplay = SharedUI::Instance && SharedUI::Instance->gamePlayUIManager;
    if (inGameplay) {
        // During play the current mode and level are shown one higher than stored, so a stored 0
        // reads as 1.
        chap = GamePrefsHandler::CurrentMode() + 1;
        lvl = GamePrefsHandler::CurrentLevel() + 1;
    } else {
        chap = GamePrefsHandler::PlayerChapter();
        lvl = GamePrefsHandler::PlayerLevel();
    }
    if (TextLabel* label = _playerName.Get()) label->SetText(GamePrefsHandler::PlayerName());
    if (TextLabel* label = _chapterName.Get()) label->SetText("Chapter " + std::to_string(chap));
    if (TextLabel* label = _playerLevel.Get()) label->SetText("Level " + std::to_string(lvl));
    if (Image* bar = _filledLevel.Get()) {
        float fill = 0.0f;
        // Equal bounds would divide by zero, so the bar stays empty. With the default range 0 to
        // 10, level 4 fills 0.4 and level 12 is clamped to 1.
        if (maxRange != minRange) {
            fill = std::clamp(static_cast<float>(lvl - minRange) / static_cast<float>(maxRange - minRange), 0.0f, 1.0f);
        }
        bar->SetFillAmount(fill);
    }
}

void PlayerProfile::Describe(TypeBuilder<PlayerProfile>& type) {
    type.Field("_playerName", &PlayerProfile::_playerName)
        .Field("_chapterName", &PlayerProfile::_chapterName)
        .Field("_playerLevel", &PlayerProfile::_playerLevel)
        .Field("_filledLevel", &PlayerProfile::_filledLevel)
        .Field("minRange", &PlayerProfile::minRange)
        .Field("maxRange", &PlayerProfile::maxRange);
}

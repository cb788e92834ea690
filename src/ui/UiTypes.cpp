/*
 * Binds each UI class to the name it is looked up by in the reflection registry, and gives the UI
 * layer one entry point for checking its content. Two of the types go in as records, the others as
 * components. The check adds the results of the sprite and caption checks into one count.
 */
#include "ui/UiTypes.h"

#include "platform/reflect/Registry.h"
#include "ui/AllMenus.h"
#include "ui/CaptionCheck.h"
#include "ui/ChapterLock.h"
#include "ui/GameEndingCutScene.h"
#include "ui/GamePlayUIManager.h"
#include "ui/LevelCompleteCelebration.h"
#include "ui/LevelSelectionModeEntity.h"
#include "ui/LevelSelectionScript.h"
#include "ui/MainMenu.h"
#include "ui/MenusManager.h"
#include "ui/PlayerProfile.h"
#include "ui/PopUpUI.h"
#include "ui/SharedUI.h"
#include "ui/SkipLevel.h"
#include "ui/SpriteCheck.h"
#include "ui/StarRating.h"
#include "ui/Tutorial.h"

void RegisterUiTypes(Registry& registry) {
    // The string is separate from the C++ name: renaming a class leaves its registered name as it
    // was until the string is changed too.
    registry.Record<AllMenus>("AllMenus");
    registry.Record<LevelSelectionModeEntity>("LevelSelectionModeEntity");
    registry.Component<SharedUI>("SharedUI");
    registry.Component<MenusManager>("MenusManager");
    registry.Component<GamePlayUIManager>("GamePlayUIManager");
    registry.Component<SkipLevel>("SkipLevel");
    registry.Component<LevelCompleteCelebration>("LevelCompleteCelebration");
    registry.Component<Tutorial>("Tutorial");
    registry.Component<GameEndingCutScene>("GameEndingCutScene");
    registry.Component<MainMenu>("MainMenu");
    registry.Component<ChapterLock>("ChapterLock");
    registry.Component<PlayerProfile>("PlayerProfile");
    registry.Component<LevelSelectionScript>("LevelSelectionScript");
    registry.Component<PopUpUI>("PopUpUI");
    registry.Component<StarRating>("StarRating");
}

// Both operands of + are evaluated, so the caption check runs even when the sprite check finds
// something. C++ does not fix which runs first.
int CheckUiContent(Engine& engine) { return CheckSprites(engine) + CheckCutsceneCaptions(engine); }

#include "ui/UiTypes.h"

#include "platform/reflect/Registry.h"
#include "ui/AllMenus.h"
#include "ui/GameEndingCutScene.h"
#include "ui/GamePlayUIManager.h"
#include "ui/LevelCompleteCelebration.h"
#include "ui/MenusManager.h"
#include "ui/SharedUI.h"
#include "ui/SkipLevel.h"
#include "ui/Tutorial.h"

void RegisterUiTypes(Registry& registry) {
    registry.Record<AllMenus>("AllMenus");
    registry.Component<SharedUI>("SharedUI");
    registry.Component<MenusManager>("MenusManager");
    registry.Component<GamePlayUIManager>("GamePlayUIManager");
    registry.Component<SkipLevel>("SkipLevel");
    registry.Component<LevelCompleteCelebration>("LevelCompleteCelebration");
    registry.Component<Tutorial>("Tutorial");
    registry.Component<GameEndingCutScene>("GameEndingCutScene");
}

int CheckUiContent(Engine& /*engine*/) { return 0; }

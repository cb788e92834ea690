#include "ui/UiTypes.h"

#include "platform/reflect/Registry.h"
#include "ui/AllMenus.h"
#include "ui/GamePlayUIManager.h"
#include "ui/MenusManager.h"
#include "ui/SharedUI.h"

void RegisterUiTypes(Registry& registry) {
    registry.Record<AllMenus>("AllMenus");
    registry.Component<SharedUI>("SharedUI");
    registry.Component<MenusManager>("MenusManager");
    registry.Component<GamePlayUIManager>("GamePlayUIManager");
}

int CheckUiContent(Engine& /*engine*/) { return 0; }

#pragma once
// The "noCoins" pop-up's button: closes the pop-up and brings the coins bar back, except over the
// level-complete screen, where the bar stays as that screen left it. Its second button opens the
// coins store.
#include "platform/reflect/Registry.h"
#include "platform/scene/Component.h"

class NoCoinMenu : public Component {
public:
    void CloseMenu();
    void GetCoins();  // the "Get coins" button: opens the coins store

    static void Describe(TypeBuilder<NoCoinMenu>& type);
};

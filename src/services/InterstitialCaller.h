#pragma once
// Asks for an interstitial each time its node becomes active, by where it is placed.
#include "platform/reflect/Registry.h"
#include "platform/scene/Component.h"

enum class AdPlacement { MainMenu = 0, GamePlay = 1 };

class InterstitialCaller : public Component {
public:
    AdPlacement adPlacement = AdPlacement::MainMenu;

    void OnEnabled() override;

    static void Describe(TypeBuilder<InterstitialCaller>& type);
};

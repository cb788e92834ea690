#pragma once
// The menu's spin-game button: opens the "SpinGame" wheel, which pays at once when it stops.
#include "platform/reflect/Registry.h"
#include "platform/scene/Component.h"

class SpinGame : public Component {
public:
    void EnableSpinGame();

    static void Describe(TypeBuilder<SpinGame>& type);
};

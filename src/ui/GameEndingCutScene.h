#pragma once
// The buttons shown when the game-ending cut-scene is over.
#include "platform/reflect/Registry.h"
#include "platform/scene/Component.h"

class GameEndingCutScene : public Component {
public:
    void Restart();
    void Home();

    static void Describe(TypeBuilder<GameEndingCutScene>& type);
};

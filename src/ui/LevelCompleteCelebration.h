#pragma once
// The celebration on the level-complete screen; when it ends it hands over to the spin wheel.
#include "platform/reflect/Registry.h"
#include "platform/scene/Component.h"

class LevelCompleteCelebration : public Component {
public:
    Ref<SceneNode> spinWheel;

    void StopCompleteCelebration();

    static void Describe(TypeBuilder<LevelCompleteCelebration>& type);
};

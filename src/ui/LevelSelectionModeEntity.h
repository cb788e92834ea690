#pragma once
// The scroll view of the level buttons and the ten button roots, in level order.
#include <vector>

#include "platform/reflect/Registry.h"
#include "platform/scene/SceneNode.h"
#include "platform/ui/ScrollRect.h"

struct LevelSelectionModeEntity {
    Ref<ScrollRect> scrollRect;
    std::vector<Ref<SceneNode>> levelsTransforms;

    static void Describe(TypeBuilder<LevelSelectionModeEntity>& type);
};

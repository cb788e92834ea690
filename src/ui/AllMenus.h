#pragma once
// A menu's name and the root node shown and hidden under that name.
#include <string>
#include <vector>

#include "platform/reflect/Registry.h"
#include "platform/base/Object.h"
#include "platform/scene/SceneNode.h"

struct AllMenus {
    std::string name;
    Ref<SceneNode> menu;

    static void HideAll(std::vector<AllMenus>& entries);
    static void Describe(TypeBuilder<AllMenus>& type);
};

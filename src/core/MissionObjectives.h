#pragma once
// The mission list, indexed by the saved current mode and then the saved current level.
#include <vector>

#include "core/Mode.h"
#include "platform/content/DataAsset.h"
#include "platform/reflect/Registry.h"

class MissionObjectives : public DataAsset {
public:
    std::vector<Mode> modes;

    static void Describe(TypeBuilder<MissionObjectives>& type);
};

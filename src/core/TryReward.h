#pragma once
// A wardrobe item lent for one level: whether the loan is active and which item it is.
#include "platform/reflect/Registry.h"

struct TryReward {
    bool active = false;
    int index = 0;

    static void Describe(TypeBuilder<TryReward>& type);
};

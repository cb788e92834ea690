#pragma once
// The saved wardrobe by shop type: which items are unlocked and which one is selected. Dress 0
// always counts as unlocked. Unlocking an item also selects it; None and unknown types save nothing.
#include "player/ShopType.h"

class WardrobeSaves {
public:
    static bool IsUnlocked(ShopType type, int item);
    // The saved selection; -1 for glasses means none, and for None or unknown types.
    static int Selection(ShopType type);
    static void Select(ShopType type, int item);
    // Logs "None Shop" or "Wrong Shop" and saves nothing for those types.
    static void UnlockAndSelect(ShopType type, int item);
};

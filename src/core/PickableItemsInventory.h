#pragma once
// The items that can be carried in the hand.
#include <vector>

#include "core/PickableItem.h"
#include "platform/content/DataAsset.h"
#include "platform/reflect/Registry.h"

class PickableItemsInventory : public DataAsset {
public:
    std::vector<PickableItem> pickableItems;

    static void Describe(TypeBuilder<PickableItemsInventory>& type);
};

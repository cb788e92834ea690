#pragma once
// The foods on sale in the food store, in slot order.
#include <vector>

#include "economy/Product.h"
#include "platform/content/DataAsset.h"
#include "platform/reflect/Registry.h"

class GamePlayStoreInventory : public DataAsset {
public:
    std::vector<Product> foodsList;

    static void Describe(TypeBuilder<GamePlayStoreInventory>& type);
};

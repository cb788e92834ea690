#pragma once
// One wardrobe category: its tab sprites, and per item a price, an icon and a model (hair and
// glasses) or, for dresses, the three preview bodies and the nine clothes textures. The number of
// items is the number of icons.
#include <string>
#include <vector>

#include "platform/render/Sprite.h"
#include "player/ShopType.h"

template <class T> class TypeBuilder;

struct Shop {
    ShopType shopType = ShopType::None;
    Ref<Sprite> unselectedSprite;
    Ref<Sprite> selectedSprite;
    std::vector<int> price;
    std::vector<Ref<Sprite>> sprite;
    std::vector<std::string> templates;  // template paths
    std::vector<Ref<Sprite>> Clothes;    // dress textures by dress number; dress shop only

    int ItemCount() const { return static_cast<int>(sprite.size()); }

    static void Describe(TypeBuilder<Shop>& type);
};

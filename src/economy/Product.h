#pragma once
// A food of the food store: its name (also what shopping lists ask for), icon and price in coins.
#include <string>

#include "platform/reflect/Registry.h"
#include "platform/render/Sprite.h"

struct Product {
    std::string name;
    Ref<Sprite> sprite;
    int price = 0;

    static void Describe(TypeBuilder<Product>& type);
};

#pragma once
// An item that can be carried in the hand, and the template that re-creates it there.
#include <string>

#include "platform/reflect/Registry.h"

struct PickableItem {
    std::string itemName;      // equals the name carried by the item's pick-up component
    std::string itemTemplate;  // template path, e.g. "Items/Book"

    static void Describe(TypeBuilder<PickableItem>& type);
};

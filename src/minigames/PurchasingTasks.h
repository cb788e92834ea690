#pragma once
// The shopping task of a level: its shopping list, ticked off by the food store as foods are bought.
#include <string>
#include <vector>

#include "economy/StoreType.h"
#include "platform/event/WiredEvent.h"
#include "platform/reflect/Registry.h"
#include "platform/scene/Component.h"
#include "platform/ui/Sprite.h"

class PurchasingTasks : public Component {
public:
    struct PurchasingEntity {
        StoreType storeType = StoreType::FoodStore;
        std::string itemName;  // matched against the food's name
        bool isPurchased = false;
        Ref<Sprite> ItemSprite;
        WiredEvent onItemPurchase;

        static void Describe(TypeBuilder<PurchasingEntity>& type);
    };

    std::vector<PurchasingEntity> tasks;
    WiredEvent onPurchasingTasksCompletion;

    static void Describe(TypeBuilder<PurchasingTasks>& type);
};

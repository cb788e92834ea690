#pragma once
// The shopping task of a level: its shopping list, ticked off by the food store as foods are bought.
// The level opens and closes the store through it, and wires MakePurchasable before opening it:
// a player short of coins for the whole list, with no rewarded advert to earn them, is given the
// list's price.
#include <string>
#include <vector>

#include "economy/Product.h"
#include "economy/StoreType.h"
#include "platform/event/WiredEvent.h"
#include "platform/reflect/Registry.h"
#include "platform/routine/Routine.h"
#include "platform/scene/Component.h"
#include "platform/render/Sprite.h"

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

    void OpenGamePlayStore();
    // The "HUD" comes back a second later.
    void CloseGamePlayStore();
    void MakePurchasable();
    // The store refused `itemName` for want of coins: when it is still to buy on the list and no
    // rewarded advert can make up the difference, reward what the rest of the list costs, as
    // MakePurchasable does at the start, so a player without adverts is never stranded. True when
    // coins were given.
    bool GiveCoinsForTheRest(const std::string& itemName);
    // The price of every food of `foods` named by an entry, bought or not, counted once per match.
    static int ListTotal(const std::vector<PurchasingEntity>& entries, const std::vector<Product>& foods);

    static constexpr float CloseDelay = 1.0f;

    static void Describe(TypeBuilder<PurchasingTasks>& type);

private:
    Routine CloseAfterDelay();
};

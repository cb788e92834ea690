/*
 * Opens and closes the food store for a shopping list and hands out coins when the player cannot
 * pay for it. Both coin paths price the list against the current store inventory through
 * ListTotal, compare that sum with the player's coins, and give way whenever a rewarded advert is
 * available. MakePurchasable prices the whole list, while GiveCoinsForTheRest prices just the
 * entries still unbought.
 */
#include "minigames/PurchasingTasks.h"

#include "platform/content/FieldCodec.h"

#include "core/GamePrefsHandler.h"
#include "economy/CurrencyCounter.h"
#include "economy/GamePlayStoreInventory.h"
#include "level/GamePlayManager.h"
#include "services/AdsCaller.h"
#include "ui/SharedUI.h"

void PurchasingTasks::OpenGamePlayStore() {
    if (SharedUI::Instance) SharedUI::Instance->SwitchMenu("GamePlayStore");
}

void PurchasingTasks::CloseGamePlayStore() { StartRoutine(CloseAfterDelay()); }

// Names must match exactly. An entry listed twice is paid for twice: with apples at 5 and bread at
// 8, the list apple, apple, bread totals 18. A name found in no food adds nothing.
int PurchasingTasks::ListTotal(const std::vector<PurchasingEntity>& entries, const std::vector<Product>& foods) {
    int total = 0;
    for (const PurchasingEntity& entry : entries) {
        for (const Product& food : foods) {
            if (food.name == entry.itemName) total += food.price;
        }
    }
    return total;
}

void PurchasingTasks::MakePurchasable() {
    // With an advert ready the store's own no-coins path leads to the coins store instead.
    if (AdsCaller::IsRewardedAdAvailable()) return;
    GamePlayManager* gameplay = GamePlayManager::Instance;
    auto* inventory = gameplay ? dynamic_cast<GamePlayStoreInventory*>(gameplay->gamePlayStoreInventory.Get()) : nullptr;
    if (!inventory) return;
    int total = ListTotal(tasks, inventory->foodsList);
    // The reward is the full total, not the shortfall: with 10 coins and a list of 18,
    // CurrencyReward gets 18.
    if (GamePrefsHandler::Coins() < total && CurrencyCounter::Instance) CurrencyCounter::Instance->CurrencyReward(total);
}

bool PurchasingTasks::GiveCoinsForTheRest(const std::string& itemName) {
    bool toBuy = false;
    // These are stripped copies for pricing; the event is left empty, and the real entries in
    // `tasks` stay untouched.
    std::vector<PurchasingEntity> rest;
    for (const PurchasingEntity& entry : tasks) {
        if (entry.isPurchased) continue;
        // One unbought entry with this name is enough, even when another of the same name is
        // already ticked off.
        toBuy = toBuy || entry.itemName == itemName;
        rest.push_back(PurchasingEntity{entry.storeType, entry.itemName, false, entry.ItemSprite, {}});
    }
    if (!toBuy || AdsCaller::IsRewardedAdAvailable() || !CurrencyCounter::Instance) return false;
    GamePlayManager* gameplay = GamePlayManager::Instance;
    auto* inventory = gameplay ? dynamic_cast<GamePlayStoreInventory*>(gameplay->gamePlayStoreInventory.Get()) : nullptr;
    if (!inventory) return false;
    int total = ListTotal(rest, inventory->foodsList);
    // Enough coins for the whole rest means no reward, so the caller gets false.
    if (GamePrefsHandler::Coins() >= total) return false;
    CurrencyCounter::Instance->CurrencyReward(total);
    return true;
}

Routine PurchasingTasks::CloseAfterDelay() {
    co_await Seconds(CloseDelay);
    if (SharedUI::Instance) SharedUI::Instance->SwitchMenu("HUD");
}

void PurchasingTasks::PurchasingEntity::Describe(TypeBuilder<PurchasingEntity>& type) {
    type.Field("storeType", &PurchasingEntity::storeType)
        .Field("itemName", &PurchasingEntity::itemName)
        .Field("isPurchased", &PurchasingEntity::isPurchased)
        .Field("ItemSprite", &PurchasingEntity::ItemSprite)
        .Field("onItemPurchase", &PurchasingEntity::onItemPurchase);
}

void PurchasingTasks::Describe(TypeBuilder<PurchasingTasks>& type) {
    type.Field("tasks", &PurchasingTasks::tasks)
        .Field("onPurchasingTasksCompletion", &PurchasingTasks::onPurchasingTasksCompletion)
        .Op("OpenGamePlayStore", &PurchasingTasks::OpenGamePlayStore)
        .Op("CloseGamePlayStore", &PurchasingTasks::CloseGamePlayStore)
        .Op("MakePurchasable", &PurchasingTasks::MakePurchasable);
}

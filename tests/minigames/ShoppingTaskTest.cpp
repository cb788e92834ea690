/*
 * Checks a shopping list inside a running level: opening and closing the store, and the coins
 * given to a player who cannot afford the items. SetUp enters the level, swaps in a known food
 * inventory and finds the list, so the expected sums follow from 300 + 200 = 500. The last test
 * calls the static price total directly and needs no engine.
 */
#include <gtest/gtest.h>

#include <vector>

#include "core/GamePrefsHandler.h"
#include "level/GameplayWorld.h"
#include "minigames/PurchasingTasks.h"
#include "platform/content/ContentLibrary.h"

namespace {
// A list of a sandwich (300) and a juice (200), a wallet, and the level's food inventory.
class ShoppingTask : public ::testing::Test {
protected:
    void SetUp() override {
        world.engine.WriteContent("assets/Lunch.json", R"({"assets": [{"id": "Lunch", "type": "GamePlayStoreInventory",
            "foodsList": [{"name": "Sandwich", "price": 300}, {"name": "Juice", "price": 200}]}]})");
        // Content has to be on disk before Enter loads the level.
        world.WriteLevel(2, gameplay_world::Level(R"({"name": "List", "components": [{"type": "PurchasingTasks",
            "tasks": [{"itemName": "Sandwich"}, {"itemName": "Juice"}]}]},
          {"name": "Wallet", "components": [{"type": "CurrencyCounter"}]})"));
        ASSERT_TRUE(world.Enter(0, 2));
        world.Screens().OkBtnClicked(nullptr);
        world.engine.Frames(2);
        // Replaces the level's inventory after entry, so that prices come from the Lunch asset
        // written above.
        world.Manager().gamePlayStoreInventory = world.engine->Content().FindAsset("Lunch");
        list = world.Manager().currentLevel->playArea->Find("List")->GetComponent<PurchasingTasks>();
        ASSERT_NE(list, nullptr);
    }
    GameplayWorld world;
    PurchasingTasks* list = nullptr;
};

TEST_F(ShoppingTask, TheStoreOpensAtOnceAndTheHudComesBackASecondAfterClosing) {
    list->OpenGamePlayStore();
    EXPECT_TRUE(world.MenuActive("GamePlayStore"));
    EXPECT_FALSE(world.MenuActive("HUD"));
    // Closing is delayed while opening is not: the store must still be up at 0.9 s and gone by 1.1
    // s, with the HUD back in its place.
    list->CloseGamePlayStore();
    world.engine.Seconds(0.9);
    EXPECT_TRUE(world.MenuActive("GamePlayStore"));
    world.engine.Seconds(0.2);
    EXPECT_TRUE(world.MenuActive("HUD"));
    EXPECT_FALSE(world.MenuActive("GamePlayStore"));
}

TEST_F(ShoppingTask, APlayerShortOfCoinsGetsTheWholeListsPriceNotTheDifference) {
    struct Case { int saved, after; };
    // The list costs 500. With 300 saved the player gets all 500 and ends on 800, not the missing
    // 200. Holding exactly 500 is enough, so nothing is added.
    for (const Case& c : std::vector<Case>{{300, 800}, {499, 999}, {500, 500}, {800, 800}}) {
        GamePrefsHandler::SetCoins(c.saved);
        list->MakePurchasable();
        world.engine.Seconds(2);
        EXPECT_EQ(GamePrefsHandler::Coins(), c.after) << "with " << c.saved << " saved";
    }
}

// Refused for want of coins, with no advert to watch: only an item still to buy brings coins, and
// then what the rest of the list costs.
TEST_F(ShoppingTask, ARefusedListItemBringsWhatTheRestOfTheListCosts) {
    struct Case {
        const char* item;
        bool sandwichBought;
        int saved, after;
    };
    // With the sandwich bought only the juice remains, so 50 + 200 = 250; with neither bought it
    // is 50 + 500 = 550. A sandwich already bought and a pizza that is not on the list bring
    // nothing.
    for (const Case& c : std::vector<Case>{{"Juice", true, 50, 250},
                                           {"Juice", false, 50, 550},
                                           {"Sandwich", true, 50, 50},
                                           {"Pizza", false, 50, 50}}) {
        // Set afresh for each case because the same list is reused. The juice entry is never
        // marked as bought here.
        list->tasks[0].isPurchased = c.sandwichBought;
        GamePrefsHandler::SetCoins(c.saved);
        bool given = list->GiveCoinsForTheRest(c.item);
        world.engine.Seconds(2);
        // The return value must agree with the balance: true exactly when coins were added.
        EXPECT_EQ(given, c.after != c.saved) << c.item;
        EXPECT_EQ(GamePrefsHandler::Coins(), c.after) << c.item << (c.sandwichBought ? " after the sandwich" : "");
    }
}

TEST(ShoppingListTotal, CountsEveryMatchingFoodOfEveryEntryBoughtOrNot) {
    using Entry = PurchasingTasks::PurchasingEntity;
    auto entry = [](const char* name, bool bought = false) {
        Entry e;
        e.itemName = name;
        e.isPurchased = bought;
        return e;
    };
    auto food = [](const char* name, int price) {
        Product p;
        p.name = name;
        p.price = price;
        return p;
    };
    // Apple is listed twice on purpose, at 20 and 25, so one Apple entry adds 45 and takes the
    // total from 30 to 75.
    const std::vector<Product> foods = {food("Apple", 20), food("Milk", 30), food("Apple", 25)};
    std::vector<Entry> list;
    list.push_back(entry("Milk"));
    EXPECT_EQ(PurchasingTasks::ListTotal(list, foods), 30);
    list.push_back(entry("Pie"));  // not on sale: adds nothing
    EXPECT_EQ(PurchasingTasks::ListTotal(list, foods), 30);
    list.push_back(entry("Apple"));  // on sale twice: counts twice
    EXPECT_EQ(PurchasingTasks::ListTotal(list, foods), 75);
    // Unlike GiveCoinsForTheRest, the total ignores isPurchased, so a second Milk adds another 30
    // and makes 105.
    list.push_back(entry("Milk", true));  // already bought: still counts
    EXPECT_EQ(PurchasingTasks::ListTotal(list, foods), 105);
    EXPECT_EQ(PurchasingTasks::ListTotal({}, foods), 0);
}
}  // namespace

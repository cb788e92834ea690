/*
 * Loads a shopping list from scene content and checks that its fields, its sprite reference and
 * its events arrive as written. Two entries are used so that given values and left-out ones can be
 * compared. The events are invoked directly by the test, so only their wiring to the probe is
 * covered, not the act of buying.
 */
#include "minigames/PurchasingTasks.h"

#include <gtest/gtest.h>

#include "platform/scene/SceneManager.h"
#include "support/Probe.h"
#include "support/TestEngine.h"

namespace {

TEST(PurchasingTasks, ShoppingListLoadsWithItsEntriesAndEvents) {
    TestEngine engine;
    engine.WriteSceneTable({"Shop"});
    engine.WriteContent("assets/Icons.json", R"({"assets": [{"id": "AppleIcon", "type": "Sprite", "file": "a.png"}]})");
    // The first entry leaves out isPurchased and the second leaves out its sprite and its event,
    // so both omissions must load without an error.
    engine.WriteContent("scenes/Shop.json", R"({"nodes": [
        {"name": "Probe", "components": [{"type": "Probe"}]},
        {"name": "List", "components": [{"type": "PurchasingTasks",
            "tasks": [{"storeType": 0, "itemName": "Apple", "ItemSprite": "AppleIcon",
                       "onItemPurchase": [{"target": "/Probe", "component": "Probe", "op": "SetNumber", "arg": 3}]},
                      {"storeType": 1, "itemName": "Juice", "isPurchased": true}],
            "onPurchasingTasksCompletion": [{"target": "/Probe", "component": "Probe", "op": "Ping"}]}]}]})");
    // Has to come before Start, which loads the scene containing the probe.
    engine->GetRegistry().Component<Probe>("Probe");
    ASSERT_TRUE(engine.Start());
    EXPECT_TRUE(engine.Errors().empty());
    auto* list = engine->Scenes().FindNode("List")->GetComponent<PurchasingTasks>();
    auto* probe = engine->Scenes().FindNode("Probe")->GetComponent<Probe>();
    ASSERT_NE(list, nullptr);
    // Fatal on a wrong size, because the lines below index both entries.
    ASSERT_EQ(list->tasks.size(), 2u);
    EXPECT_EQ(list->tasks[0].storeType, StoreType::FoodStore);
    EXPECT_EQ(list->tasks[0].itemName, "Apple");
    EXPECT_FALSE(list->tasks[0].isPurchased);
    // The id AppleIcon has been resolved to the loaded sprite, whose file name is then compared.
    ASSERT_NE(list->tasks[0].ItemSprite.Get(), nullptr);
    EXPECT_EQ(list->tasks[0].ItemSprite->file, "a.png");
    EXPECT_EQ(list->tasks[1].storeType, StoreType::GiftStore);
    EXPECT_TRUE(list->tasks[1].isPurchased);
    // The authored argument 3 reaches the probe although the call itself passes none.
    list->tasks[0].onItemPurchase.Invoke();
    EXPECT_EQ(probe->lastInt, 3);
    list->onPurchasingTasksCompletion.Invoke();
    EXPECT_EQ(probe->pings, 1);
}

}  // namespace

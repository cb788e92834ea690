/*
 * Runs the shopping list check over two levels and one food inventory, and compares its return
 * value and log lines with the list entries that no inventory sells.
 */
#include <gtest/gtest.h>

#include "minigames/ShoppingListCheck.h"
#include "support/TestEngine.h"

namespace {
// Names must match exactly: "Apple" is sold, "Pie" is not, and "milk" differs from "Milk" by case,
// which makes two problems. The list sits under an inactive PlayArea and is still checked.
TEST(ShoppingListCheck, ReportsEachListFoodNoInventorySellsWithItsPlace) {
    TestEngine engine;
    engine.WriteSceneTable({"Room"});
    engine.WriteContent("scenes/Room.json", R"({"nodes": []})");
    engine.WriteContent("assets/Foods.json", R"({"assets": [{"id": "Foods", "type": "GamePlayStoreInventory",
        "foodsList": [{"name": "Apple", "price": 20}, {"name": "Milk", "price": 30}]}]})");
    engine.WriteContent("resources/Levels/Lunch.json", R"({"name": "Level", "children": [{"name": "PlayArea",
        "active": false, "children": [{"name": "List", "components": [{"type": "PurchasingTasks",
        "tasks": [{"itemName": "Apple"}, {"itemName": "Pie"}, {"itemName": "milk"}]}]}]}]})");
    engine.WriteContent("resources/Levels/Fine.json", R"({"name": "Level", "components": [{"type": "PurchasingTasks",
        "tasks": [{"itemName": "Milk"}]}]})");
    ASSERT_TRUE(engine.Start());
    // Start must leave no errors, so that those found later come from the check.
    ASSERT_TRUE(engine.Errors().empty()) << engine.Errors()[0];

    EXPECT_EQ(ShoppingListCheck(*engine).Run(), 2);
    const std::string place = "resources/Levels/Lunch.json: node /PlayArea/List: PurchasingTasks ";
    // Begins with the quote that closes the item name.
    const std::string why = "': no food inventory sells it, so the list can never be completed";
    EXPECT_TRUE(engine.Logged(place + "tasks[1].itemName 'Pie" + why));
    EXPECT_TRUE(engine.Logged(place + "tasks[2].itemName 'milk" + why));
    for (const std::string& error : engine.Errors()) EXPECT_EQ(error.find("Fine.json"), std::string::npos) << error;
}
}  // namespace

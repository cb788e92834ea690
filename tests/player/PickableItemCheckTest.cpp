// A pickable names its item in the item inventory, which refills the hand when the body is swapped.
#include <gtest/gtest.h>

#include "platform/content/ContentLibrary.h"
#include "platform/engine/Engine.h"
#include "support/TestEngine.h"

namespace {
// Sets up a small project whose inventory lists only Book, then places two pickables in one
// resource: Known, which resolves, and Kite, which does not. Kite sits under Shelf, so the check
// has to descend into nested children to find it.
TEST(PickableItemCheck, AnItemTheInventoryLacksIsReportedWhereItIsPlaced) {
    TestEngine engine;
    engine.WriteSceneTable({"Main"});
    engine.WriteContent("scenes/Main.json", R"({"nodes": []})");
    engine.WriteContent("assets/Items.json", R"({"assets": [{"id": "PickableItemsInventory", "type": "PickableItemsInventory",
        "pickableItems": [{"itemName": "Book", "itemTemplate": "Items/Book"}]}]})");
    engine.WriteContent("templates/Items/Book.json", R"({"name": "Book", "components": [{"type": "vPickupItem", "itemName": "Book"}]})");
    engine.WriteContent("resources/Level.json", R"({"name": "Level", "children": [
        {"template": "Items/Book", "name": "Known"},
        {"name": "Shelf", "children": [{"name": "Kite", "components": [{"type": "vPickupItem", "itemName": "Kite"}]}]}]})");
    ASSERT_TRUE(engine.Start());
    // The return value counts the problems: Known adds nothing and Kite adds one, matching the
    // single logged error below.
    EXPECT_EQ(engine->Content().CheckAll(), 1);
    std::vector<std::string> errors = engine.Errors();
    ASSERT_EQ(errors.size(), 1u) << ::testing::PrintToString(errors);
    // The search string holds the file, the node path from the resource's root, the component and
    // the field, so a report that misplaces the node fails.
    EXPECT_NE(errors[0].find("resources/Level.json: node /Level/Shelf/Kite: component vPickupItem: field itemName: item 'Kite' "
                             "is not in the item inventory"),
              std::string::npos)
        << errors[0];
}
}  // namespace

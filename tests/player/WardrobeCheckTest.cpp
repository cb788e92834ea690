/*
 * Runs the wardrobe content check on a started engine, once over the bundled content, where it
 * must count no faults, and once over small files the test writes before Start, where it must
 * count some. The check returns only a number, so the second test looks for the wording in the
 * engine's error list.
 */
#include <gtest/gtest.h>

#include "player/WardrobeCheck.h"
#include "support/TestEngine.h"

namespace {
// The fragment has to lie within one logged line; text spread over two entries is not found.
bool ErrorContaining(const TestEngine& engine, const std::string& part) {
    for (const std::string& line : engine.Errors()) {
        if (line.find(part) != std::string::npos) return true;
    }
    return false;
}

TEST(WardrobeCheck, TheBundledWardrobeHasEverythingItNeeds) {
    TestEngine engine(TestEngine::Options{.bundledContent = true});
    ASSERT_TRUE(engine.Start());
    EXPECT_EQ(CheckWardrobeContent(*engine), 0) << ::testing::PrintToString(engine.Errors());
}

TEST(WardrobeCheck, NamesTheMissingButtonChildAndTheMissingModel) {
    TestEngine engine;
    engine.WriteSceneTable({"MySplash"});
    engine.WriteContent("scenes/MySplash.json", R"({"nodes": []})");
    engine.WriteContent("assets/Wardrobe.json", R"({"assets": [
        {"id": "Icon", "type": "Texture", "pattern": "Stripy"},
        {"id": "Shops", "type": "ShopsInventory", "DressTemplates": [], "itemButtonTemplate": ["UI/Bad", "UI/Bad", "UI/Bad"],
         "shop": [{"shopType": 1}, {"shopType": 2, "price": [0], "sprite": ["Icon"], "templates": ["Wardrobe/Missing"]},
                  {"shopType": 3}]}]})");
    // Two children are present and "Lock" is not, which is what the first expected message turns
    // on.
    engine.WriteContent("templates/UI/Bad.json", R"({"name": "Bad", "components": [{"type": "Button"}],
        "children": [{"name": "Icon"}, {"name": "SelectionIcon"}]})");
    ASSERT_TRUE(engine.Start());
    EXPECT_GT(CheckWardrobeContent(*engine), 0);
    EXPECT_TRUE(ErrorContaining(engine, "ShopsInventory 'Shops': itemButtonTemplate[0] 'UI/Bad' has no child \"Lock\""));
    // Indexes count from zero: the entry with shopType 2 stands second in the list, hence shop[1].
    EXPECT_TRUE(ErrorContaining(engine, "ShopsInventory 'Shops': shop[1].templates[0] 'Wardrobe/Missing' has no template file"));
    EXPECT_TRUE(ErrorContaining(engine, "the dress shop needs 9 icons"));
    EXPECT_TRUE(ErrorContaining(engine, "Texture 'Icon': unknown pattern 'Stripy'"));
}
}  // namespace

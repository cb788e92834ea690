/*
 * Runs CheckCoreContent on the bundled content, which has to pass, and on a small made-up set with
 * known mistakes. The made-up set is written to the test engine first, then the engine starts,
 * then the check runs. Both the returned count and the exact error texts are compared, so a
 * reworded message fails here too.
 */
#include "core/CoreTypes.h"

#include <gtest/gtest.h>

#include <string>

#include "support/TestEngine.h"

namespace {

// A mode of `count` levels in `scene`, with the level at `odd` (if any) in `oddScene`.
std::string ModeJson(int count, const std::string& scene, int odd = -1, const std::string& oddScene = "") {
    std::string list;
    for (int i = 0; i < count; ++i) {
        // With the default odd of -1 no index matches and every level gets scene. The separator is
        // left out before level 0 only.
        list += std::string(i ? ", " : "") + R"({"levelSceneName": ")" + (i == odd ? oddScene : scene) + "\"}";
    }
    return R"({"levels": [)" + list + "]}";
}

TEST(CheckCoreContent, BundledContentPasses) {
    TestEngine engine(TestEngine::Options{.bundledContent = true});
    ASSERT_TRUE(engine.Start());
    EXPECT_EQ(CheckCoreContent(*engine), 0);
    // The streamed front() is evaluated only when the expectation fails, so it is never called on
    // an empty list.
    EXPECT_TRUE(engine.Errors().empty()) << engine.Errors().front();
}

TEST(CheckCoreContent, NamesEveryBadLevelModeAndItem) {
    TestEngine engine;
    // Only MySplash gets a scene file. For the level scenes the check asks no more than an entry
    // in this table.
    engine.WriteSceneTable({"MySplash", "MainMenu", "ClassRoom", "DanceFloor", "Library", "SchoolCorridor",
                            "Cafeteria", "SchoolExterior"});
    engine.WriteContent("scenes/MySplash.json", R"({"nodes": []})");
    std::string good = ModeJson(10, "ClassRoom");
    // Differs from the table's ClassRoom by one capital, at index 3, to show that scene names are
    // matched by case.
    std::string badScene = ModeJson(10, "ClassRoom", 3, "Classroom");
    std::string shortMode = ModeJson(9, "ClassRoom");
    // Story has two modes, the second with the bad scene name; Extra has three, the last one level
    // short. Among the items, Book is the correct one and Ball is never given a template file.
    engine.WriteContent("assets/Missions.json", R"({"assets": [
        {"id": "Story", "type": "MissionObjectives", "modes": [)" + good + ", " + badScene + "]},"
        R"({"id": "Extra", "type": "MissionObjectives", "modes": [)" + good + ", " + good + ", " + shortMode + R"(]},
        {"id": "Hand", "type": "PickableItemsInventory", "pickableItems": [
            {"itemName": "Book", "itemTemplate": "Items/Book"}, {"itemName": "Ball", "itemTemplate": "Items/Ball"},
            {"itemName": "Pen", "itemTemplate": "Items/Pen"}, {"itemName": "Cup", "itemTemplate": "Items/Cup"}]}
    ]})");
    engine.WriteContent("templates/Items/Book.json",
                        R"({"name": "Book", "components": [{"type": "vPickupItem", "itemName": "Book"}]})");
    // Pen has no component at all, while Cup below has one with another itemName. Both lead to the
    // same message.
    engine.WriteContent("templates/Items/Pen.json", R"({"name": "Pen"})");
    engine.WriteContent("templates/Items/Cup.json",
                        R"({"name": "Cup", "components": [{"type": "vPickupItem", "itemName": "Mug"}]})");
    ASSERT_TRUE(engine.Start());
    // The list has to be empty before the check, because the whole of it is compared afterwards.
    ASSERT_TRUE(engine.Errors().empty()) << engine.Errors().front();

    // One error for Extra, two for Story and three for Hand.
    EXPECT_EQ(CheckCoreContent(*engine), 6);
    // The order is compared too: Extra comes before Story although the asset file lists Story
    // first. Adjacent string literals join, so the two-line messages are single entries.
    std::vector<std::string> expected = {
        "MissionObjectives 'Extra': modes[2] has 9 levels, the game needs 10",
        "MissionObjectives 'Story': has 2 modes, the game needs 3",
        "MissionObjectives 'Story': modes[1].levels[3].levelSceneName 'Classroom' is not in the scene table",
        "PickableItemsInventory 'Hand': pickableItems[1].itemTemplate 'Items/Ball' has no template file",
        "PickableItemsInventory 'Hand': pickableItems[2].itemTemplate 'Items/Pen' has no vPickupItem with itemName "
        "'Pen' to put it in the hand",
        "PickableItemsInventory 'Hand': pickableItems[3].itemTemplate 'Items/Cup' has no vPickupItem with itemName "
        "'Cup' to put it in the hand",
    };
    EXPECT_EQ(engine.Errors(), expected);
}

}  // namespace

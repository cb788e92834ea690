#include <gtest/gtest.h>

#include "level/GameplayWorld.h"
#include "minigames/PurchasingTasks.h"

namespace {
class ShoppingTask : public ::testing::Test {
protected:
    void SetUp() override {
        world.WriteLevel(2, gameplay_world::Level(R"({"name": "List", "components": [{"type": "PurchasingTasks",
            "tasks": [{"itemName": "Apple"}]}]})"));
        ASSERT_TRUE(world.Enter(0, 2));
        world.Screens().OkBtnClicked(nullptr);
        world.engine.Frames(2);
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
    list->CloseGamePlayStore();
    world.engine.Seconds(0.9);
    EXPECT_TRUE(world.MenuActive("GamePlayStore"));
    world.engine.Seconds(0.2);
    EXPECT_TRUE(world.MenuActive("HUD"));
    EXPECT_FALSE(world.MenuActive("GamePlayStore"));
}
}  // namespace

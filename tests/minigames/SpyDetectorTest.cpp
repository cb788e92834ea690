/*
 * Moves the player to set distances from a detector and checks the slider, the alert and the
 * failing of the level. SetUp enters a level that holds the detector, and PlayerAt then places the
 * player and runs one frame, so that the detector has reacted before the checks read its state.
 */
#include <gtest/gtest.h>

#include <vector>

#include "level/GameplayWorld.h"
#include "minigames/SpyDetector.h"

namespace {
// A detector of radius 10, far from the player at first, with its slider and alert, in a level being played.
constexpr const char* Spy = R"({"name": "Spy", "position": [0, 0, 30], "components": [{"type": "SpyDetector", "followingSlider": "../Meter",
    "dangerAlert": "../Alert", "detectionRadius": 10}]},
  {"name": "Meter", "components": [{"type": "Slider", "value": 1}]},
  {"name": "Alert", "active": false})";

class Spying : public ::testing::Test {
protected:
    void SetUp() override {
        world.WriteLevel(2, gameplay_world::Level(Spy));
        ASSERT_TRUE(world.Enter(0, 2));
        world.Screens().OkBtnClicked(nullptr);
        world.engine.Frames(2);
        spy = world.Manager().currentLevel->playArea->Find("Spy")->GetComponent<SpyDetector>();
        ASSERT_NE(spy, nullptr);
    }
    // Puts the player that far from the detector and runs a frame.
    void PlayerAt(float distance) {
        // Offsets along one axis from the detector's own position, so the distance equals the
        // argument wherever the detector stands.
        world.Manager().currentPlayer->Node().SetPosition(spy->Node().Position() + Vector3(0, 0, distance));
        world.engine.Frames(1);
    }
    GameplayWorld world;
    SpyDetector* spy = nullptr;
};

TEST_F(Spying, InsideTheRadiusTheSliderShowsTheClosenessAndTheAlertShows) {
    struct Case { float distance, slider; bool alert; };
    // The slider shows distance divided by radius, so 5 of 10 gives 0.5. The edge at 10 counts as
    // inside. Order matters: at 10.5 the alert goes off but the slider keeps the 0.1 left by the
    // case before.
    const std::vector<Case> cases = {
        {12, 1.0f, false}, {10, 1.0f, true}, {5, 0.5f, true}, {1, 0.1f, true}, {10.5f, 0.1f, false}};
    for (const Case& c : cases) {
        PlayerAt(c.distance);
        EXPECT_FLOAT_EQ(spy->Distance(), c.distance);
        EXPECT_FLOAT_EQ(spy->followingSlider->Value(), c.slider) << "at " << c.distance;
        EXPECT_EQ(spy->dangerAlert->ActiveSelf(), c.alert) << "at " << c.distance;
        EXPECT_FALSE(world.Manager().gameOverFlag) << "at " << c.distance;
    }
}

TEST_F(Spying, OnlyInsideATenthOfTheRadiusTheLevelFailsAndOnlyOnce) {
    // A tenth of the radius is 1.0, and standing exactly there does not fail the level; 0.99 does.
    PlayerAt(1.0f);
    EXPECT_FALSE(world.Manager().gameOverFlag);
    PlayerAt(0.99f);
    EXPECT_TRUE(world.Manager().gameOverFlag);
    // Comes closer after the failure, to show that it is not reported again.
    PlayerAt(0.5f);
    world.engine.Seconds(1);
    EXPECT_TRUE(world.MenuActive("LevelFail"));
    int fails = 0;
    // The quotes are part of the search text, so a longer word such as "LevelFail" is not counted.
    for (const std::string& line : world.engine.ReadLines("analytics/game.jsonl")) fails += line.find("\"Fail\"") != std::string::npos;
    EXPECT_EQ(fails, 1);
}
}  // namespace

#include <gtest/gtest.h>

#include <string>

#include <nlohmann/json.hpp>

#include "support/HeadlessRun.h"

namespace {
using nlohmann::json;

// Level selection of Chapter 1 on a fresh start: level 1 open, level 3 a locked "Try" card.
const char* ToTheRow = "wait 3.5\nclick Chapter 1\nclick Play\nwait 0.5\n";

// The x of the first level card whose centre is on the screen.
double FirstCardX(const json& dump) {
    for (const auto& widget : dump["widgets"]) {
        if (widget["name"] == "Render") return widget["rect"][0].get<double>();
    }
    return -1;
}

int CardsShown(const json& dump) {
    int count = 0;
    for (const auto& widget : dump["widgets"]) count += widget["name"] == "Render" ? 1 : 0;
    return count;
}

struct Gesture {
    const char* name;
    int distance;  // leftwards, reference pixels
    bool presses;
};

class LevelRowDrag : public ::testing::TestWithParam<Gesture> {};

// Level 3's card (centre 840, 580) asks for a "TryLevel" advert and saves level index 2 when pressed.
TEST_P(LevelRowDrag, APressThatMovesPastTheSlopScrollsAndPressesNothing) {
    const Gesture& gesture = GetParam();
    std::string drag = "drag 840 580 " + std::to_string(840 - gesture.distance) + " 580 0.3\n";
    HeadlessRun run = HeadlessRun::Script(std::string(ToTheRow) + "mark before\ndump\n" + drag + "mark after\ndump\n");
    const json& before = run.At("before");
    const json& after = run.At("after");
    EXPECT_EQ(after["menus"], json::array({"LevelSelection"}));
    if (gesture.presses) {
        EXPECT_EQ(after["prefs"]["currentLevel"], 2);
        EXPECT_EQ(FirstCardX(after), FirstCardX(before));
    } else {
        EXPECT_FALSE(after["prefs"].contains("currentLevel"));
        EXPECT_EQ(FirstCardX(after), FirstCardX(before) - gesture.distance + 300);  // level 1 went off the left
    }
}

INSTANTIATE_TEST_SUITE_P(Gestures, LevelRowDrag,
                         ::testing::Values(Gesture{"Tap", 0, true}, Gesture{"Wobble", 12, true},
                                           Gesture{"Swipe", 450, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(LevelRowScenario, ANewcomerReachesLevelTenByDraggingOnTheCards) {
    HeadlessRun run = HeadlessRun::Script(
        "pref mode0_UnlockLevel int 10\nwait 3.5\nclick Close\nclick Chapter 1\nclick Play\nwait 0.5\n"
        "click Render#10\ndrag 1500 580 200 580 0.4\ndrag 1500 580 200 580 0.4\nclick Render#10\nwait 3\nmark level ten\ndump\n");
    // Ten levels open the second chapter with an announcement, closed first. Before the drags level
    // 10's card lies off the screen, so the first click presses nothing.
    EXPECT_EQ(Count(run.errors, "error:"), 1) << run.errors;
    EXPECT_EQ(run.At("level ten")["prefs"]["currentLevel"], 9);
    EXPECT_EQ(run.At("level ten")["level"]["level"], 9);
}

TEST(LevelRowScenario, TheMouseWheelScrollsTheRowUnderThePointer) {
    HeadlessRun run = HeadlessRun::Script(std::string(ToTheRow) +
                                          "mark start\ndump\ndrag 100 580 100 580 0\nscroll -1\nmark a notch on\ndump\nscroll 5\nmark back to the start\ndump\n");
    // A notch toward the end moves the row 120 pixels; turning back stops at the start.
    EXPECT_EQ(FirstCardX(run.At("a notch on")), FirstCardX(run.At("start")) - 120);
    EXPECT_EQ(FirstCardX(run.At("back to the start")), FirstCardX(run.At("start")));
    EXPECT_EQ(CardsShown(run.At("back to the start")), CardsShown(run.At("start")));
}

}  // namespace

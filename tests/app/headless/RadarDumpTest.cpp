#include <gtest/gtest.h>

#include <cmath>

#include "support/HeadlessRun.h"

namespace {
using nlohmann::json;

double Distance(const json& a, const json& b) {
    return std::hypot(a[0].get<double>() - b[0].get<double>(), a[2].get<double>() - b[2].get<double>());
}

// The radar and route fields follow the level: nothing on the menus, the task's target while it
// plays, and the next target once the player has picked up the book.
TEST(RadarDump, ListsTheTargetsTheArrowsFollow) {
    HeadlessRun run = HeadlessRun::Script(
        "wait 4\nmark menu\ndump\nlevel 1 1\nclick OK\nwait 0.5\n"
        "axis Vertical 1\nwait 1.2\naxis Vertical 0\naxis Mouse X 1\nwait 0.8\naxis Mouse X 0\nwait 4.3\n"
        "mark playing\ndump\nwalk Book\nwait 1.2\nmark carrying\ndump\n");
    ASSERT_EQ(run.status, 0) << run.errors;
    EXPECT_EQ(run.At("menu")["radar"], json::array());
    EXPECT_EQ(run.At("menu")["route"], json::array());
    const json& playing = run.At("playing");
    ASSERT_EQ(playing["task"], "Pick up your book");
    ASSERT_EQ(playing["radar"].size(), 1u) << playing["radar"];
    EXPECT_EQ(playing["radar"][0], json::array({2.5, 0.9, 2.5})) << "the book";
    ASSERT_EQ(playing["route"].size(), 1u);
    const json& carrying = run.At("carrying");
    ASSERT_EQ(carrying["player"]["objectInHand"], "Book");
    ASSERT_EQ(carrying["radar"].size(), 1u) << carrying["radar"];
    EXPECT_GT(Distance(playing["radar"][0], carrying["radar"][0]), 1.0) << "the arrows moved on to the desk";
    ASSERT_EQ(carrying["route"].size(), 1u);
    EXPECT_LT(Distance(carrying["route"][0], carrying["player"]["position"]), 8.5) << "the route's next point is near";
}
}  // namespace

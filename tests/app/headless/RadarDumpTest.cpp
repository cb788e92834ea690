#include <gtest/gtest.h>

#include <cmath>

#include "support/HeadlessRun.h"

namespace {
using nlohmann::json;

double Distance(const json& a, const json& b) {
    return std::hypot(a[0].get<double>() - b[0].get<double>(), a[2].get<double>() - b[2].get<double>());
}

// The radar field follows the level: nothing on the menus, the task's target while it plays, and the
// next target once the player has reached the first.
TEST(RadarDump, ListsTheTargetsTheArrowsFollow) {
    HeadlessRun run = HeadlessRun::Script(
        "wait 4\nmark menu\ndump\nlevel 1 1\nclick OK\nwait 6\nmark playing\ndump\n"
        "walk ClassMark\nwait 0.5\nmark reached\ndump\n");
    ASSERT_EQ(run.status, 0) << run.errors;
    EXPECT_EQ(run.At("menu")["radar"], json::array());
    const json& playing = run.At("playing")["radar"];
    ASSERT_EQ(playing.size(), 1u) << playing;
    ASSERT_EQ(playing[0].size(), 3u);
    const json& reached = run.At("reached");
    ASSERT_EQ(reached["radar"].size(), 1u) << reached["radar"];
    EXPECT_GT(Distance(playing[0], reached["radar"][0]), 0.5) << "the arrows moved on to the next target";
    EXPECT_LT(Distance(playing[0], reached["player"]["position"]), 2.0) << "the first target was where the player walked";
}
}  // namespace

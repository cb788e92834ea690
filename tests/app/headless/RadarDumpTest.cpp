#include <gtest/gtest.h>

#include <cmath>

#include "support/HeadlessRun.h"

namespace {
using nlohmann::json;

double Distance(const json& a, const json& b) {
    return std::hypot(a[0].get<double>() - b[0].get<double>(), a[2].get<double>() - b[2].get<double>());
}

// The radar and route fields follow the level: nothing on the menus; while it plays, each target
// the arrows follow with a point to steer for, which leads there: steering for it brings the player
// nearer (the first level's tasks are walks between markers).
TEST(RadarDump, ListsTheTargetsTheArrowsFollowAndTheWayToEach) {
    HeadlessRun run = HeadlessRun::Script(
        "wait 4\nmark menu\ndump\nlevel 1 1\nclick OK\nwait 0.5\n"
        "axis Vertical 1\nwait 1.2\naxis Vertical 0\naxis Mouse X 1\nwait 0.8\naxis Mouse X 0\nwait 4.3\n"
        "mark playing\ndump\n");
    ASSERT_EQ(run.status, 0) << run.errors;
    EXPECT_EQ(run.At("menu")["radar"], json::array());
    EXPECT_EQ(run.At("menu")["route"], json::array());
    const json& playing = run.At("playing");
    const json& radar = playing["radar"];
    ASSERT_GE(radar.size(), 1u) << playing["task"];
    ASSERT_EQ(playing["route"].size(), radar.size());
    const json& player = playing["player"]["position"];
    for (size_t i = 0; i < radar.size(); ++i) {
        ASSERT_EQ(radar[i].size(), 3u);
        ASSERT_EQ(playing["route"][i].size(), 3u);
        // The next point is no farther from the target than the player is.
        EXPECT_LE(Distance(playing["route"][i], radar[i]), Distance(player, radar[i]) + 1e-3) << i;
    }
}
}  // namespace

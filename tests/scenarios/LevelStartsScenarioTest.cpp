// Where Chapter 2's levels start: each from its own spot, the follow camera behind the player along
// the start's heading (toward the first task), clear of the walls, and no two from the same view.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "support/HeadlessRun.h"

namespace {
using nlohmann::json;

struct Start {
    int level;
    const char* scene;
    double heading;  // degrees, 0 along +z, 90 along +x: the spawn point's turn
};

struct Seen {
    Start start;
    json camera;
    json player;
};

double Heading(const json& from, const json& to) {
    double degrees = std::atan2(to[0].get<double>() - from[0].get<double>(), to[2].get<double>() - from[2].get<double>()) *
                     180.0 / 3.14159265358979;
    return std::fmod(degrees + 360.0, 360.0);
}

double Turn(double a, double b) {
    double d = std::fmod(std::fabs(a - b), 360.0);
    return d > 180.0 ? 360.0 - d : d;
}

double Apart(const json& a, const json& b) {
    return std::hypot(a[0].get<double>() - b[0].get<double>(), a[2].get<double>() - b[2].get<double>());
}

TEST(LevelStartsScenario, Chapter2LevelsStartFacingTheirFirstTaskEachFromItsOwnView) {
    const std::vector<Start> starts = {{1, "DanceFloor", 43},  {2, "DanceFloor", 310}, {3, "SchoolCorridor", 180},
                                       {4, "Cafeteria", 100},  {5, "ClassRoom", 270},  {6, "Library", 23},
                                       {7, "Cafeteria", 151},  {8, "SchoolCorridor", 17}, {9, "Library", 304},
                                       {10, "DanceFloor", 64}};
    std::vector<Seen> seen;
    for (const Start& start : starts) {
        SCOPED_TRACE("level " + std::to_string(start.level));
        HeadlessRun run = HeadlessRun::Script("level 2 " + std::to_string(start.level) + "\nclick OK\nwait 1\nmark start\ndump\n",
                                              "--ads none");
        ASSERT_EQ(run.status, 0) << run.errors;
        const json& at = run.At("start");
        EXPECT_EQ(at["scene"], start.scene);
        const json& camera = at["camera"];
        ASSERT_TRUE(camera.is_object());
        EXPECT_EQ(camera["inside"], false);
        EXPECT_LT(Turn(Heading(camera["position"], camera["target"]), start.heading), 1.0);
        seen.push_back({start, camera, at["player"]["position"]});
    }
    // Two starts in one room differ by two metres or a quarter turn at least.
    for (size_t i = 0; i < seen.size(); ++i) {
        for (size_t j = i + 1; j < seen.size(); ++j) {
            if (std::string(seen[i].start.scene) != seen[j].start.scene) continue;
            bool apart = Apart(seen[i].player, seen[j].player) >= 2.0 || Turn(seen[i].start.heading, seen[j].start.heading) >= 90.0;
            EXPECT_TRUE(apart) << "levels " << seen[i].start.level << " and " << seen[j].start.level;
        }
    }
}

}  // namespace

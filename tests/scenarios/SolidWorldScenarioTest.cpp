#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "support/HeadlessRun.h"

namespace {
using nlohmann::json;

// A location, its floor inside the walls (x and z ranges), every level that starts in it, and
// whether its walls stand higher than the camera goes (the yard's fences do not).
struct Location {
    const char* scene;
    float minX, maxX, minZ, maxZ;
    std::vector<std::pair<int, int>> levels;  // chapter, level (1-based)
    bool walled = true;
};

const std::vector<Location>& Locations() {
    static const std::vector<Location> locations = {
        {"ClassRoom", -7, 7, -6, 6, {{1, 1}, {1, 2}, {1, 3}, {1, 4}, {1, 5}, {1, 7}, {1, 8}, {1, 10}, {2, 5}, {3, 4}, {3, 8}, {3, 10}}},
        {"Cafeteria", -8, 8, -7, 7, {{1, 6}, {2, 4}, {2, 7}, {3, 7}}},
        {"Library", -8, 8, -7, 7, {{1, 9}, {2, 6}, {2, 9}, {3, 9}}},
        {"DanceFloor", -8, 8, -7, 7, {{2, 1}, {2, 2}, {2, 10}}},
        {"SchoolCorridor", -3.5f, 3.5f, -10, 14, {{2, 3}, {2, 8}, {3, 5}}},
        {"SchoolExterior", -12, 12, -12, 13, {{3, 1}, {3, 2}, {3, 3}, {3, 6}}, false},
    };
    return locations;
}

std::string Level(const std::pair<int, int>& level) {
    return "level " + std::to_string(level.first) + " " + std::to_string(level.second) + "\nclick OK\nwait 0.5\n";
}

std::string Name(const std::pair<int, int>& level) {
    return "Chapter " + std::to_string(level.first) + " level " + std::to_string(level.second);
}

bool Inside(const Location& room, const json& position) {
    float x = position[0].get<float>(), z = position[2].get<float>();
    return x > room.minX && x < room.maxX && z > room.minZ && z < room.maxZ;
}

// Within a metre of the floor's edge: against the wall, also while sliding along one met at a slant
// (a slide is a move the wall only turned, so it is not `blocked`).
bool AtEdge(const Location& room, const json& position) {
    float x = position[0].get<float>(), z = position[2].get<float>();
    return x < room.minX + 1 || x > room.maxX - 1 || z < room.minZ + 1 || z > room.maxZ - 1;
}

class SolidWorld : public ::testing::TestWithParam<Location> {};

// From the start of every level in the room, 10 s of the stick held each way (the camera starts
// behind the player, looking the way the start faces) ends against something, in the room,
// unless a task's mark on the way took the player over (a talk stops it, a mini-game hides it);
// every wall of the room is still met from some start.
TEST_P(SolidWorld, WalkingAtEachWallFromEveryStartEndsBlockedInsideTheRoom) {
    const Location& room = GetParam();
    const std::vector<std::string> walls = {"Vertical 1", "Vertical -1", "Horizontal 1", "Horizontal -1"};
    std::string script;
    for (const auto& level : room.levels)
        for (const std::string& wall : walls)
            script += Level(level) + "axis " + wall + "\nwait 10\nmark " + Name(level) + ", stick " + wall +
                      "\ndump\naxis Horizontal 0\naxis Vertical 0\n";
    HeadlessRun run = HeadlessRun::Script(script, "--seed 1");
    EXPECT_EQ(run.errors.find("error:"), std::string::npos) << run.errors;
    std::vector<bool> wallMet(walls.size(), false);
    for (size_t i = 0; i < room.levels.size() * walls.size(); ++i) {
        const std::string walk = Name(room.levels[i / walls.size()]) + ", stick " + walls[i % walls.size()];
        SCOPED_TRACE(walk);
        const json& d = run.At(walk);
        ASSERT_TRUE(d.is_object());
        EXPECT_EQ(d["scene"], room.scene);
        ASSERT_TRUE(d["player"].is_object()) << d.dump();
        const json& player = d["player"];
        EXPECT_TRUE(Inside(room, player["position"])) << player.dump();
        bool takenOver = player["active"] == false || player["stopMovement"] == true;
        bool againstWall = player["blocked"] == true || AtEdge(room, player["position"]);
        if (!takenOver) {
            EXPECT_TRUE(againstWall) << player.dump();
        }
        if (againstWall) wallMet[i % walls.size()] = true;
        if (d["camera"].is_object()) {
            EXPECT_EQ(d["camera"]["inside"], false) << d["camera"].dump();
        }
    }
    for (size_t w = 0; w < walls.size(); ++w) EXPECT_TRUE(wallMet[w]) << "no walk met the wall of stick " << walls[w];
}

// A lap along the walls with the camera swung once round at every corner, watched four times a
// second: the camera never stands inside anything nor beyond a wall, and walls do come between it
// and the player.
TEST_P(SolidWorld, TheFollowCameraStaysOutOfGeometryOverALap) {
    const Location& room = GetParam();
    auto watch = [](double seconds) {
        std::string lines;
        for (int i = 0; i < int(seconds * 4); ++i) lines += "wait 0.25\ndump\n";
        return lines;
    };
    // 120 frames of the full look axis turn the camera 360 degrees, so the stick's axes come back.
    const std::string swing = "axis Horizontal 0\naxis Vertical 0\naxis Mouse X 1\n" + watch(2) + "axis Mouse X 0\n";
    std::string script = Level(room.levels.front());
    for (const char* leg : {"Vertical -1", "Horizontal 1", "Vertical 1", "Horizontal -1", "Vertical -1"})
        script += "axis " + std::string(leg) + "\n" + watch(8) + swing;
    HeadlessRun run = HeadlessRun::Script(script + "mark lap done\ndump\n", "--seed 1");
    EXPECT_EQ(run.errors.find("error:"), std::string::npos) << run.errors;
    ASSERT_TRUE(run.At("lap done").is_object()) << "the lap did not run to its end";
    // The dumps are a time series here: every one the lap watched is checked alike.
    int pulledIn = 0;
    for (const json& watched : run.dumps) {
        const json& camera = watched["camera"];
        SCOPED_TRACE("t " + watched["t"].dump());
        ASSERT_TRUE(camera.is_object()) << watched.dump();
        EXPECT_EQ(camera["inside"], false) << camera.dump();
        if (room.walled) {
            EXPECT_TRUE(Inside(room, camera["position"])) << camera.dump();
        }
        const json& target = camera["target"];
        float dx = camera["position"][0].get<float>() - target[0].get<float>();
        float dz = camera["position"][2].get<float>() - target[2].get<float>();
        if (dx * dx + dz * dz < 3.0f * 3.0f) ++pulledIn;
    }
    EXPECT_GT(pulledIn, 0) << "the lap never brought a wall between the camera and the player";
}

// With the bookcase in the class room's corner behind the player, the camera swung once round: where
// the bookcase pulls the arm in close it rises over the head and looks ahead, about as steeply as the
// orbit does, not down onto the player's head.
TEST(SolidWorldCamera, PulledInByTheCornerBookcaseItLooksAheadOverThePlayer) {
    // from the start, on the stick in the camera's frame: toward the front wall, along it to the corner
    // and up to the bookcase
    std::string script = Level({1, 3}) + "axis Horizontal -0.18\naxis Vertical -1\nwait 2.4\n" +
                         "axis Horizontal -0.85\naxis Vertical -0.53\nwait 2.1\n" +
                         "axis Horizontal 0.53\naxis Vertical -0.85\nwait 0.5\n" +
                         "axis Horizontal 0\naxis Vertical 0\nwait 0.5\nmark corner\ndump\naxis Mouse X 1\n";
    for (int i = 0; i < 60; ++i) script += "frames 2\ndump\n";
    HeadlessRun run = HeadlessRun::Script(script + "axis Mouse X 0\n", "--seed 1");
    EXPECT_EQ(run.errors.find("error:"), std::string::npos) << run.errors;
    ASSERT_EQ(run.dumps.size(), 61u);
    const json& corner = run.At("corner")["player"]["position"];
    ASSERT_LT(corner[0].get<float>(), -5.0f) << corner.dump();
    ASSERT_LT(corner[2].get<float>(), -4.8f) << corner.dump();
    auto degrees = [](float sine) { return std::asin(sine) * 180.0f / 3.14159265f; };
    int close = 0;
    for (const json& watched : run.dumps) {
        const json& camera = watched["camera"];
        SCOPED_TRACE(camera.dump());
        EXPECT_EQ(camera["inside"], false);
        float dx = camera["position"][0].get<float>() - camera["target"][0].get<float>();
        float dz = camera["position"][2].get<float>() - camera["target"][2].get<float>();
        float flat = std::sqrt(dx * dx + dz * dz);
        if (flat > 0.6f) continue;
        ++close;
        EXPECT_LT(camera["position"][1].get<float>() - camera["target"][1].get<float>(), 0.76f);
        // the orbit's pitch is 15 degrees down; staring at the head from over it is 45 or more
        float down = degrees(-camera["forward"][1].get<float>());
        EXPECT_GT(down, 5.0f);
        EXPECT_LT(down, flat < 0.3f ? 24.0f : 32.0f);
    }
    EXPECT_GT(close, 2) << "the bookcase never pulled the camera in close";
}

INSTANTIATE_TEST_SUITE_P(Locations, SolidWorld, ::testing::ValuesIn(Locations()),
                         [](const ::testing::TestParamInfo<Location>& info) { return std::string(info.param.scene); });
}  // namespace

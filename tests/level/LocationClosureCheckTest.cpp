/*
 * Builds one room per case, runs LocationClosureCheck on it and compares what it reports with the
 * error the case expects. Wall and Room assemble the scene's JSON, so a case states only what
 * differs from the closed room: the north side or the second start. Each case has an engine of its
 * own.
 */
#include "level/LocationClosureCheck.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/TestEngine.h"

namespace {
// A 10 by 10 room on a plane, walled on four sides unless a case changes a wall, with two starts.
std::string Wall(const std::string& name, const std::string& position, const std::string& scale,
                 const std::string& extra = "") {
    // The collider is a unit cube, so `scale` is the wall's size and `position` its centre: a
    // height of 3 centred at y 1.5 stands on the floor. `extra` goes inside the node and needs its
    // own leading comma.
    return R"({"name": ")" + name + R"(", "position": )" + position + R"(, "scale": )" + scale + extra +
           R"(, "components": [{"type": "BoxCollider", "size": [1, 1, 1]}]})";
}

// `northWall` may hold one wall, two joined by a comma, or nothing; the comma before it is added
// only when there is a wall, which keeps the JSON valid. `start` moves Level1 alone.
std::string Room(const std::string& northWall, const std::string& start = "[2, 0, 2]") {
    return R"({"nodes": [
        {"name": "Floor", "components": [{"type": "ShapeRenderer", "shape": 4}]},
        {"name": "Walls", "children": [)" +
           Wall("South", "[0, 1.5, -5]", "[10, 3, 0.2]") + ", " + Wall("East", "[5, 1.5, 0]", "[0.2, 3, 10]") + ", " +
           Wall("West", "[-5, 1.5, 0]", "[0.2, 3, 10]") + (northWall.empty() ? "" : ", " + northWall) + R"(]},
        {"name": "Manager", "components": [{"type": "GamePlayManager", "playerPositions": "/SpawnPoints"}]},
        {"name": "SpawnPoints", "children": [{"name": "Mode0", "children": [
            {"name": "Level0", "position": [0, 0, 0]}, {"name": "Level1", "position": )" +
           start + R"(}]}]}]})";
}

struct ClosureCase {
    const char* name;
    std::string scene;
    std::string error;  // empty: closed
};

TEST(LocationClosureCheck, ReportsARoomAWalkerTheSizeOfThePlayerCanLeave) {
    const std::string north = Wall("North", "[0, 1.5, 5]", "[10, 3, 0.2]");
    // Two walls 4.8 wide centred at -2.6 and 2.6 end at -0.2 and 0.2, a gap of 0.4 that counts as
    // closed. Widths of 4 centred at -3 and 3 end at -1 and 1, a gap of 2 that does not. The low
    // wall's top is at 0.2.
    const std::vector<ClosureCase> cases = {
        {"closed", Room(north), ""},
        {"gap narrower than the player", Room(Wall("NorthA", "[-2.6, 1.5, 5]", "[4.8, 3, 0.2]") + ", " +
                                              Wall("NorthB", "[2.6, 1.5, 5]", "[4.8, 3, 0.2]")), ""},
        {"no north wall", Room(""),
         "scenes/Room.json: the play area is not closed: a walk from the start SpawnPoints/Mode0/Level0 (0.00, 0.00)"},
        {"a door's width open", Room(Wall("NorthA", "[-3, 1.5, 5]", "[4, 3, 0.2]") + ", " +
                                     Wall("NorthB", "[3, 1.5, 5]", "[4, 3, 0.2]")),
         "scenes/Room.json: the play area is not closed"},
        {"a wall low enough to step over", Room(Wall("North", "[0, 0.1, 5]", "[10, 0.2, 0.2]")),
         "scenes/Room.json: the play area is not closed"},
        {"a wall switched off", Room(Wall("North", "[0, 1.5, 5]", "[10, 3, 0.2]", R"(, "active": false)")),
         "scenes/Room.json: the play area is not closed"},
        {"a start off the floor", Room(north, "[7, 0, 0]"),
         "scenes/Room.json: the start SpawnPoints/Mode0/Level1 (7.00, 0.00) is off the floor"},
    };
    for (const ClosureCase& c : cases) {
        SCOPED_TRACE(c.name);
        TestEngine engine;
        engine.WriteSceneTable({"Start", "Room"});
        // This scene has no floor, walls or starts, and the closed cases still expect a count of
        // 0, so it must add no error.
        engine.WriteContent("scenes/Start.json", R"({"nodes": []})");
        engine.WriteContent("scenes/Room.json", c.scene);
        ASSERT_TRUE(engine.Start());
        // Errors logged during start-up are counted here and cut off below, leaving those of the
        // check.
        const size_t before = engine.Errors().size();
        int found = LocationClosureCheck::CheckAll(*engine);
        std::vector<std::string> errors = engine.Errors();
        errors.erase(errors.begin(), errors.begin() + long(before));
        if (c.error.empty()) {
            EXPECT_EQ(found, 0);
            EXPECT_TRUE(errors.empty()) << errors.front();
        } else {
            EXPECT_EQ(found, 1);
            ASSERT_EQ(errors.size(), 1u);
            // rfind from position 0 can match only at the start, so an expected text may stop
            // before the message does.
            EXPECT_EQ(errors[0].rfind(c.error, 0), 0u) << errors[0];
        }
    }
}
}  // namespace

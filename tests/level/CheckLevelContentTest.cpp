/*
 * Sets up a small game with a scene table, scenes, level resources and a mission asset, starts it,
 * then runs CheckLevelContent on the running engine. The returned count and the error lines logged
 * during the call must both match the two entries that cannot be set up.
 */
#include "level/LevelTypes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/base/Log.h"
#include "support/TestEngine.h"

namespace {
// Mission entries whose location cannot set them up cannot be played: each is an error naming its place.
TEST(CheckLevelContent, ReportsEveryEntryWhoseLocationCannotSetItUp) {
    TestEngine engine;
    engine.WriteSceneTable({"Start", "MainMenu", "ClassRoom", "Library"});
    engine.WriteContent("scenes/Start.json", R"({"nodes": []})");
    engine.WriteContent("scenes/MainMenu.json", R"({"nodes": []})");
    engine.WriteContent("templates/Rig.json", R"({"name": "Rig", "children": [{"name": "Manager",
        "components": [{"type": "GamePlayManager"}]}]})");
    engine.WriteContent("scenes/ClassRoom.json", R"({"nodes": [{"template": "Rig"}]})");
    engine.WriteContent("scenes/Library.json", R"({"nodes": [{"name": "Shelf"}]})");
    engine.WriteContent("resources/Levels/Chapter 1/ClassRoom/Level0.json", R"({"name": "Level0"})");
    engine.WriteContent("resources/Levels/Chapter 2/ClassRoom/Level0.json", R"({"name": "Level0"})");
    // Positions count from zero in the JSON path and in the resource name, but from one in the
    // message: modes[0].levels[1] is Chapter 1 Level 2 and needs ClassRoom/Level1, which is not
    // written. The ClassRoom entry of modes[1] looks under Chapter 2 and finds its Level0 there.
    engine.WriteContent("assets/Missions.json", R"({"assets": [{"id": "Story", "type": "MissionObjectives", "modes": [
        {"levels": [{"levelSceneName": "ClassRoom"}, {"levelSceneName": "ClassRoom"}, {"levelSceneName": "Library"},
                    {"levelSceneName": "MainMenu"}]},
        {"levels": [{"levelSceneName": "ClassRoom"}]}]}]})");
    ASSERT_TRUE(engine.Start());
    // Starting the engine may log lines of its own, so only entries from this index on belong to
    // the check.
    const size_t before = engine.LogEntries().size();

    EXPECT_EQ(CheckLevelContent(*engine), 2);
    std::vector<std::string> errors;
    for (size_t i = before; i < engine.LogEntries().size(); ++i) {
        const LogEntry& entry = engine.LogEntries()[i];
        if (entry.level == LogLevel::Error) errors.push_back(entry.text);
    }
    const std::vector<std::string> expected = {
        "MissionObjectives 'Story': modes[0].levels[1] (Chapter 1 Level 2): the level resource "
        "Levels/Chapter 1/ClassRoom/Level1 is missing",
        "MissionObjectives 'Story': modes[0].levels[2] (Chapter 1 Level 3): the scene Library has no gameplay manager",
    };
    EXPECT_EQ(errors, expected);
}
}  // namespace

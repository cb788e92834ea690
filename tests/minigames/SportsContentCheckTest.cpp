/*
 * Runs the sports content check over one small level per case and compares the number of problems
 * and the logged text. Each case supplies the level as JSON, which is written as a resource file
 * beside an empty scene, so the problems come from reading the content and not from playing it.
 */
#include <gtest/gtest.h>

#include <string>

#include "minigames/SportsContentCheck.h"
#include "support/TestEngine.h"

namespace {

struct CheckCase {
    const char* name;
    const char* level;  // resources/Levels/Test.json
    // The exact number expected, so an extra report fails the case as much as a lacking one.
    int problems;
    // A part of the log line is enough, because the test looks for it with LoggedContaining.
    const char* message;
};

class SportsContentCheck : public ::testing::TestWithParam<CheckCase> {};

TEST_P(SportsContentCheck, ReportsEachProblemWithItsFileAndNode) {
    const CheckCase& c = GetParam();
    TestEngine engine;
    // The engine is given a scene with no nodes to start in; the level under test is not placed in
    // it.
    engine.WriteSceneTable({"Test"});
    engine.WriteContent("scenes/Test.json", R"({"nodes": []})");
    engine.WriteContent("resources/Levels/Test.json", c.level);
    ASSERT_TRUE(engine.Start());
    EXPECT_EQ(CheckSportsContent(*engine), c.problems);
    // A case without a message expects no problems, so the count alone decides it.
    if (c.message[0] != '\0') {
        EXPECT_TRUE(engine.LoggedContaining(c.message)) << c.message;
    }
}

// One listed participant plus one dancer spawned with SetDanceAnimator reaches the minimum of 2,
// whether the call is written as an object or on one line. The same verb inside a label's text
// must not count, so that case still reports 1 participant. Each competition case other than
// NoGrades gives three danceGoals, to keep the grade problem out of its count. The names become
// test names, so they must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Cases, SportsContentCheck,
    ::testing::Values(
        CheckCase{"OneDancer", R"({"name": "L", "children": [{"name": "Contest", "components": [{"type": "DanceCompetition",
            "participants": ["A"], "danceGoals": [{}, {}, {}]}]}]})",
                  1, "resources/Levels/Test.json: /L/Contest: DanceCompetition: has 1 participants, needs at least 2"},
        CheckCase{"ASpawnedDancerCounts", R"({"name": "L", "children": [{"name": "Contest", "components": [{"type": "DanceCompetition",
            "participants": ["A"], "danceGoals": [{}, {}, {}]}]},
            {"name": "Dancer", "components": [{"type": "SpawnObject", "onSpawn": [{"op": "SetDanceAnimator"}]}]}]})",
                  0, ""},
        CheckCase{"ASpawnedDancerOnOneLineCounts", R"({"name": "L", "children": [{"name": "Contest", "components": [{"type": "DanceCompetition",
            "participants": ["A"], "danceGoals": [{}, {}, {}]}]},
            {"name": "Dancer", "components": [{"type": "SpawnObject", "onSpawn": ["self:Dancer SpawnObject.SetDanceAnimator"]}]}]})",
                  0, ""},
        CheckCase{"AVerbNamedInATextIsNoDancer", R"({"name": "L", "children": [{"name": "Contest", "components": [{"type": "DanceCompetition",
            "participants": ["A"], "danceGoals": [{}, {}, {}]}]},
            {"name": "Sign", "components": [{"type": "TextLabel", "text": "Call .SetDanceAnimator soon"}]}]})",
                  1, "has 1 participants, needs at least 2"},
        CheckCase{"NoGrades", R"({"name": "L", "children": [{"name": "Contest", "components": [{"type": "DanceCompetition",
            "participants": ["A", "B"]}]}]})",
                  1, "has 0 danceGoals, needs 3"},
        CheckCase{"NoThrows", R"({"name": "L", "components": [{"type": "SportsMatch", "ball": "Ball", "remainingThrowsCounter": 0}]})",
                  1, "/L: SportsMatch: remainingThrowsCounter is 0, needs at least 1"},
        CheckCase{"NoBall", R"({"name": "L", "components": [{"type": "SportsMatch"}]})", 1, "has no ball template"}),
    [](const ::testing::TestParamInfo<CheckCase>& info) { return std::string(info.param.name); });

}  // namespace

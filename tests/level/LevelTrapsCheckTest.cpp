/*
 * Runs LevelTrapsCheck over one small level per case and compares what it logs with the error the
 * case expects. TrapLevel pastes a case's mark and talk into a two-node level, which is written as
 * Level0.json beside a scene that is one bare floor. The engine then starts on that content, and
 * the count CheckAll returns must agree with the engine's own error list.
 */
#include <gtest/gtest.h>

#include "level/LevelTrapsCheck.h"
#include "platform/content/ContentLibrary.h"
#include "platform/engine/Engine.h"
#include "support/TestEngine.h"

namespace {
// A 10 by 10 m room, and a level with one mark that starts the one person's talk.
constexpr const char* TrapRoom = R"({"nodes": [{"name": "Floor", "components": [{"type": "ShapeRenderer", "shape": "Plane"}]}]})";

// `mark` and `talk` are bare JSON members that follow a comma already in the text, so neither may
// be empty. `extra` lands after Person's closing brace and has to bring its own leading comma.
std::string TrapLevel(const std::string& mark, const std::string& talk, const std::string& extra = "") {
    return R"({"name": "Level0", "children": [
      {"name": "Mark", "tag": "Target", )" + mark + R"(},
      {"name": "Person", "components": [{"type": "TalkingPerson", )" + talk + R"(}]})" + extra + "]}";
}

// Without worldUnits the mark's scale multiplies this size: a scale of [1, 3, 1] turns 1 x 2 x 1
// into the 1.00 x 6.00 x 1.00 m that TallTrigger expects.
const std::string TrapTrigger = R"("components": [{"type": "BoxCollider", "isTrigger": true, "size": [1, 2, 1]},
    {"type": "TriggerZone", "onPlayerEnter": ["level:Person TalkingPerson.StartTalking"]}])";
const std::string TrapLines = R"("dialogues": ["Hello."])";

struct TrapCase {
    const char* name;
    std::string level;
    const char* expected;  // the one error line's end; empty: none
};

class LevelTraps : public ::testing::TestWithParam<TrapCase> {};
}  // namespace

TEST_P(LevelTraps, AreOneErrorNamingTheirPlace) {
    const TrapCase& trap = GetParam();
    TestEngine engine;
    engine.WriteSceneTable({"Room"});
    engine.WriteContent("scenes/Room.json", TrapRoom);
    engine.WriteContent("resources/Levels/Chapter 1/Room/Level0.json", trap.level);
    ASSERT_TRUE(engine.Start());
    int errors = LevelTrapsCheck::CheckAll(*engine);
    if (!*trap.expected) {
        EXPECT_EQ(errors, 0);
        // The streamed front() is evaluated only when the expectation fails, which is when the
        // list has an entry.
        EXPECT_TRUE(engine.Errors().empty()) << engine.Errors().front();
        return;
    }
    EXPECT_EQ(errors, 1);
    // ASSERT ends the test on a wrong count, so the index below is within the list.
    ASSERT_EQ(engine.Errors().size(), 1u);
    EXPECT_EQ(engine.Errors()[0], std::string("resources/Levels/Chapter 1/Room/Level0.json: ") + trap.expected);
}

// In MetresUnderAScale a height of 2 under a scale of 0.06 would come to 0.12 m, below the 0.2 m
// limit; worldUnits keeps it at 2 m. The lambda turns each case's name into part of the test's
// name, so names must be unique and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(
    LevelTrapsCheck, LevelTraps,
    ::testing::Values(
        TrapCase{"Sound", TrapLevel(R"("position": [4, 0, -4], )" + TrapTrigger, TrapLines), ""},
        TrapCase{"SilentPersonNeedsNoMark", TrapLevel(R"("position": [1, 0, 1])", R"("dialogues": [])"), ""},
        TrapCase{"TallTrigger", TrapLevel(R"("position": [1, 0, 1], "scale": [1, 3, 1], )" + TrapTrigger, TrapLines),
             "node /Level0/Mark: the trigger is 1.00 x 6.00 x 1.00 m; a trigger stands 0.2 to 5 m on every side (a size "
             "in metres wants \"worldUnits\": true)"},
        TrapCase{"FlatTrigger", TrapLevel(R"("position": [1, 0, 1], "scale": [1, 1, 0.1], )" + TrapTrigger, TrapLines),
             "node /Level0/Mark: the trigger is 1.00 x 2.00 x 0.10 m; a trigger stands 0.2 to 5 m on every side (a size "
             "in metres wants \"worldUnits\": true)"},
        TrapCase{"MetresUnderAScale", TrapLevel(R"("position": [1, 0, 1], "scale": [0.3, 0.06, 0.4],
             "components": [{"type": "BoxCollider", "isTrigger": true, "worldUnits": true, "size": [1, 2, 1]},
                            {"type": "TriggerZone", "onPlayerEnter": ["level:Person TalkingPerson.StartTalking"]}])", TrapLines), ""},
        TrapCase{"MarkOffTheFloor", TrapLevel(R"("position": [5.5, 0, 1], )" + TrapTrigger, TrapLines),
             "node /Level0/Mark: the mark at (5.50, 1.00) is outside the play area of Room (x -5.00 to 5.00, z -5.00 to "
             "5.00)"},
        TrapCase{"TalkACutSceneEndStarts", TrapLevel(R"("position": [1, 0, 1])", TrapLines, R"(,
             {"name": "Scene", "components": [{"type": "StageEventTrigger",
                                               "customEvent": ["level:Person TalkingPerson.StartTalking"]}]})"), ""},
        TrapCase{"TalkNoMarkStarts", TrapLevel(R"("position": [1, 0, 1])", TrapLines),
             "node /Level0/Person: no mark starts this talk (TalkingPerson.StartTalking)"}),
    [](const ::testing::TestParamInfo<TrapCase>& info) { return info.param.name; });

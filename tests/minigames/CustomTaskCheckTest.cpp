/*
 * Writes eight levels, two templates and a cut scene, runs CustomTaskCheck once over them all and
 * looks for exactly three reports. The helpers supply the JSON pieces: a level's root, a node with
 * one component, and a mark that sets the custom-task flag. All content is written before the
 * engine starts.
 */
#include <gtest/gtest.h>

#include <string>

#include "minigames/CustomTaskCheck.h"
#include "support/TestEngine.h"

namespace {

// `params` is the root's whole component list. The default holds LevelBasedParams without
// isCustomTask, so the flag can come only from a call. FlagCall targets "/", the root, which is
// why the component belongs there.
std::string LevelTree(const std::string& children, const std::string& params = "{\"type\": \"LevelBasedParams\"}") {
    return R"({"name": "Level", "components": [)" + params + R"(], "children": [)" + children + "]}";
}

std::string NodeWith(const std::string& name, const std::string& type) {
    return R"({"name": ")" + name + R"(", "components": [{"type": ")" + type + R"("}]})";
}

// With false the mark still calls the same operation, so a check that looked for the operation's
// name alone would pass Level3 wrongly.
std::string FlagCall(bool flag) {
    return R"({"name": "Mark", "components": [{"type": "TriggerZone", "onPlayerEnter": [{"target": "/", "component": "LevelBasedParams", "op": "SetCustomTaskFlag", "arg": )" +
           std::string(flag ? "true" : "false") + "}]}]}";
}

TEST(CustomTaskCheck, ALevelWithAMiniGameScreenAndNoFlagIsNamedWithTheScreensNode) {
    TestEngine engine;
    engine.WriteSceneTable({"Room"});
    engine.WriteContent("scenes/Room.json", R"({"nodes": []})");
    engine.WriteContent("templates/Test/Board.json", R"({"name": "Board", "children": [)" + NodeWith("Sheet", "Quiz") + "]}");
    engine.WriteContent("templates/Test/FlagMark.json", FlagCall(true));
    const std::string level = "resources/Levels/Chapter 9/Room/";
    // Through a template instance, which names the template's root.
    engine.WriteContent(level + "Level0.json", LevelTree(R"({"template": "Test/Board", "name": "Desk"})"));
    // The contest lies a level deeper than the mark, so both have to be found anywhere in the
    // tree.
    engine.WriteContent(level + "Level1.json", LevelTree(R"({"name": "PlayArea", "children": [)" + NodeWith("Contest", "DanceCompetition") +
                                                      "]}," + FlagCall(true)));
    // Here the flag call comes in through a template.
    engine.WriteContent(level + "Level2.json", LevelTree(NodeWith("Match", "SportsMatch") + R"(, {"template": "Test/FlagMark"})"));
    engine.WriteContent(level + "Level3.json", LevelTree(NodeWith("Ring", "KarateMatch") + "," + FlagCall(false)));
    engine.WriteContent(level + "Level4.json",
                        LevelTree(NodeWith("Photo", "PhotoCapturing"), R"({"type": "LevelBasedParams", "isCustomTask": true})"));
    // No flag is set here and no report is expected: SpyDetector does not count as a mini-game
    // screen.
    engine.WriteContent(level + "Level5.json", LevelTree(NodeWith("Spy", "SpyDetector")));
    // The same calls written on one line.
    const std::string oneLine = R"({"name": "Mark", "components": [{"type": "TriggerZone", "onPlayerEnter": ["level: LevelBasedParams.SetCustomTaskFlag )";
    // The shared text stops just before the argument, and each level adds true or false with the
    // closing brackets.
    engine.WriteContent(level + "Level6.json", LevelTree(NodeWith("Quiz", "Quiz") + "," + oneLine + R"(true"]}]})"));
    engine.WriteContent(level + "Level7.json", LevelTree(NodeWith("Quiz", "Quiz") + "," + oneLine + R"(false"]}]})"));
    // An Assignment without a flag, but outside the levels folder, so it must not be reported.
    engine.WriteContent("resources/CutScenes/Lesson.json", LevelTree(NodeWith("Sheet", "Assignment")));
    ASSERT_TRUE(engine.Start());

    int problems = CustomTaskCheck(*engine).Run();
    const std::string never =
        " runs a mini-game screen, but the level never sets the custom-task flag (LevelBasedParams SetCustomTaskFlag true)";
    // The instance's name, Desk, stands in the path in place of the template root's own name,
    // Board.
    const std::string expected[] = {
        level + "Level0.json: node /Desk/Sheet: Quiz" + never,
        level + "Level3.json: node /Ring: KarateMatch" + never,
        level + "Level7.json: node /Quiz: Quiz" + never,
    };
    for (const std::string& line : expected) EXPECT_TRUE(engine.Logged(line)) << line;
    // The loop proves that the expected lines are there; the two counts prove that there are no
    // others.
    EXPECT_EQ(problems, static_cast<int>(std::size(expected)));
    EXPECT_EQ(engine.Errors().size(), std::size(expected));
}

}  // namespace

// Content a designer can break with one slip: `recess --check-content` fails on each, naming the
// file and the place, before anyone plays the level.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "support/TestEngine.h"

namespace fs = std::filesystem;

namespace {

// One text replacement. The edits of a mutation run in order and each reads the file afresh, so a
// later edit sees what an earlier one wrote.
struct ContentEdit {
    const char* file;  // relative to the content folder
    std::string find;  // its first occurrence is replaced; empty: the whole file
    std::string replace;
};

// One test case: the edits that break the content and the error lines they must lead to. One slip
// may list several lines, as the empty Library scene does, since a level in each of two modes is
// played there.
struct ContentMutation {
    const char* name;
    std::vector<ContentEdit> edits;
    std::vector<std::string> expected;  // whole error lines, after "error: "
};

// The table is first built when the suite below is registered, before any test runs. Tests refer
// to entries by index, so inserting one in the middle renumbers those after it.
const std::vector<ContentMutation>& ContentMutations() {
    // Swapping two scene names takes three edits with "@" as a placeholder, because an edit
    // changes the first match only. Going straight from "Library" to "Cafeteria" at index 4 would
    // make that the first "Cafeteria", and the second edit would turn it back, leaving the list
    // unchanged.
    static const std::vector<ContentMutation> mutations = {
        {"a misspelt animation event",
         {{"assets/Performance.json", R"("operation": "InvokeCustomEvent"})", R"("operation": "InvokeCustomEvnet"})"}},
         {"assets/Performance.json: field asset GradeDisplay.states[0].events[0].operation: animation event of state "
          "'Show': no component has an operation 'InvokeCustomEvnet'"}},
        {"a misspelt cut-scene signal",
         {{"assets/Gameplay.json", "StopCompleteCelebration", "StopCompleteCelebratoin"}},
         {"assets/Gameplay.json: field asset LevelCompleteCelebration.tracks[0].markers[0].operation: signal of track "
          "'Signals': no component has an operation 'StopCompleteCelebratoin'"}},
        {"a signal the driven node does not take",
         {{"assets/Chapter3.json", R"({"time": 5, "operation": "InvokeCustomEvent"})",
           R"({"time": 5, "operation": "SwitchScene"})"}},
         {"resources/Levels/Chapter 3/SchoolExterior/Level9.json: node /Level9/CapsInTheAir: component "
          "CutscenePlayer: field timeline: 'Chapter3Graduation' track 'Signals' tracks[3].markers[0].operation: no "
          "component of the node 'CapsInTheAir' has an operation 'SwitchScene'"}},
        {"a signal passing the wrong kind of argument",
         {{"assets/Gameplay.json", R"("argument": 1.0)", R"("argument": "soon")"}},
         {"assets/Gameplay.json: field asset GameStartingCutScene.tracks[2].markers[0].operation: signal of track "
          "'Signals': StageEventTrigger.EndGameStartingCutScene takes float, not string"}},
        {"a misspelt state-behaviour message",
         {{"templates/Chapter2/DanceContest.json", R"({"type": "Animator", "controller": "GradeDisplay"},)",
           R"({"type": "Animator", "controller": "GradeDisplay"},
            {"type": "MessageBehaviour", "onEnter": true, "onEnterMessage": [{"message": "InvokeCustomEvnet"}]},)"}},
         {"templates/Chapter2/DanceContest.json: node /DanceContest/Screen/Grade: component MessageBehaviour: field "
          "onEnterMessage[0].message: no component has an operation 'InvokeCustomEvnet'"}},
        {"a misspelt wired invoke",
         {{"templates/Chapter3/KarateRing.json", R"("op": "InvokeCustomEvent"})", R"("op": "InvokeCustomEvnet"})"}},
         {"templates/Chapter3/KarateRing.json: node /KarateRing/Screen/FightComplete/ContinueButton: "
          "component Button: field onClick[0]: unknown operation 'InvokeCustomEvnet' on StageEventTrigger"}},
        {"a wired call passing the wrong kind of argument",
         {{"templates/Chapter3/KarateRing.json", R"("op": "InvokeCustomEvent"})",
           R"("op": "InvokeCustomEvent", "arg": 2})"}},
         {"templates/Chapter3/KarateRing.json: node /KarateRing/Screen/FightComplete/ContinueButton: "
          "component Button: field onClick[0]: StageEventTrigger.InvokeCustomEvent takes none, got an integer"}},
        {"swapped scene names",
         {{"settings/game.json", R"("Library",)", R"("@",)"},
          {"settings/game.json", R"("Cafeteria",)", R"("Library",)"},
          {"settings/game.json", R"("@",)", R"("Cafeteria",)"}},
         {"settings/game.json: field scenes[4]: 'Cafeteria' where the game needs 'Library' (build index 4)",
          "settings/game.json: field scenes[6]: 'Library' where the game needs 'Cafeteria' (build index 6)"}},
        {"a template that is not there",
         {{"scenes/ClassRoom.json", R"("template": "Props/Chair", "name": "Chair0")",
           R"("template": "Props/Chiar", "name": "Chair0")"}},
         {"scenes/ClassRoom.json: node /Environment/Chairs/Chair0: no template 'Props/Chiar'"}},
        {"an override of a node that is not there",
         {{"resources/Levels/Chapter 1/ClassRoom/Level0.json", R"("PersonBody": {)", R"("PersonBdy": {)"}},
         {"resources/Levels/Chapter 1/ClassRoom/Level0.json: node /Level0/PlayArea/Teacher/PersonShape: override of "
          "template 'Props/PersonShape': no node 'PersonBdy'"}},
        {"an empty location",
         {{"scenes/Library.json", "", R"({"nodes": []})"}},
         {"MissionObjectives 'MissionObjectives': modes[0].levels[8] (Chapter 1 Level 9): the scene Library has no "
          "gameplay manager",
          "MissionObjectives 'MissionObjectives': modes[1].levels[5] (Chapter 2 Level 6): the scene Library has no "
          "gameplay manager"}},
    };
    return mutations;
}

struct CheckRun {
    // Stays outside the range of real exit codes until a run has ended normally.
    int status = -1;
    std::string out, errors;
};

// Binary mode keeps the bytes as they are, so an edited file differs from the bundled one only
// where the edit was made. A file that can't be opened reads as empty text.
std::string ReadWhole(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Runs the real program through the shell and collects both outputs by way of files. These lie in
// a temp folder of their own, outside the content, so the check never sees them among the files it
// reads.
CheckRun RunContentCheck(const fs::path& content) {
    fs::path folder = TestEngine::MakeTempFolder("recess-check-run");
    // RECESS_BINARY has to be a string literal macro, as it is joined to the literals beside it.
    // The single quotes keep paths with spaces in one piece, such as "Levels/Chapter 1".
    std::string command = "'" RECESS_BINARY "' --check-content --content '" + content.string() + "' >'" +
                          (folder / "out.txt").string() + "' 2>'" + (folder / "err.txt").string() + "'";
    int code = std::system(command.c_str());
    CheckRun finished;
    // std::system gives a wait status, not an exit code, so the code has to be unpacked. With no
    // normal exit the result is -1, which matches neither the 0 nor the 1 the tests expect.
    finished.status = WIFEXITED(code) ? WEXITSTATUS(code) : -1;
    finished.out = ReadWhole(folder / "out.txt");
    finished.errors = ReadWhole(folder / "err.txt");
    // Both files must have been read by now, since they go with the folder.
    fs::remove_all(folder);
    return finished;
}

// A copy of the bundled content with the mutation's edits made; an edit that matches nothing fails.
fs::path MutatedContent(const ContentMutation& mutation) {
    // The copy sits one level inside the temp folder, so a caller has to remove the parent path to
    // clean up fully.
    fs::path content = TestEngine::MakeTempFolder("recess-mutated") / "content";
    fs::copy(TestEngine::BundledContent(), content, fs::copy_options::recursive);
    for (const ContentEdit& edit : mutation.edits) {
        std::string text = ReadWhole(content / edit.file);
        // This case needs its own branch: a search for empty text matches at position 0, and the
        // replacement would be put in front of the old content instead of taking its place.
        if (edit.find.empty()) {
            text = edit.replace;
        } else {
            size_t at = text.find(edit.find);
            // An EXPECT and not an ASSERT, since ASSERT returns without a value and can't be used
            // in a function that returns one. The check on the next line is therefore still
            // needed: replacing at npos would throw.
            EXPECT_NE(at, std::string::npos) << edit.file << " has no " << edit.find;
            if (at != std::string::npos) text.replace(at, edit.find.size(), edit.replace);
        }
        // The unnamed stream is closed at the end of this statement, so the text is on disk before
        // the next edit or the check reads it.
        std::ofstream(content / edit.file, std::ios::binary | std::ios::trunc) << text;
    }
    return content;
}

// The baseline for the slips below: as the untouched content passes with nothing on the error
// output, an error there comes from the edit.
TEST(ContentCheckScenario, TheBundledContentPasses) {
    CheckRun run = RunContentCheck(TestEngine::BundledContent());
    EXPECT_EQ(run.status, 0) << run.errors;
    EXPECT_EQ(run.out, "content check passed\n");
    EXPECT_EQ(run.errors, "");
}

// One test a slip: each is a whole check of a copied content folder, and they run side by side.
class ContentSlip : public ::testing::TestWithParam<size_t> {};

TEST_P(ContentSlip, FailsTheCheckNamingItsPlace) {
    const ContentMutation& mutation = ContentMutations()[GetParam()];
    // The test's parameter is only an index, so the trace adds the mutation's name to a failure.
    SCOPED_TRACE(mutation.name);
    fs::path content = MutatedContent(mutation);
    CheckRun run = RunContentCheck(content);
    // Exactly 1, the code of a check that ran to its end and found problems; a crash would give
    // another.
    EXPECT_EQ(run.status, 1) << run.errors;
    // Each line is searched with its line break, so text added at its end fails the test. Further
    // error lines beside the expected ones are allowed.
    for (const std::string& line : mutation.expected)
        EXPECT_NE(run.errors.find("error: " + line + "\n"), std::string::npos) << run.errors;
    EXPECT_NE(run.errors.find("content check failed"), std::string::npos) << run.errors;
    fs::remove_all(content.parent_path());
}

// The end of the range is exclusive, and it follows the size of the table, so a new mutation gets
// its test without a change here.
INSTANTIATE_TEST_SUITE_P(ContentCheckScenario, ContentSlip, ::testing::Range<size_t>(0, ContentMutations().size()));

}  // namespace

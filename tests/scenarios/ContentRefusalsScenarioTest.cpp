// One slip in a copy of the bundled content: `recess --check-content` refuses it with a line that
// names the file and the place.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "support/TestEngine.h"

namespace fs = std::filesystem;

namespace {

// One replacement in one file and the error it causes. Unlike the mutations of the content check
// scenario, a slip must lead to exactly one problem.
struct Slip {
    // Becomes the last part of the test's name, so it may hold only letters and digits and must be
    // unique in the table.
    const char* name;
    const char* file;  // relative to the content folder
    const char* from;  // replaced once
    // May be empty, which just removes the text, as for the grade without a picture.
    const char* to;
    const char* expected;  // the error line, after "error: "
};

// Used by two of the slips; it has to be defined above the table, whose initialiser reads it.
const char* Checking = "resources/Levels/Chapter 1/ClassRoom/Level4.json";

// The expected text is looked up as a part of the output, so an entry may leave out the start of
// the line: the answers with a space begin at "assignmentQuestions[...]" without naming the file.
const Slip Slips[] = {
    {"GradeWithoutPicture", "assets/Performance.json", R"("text": "Good", )", "",
     "assets/Performance.json: Sprite 'Dance/Good': neither a file nor a text; it draws nothing"},
    {"TrailingSpaceInAnAnswer", Checking, R"("green", "green"])", R"("green", "green "])",
     "assignmentQuestions[4].assignmentAnswer: 'green ' has a space at an end"},
    {"LeadingSpaceInANote", Checking, R"("Jupiter", "jupiter"])", R"(" Jupiter", "jupiter"])",
     "assignmentQuestions[1].notesAnswer: ' Jupiter' has a space at an end"},
    // The caption comes from the cut-scene's template; the level switches it on.
    {"CaptionLeftOn", "resources/Levels/Chapter 3/SchoolExterior/Level9.json", "\"name\": \"CapsInTheAir\",",
     "\"name\": \"CapsInTheAir\", \"overrides\": {\"Caption\": {\"active\": true}},",
     "resources/Levels/Chapter 3/SchoolExterior/Level9.json: node /CapsInTheAir/Caption: a caption the cut-scene "
     "'Chapter3Graduation' shows is authored active, so it stays on after the cut-scene; author it inactive"},
    {"SpaceInAChoice", "resources/Levels/Chapter 1/ClassRoom/Level3.json", R"("B K A T", "A"])", R"("B K A T", "A "])",
     "assignmentQuestions[0].correctAnswer: 'A ' has a space at an end"},
    // a controller only swapped in at run time, on a body whose model has no clip for it
    {"SwappedControllerWithoutClip", "templates/Chapter3/HallMonitor.json", R"("moveSpeed": 1.8, )",
     R"("moveSpeed": 1.8, "template": "Players/Body0", "runtimeAnimator": "DanceCursor", )",
     "templates/Chapter3/HallMonitor.json: node HallMonitor: FollowAI runtimeAnimator (on template \"Players/Body0\"): "
     "animator controller \"DanceCursor\" does not fit models/Student0.glb: no clip for state \"Sweep\""},
};

class ContentRefusals : public ::testing::TestWithParam<Slip> {};

TEST_P(ContentRefusals, TheCheckRefusesTheSlipNamingWhereItIs) {
    const Slip& slip = GetParam();
    fs::path folder = TestEngine::MakeTempFolder("recess-slip");
    fs::path content = folder / "content";
    fs::copy(TestEngine::BundledContent(), content, fs::copy_options::recursive);
    std::string text;
    {
        // The inner block closes this stream before the same file is written again below.
        std::ifstream in(content / slip.file);
        std::stringstream read;
        read << in.rdbuf();
        text = read.str();
    }
    size_t at = text.find(slip.from);
    // Stops the test if the bundled content was reworded and the slip no longer applies; going on
    // would make the replace throw at npos.
    ASSERT_NE(at, std::string::npos) << slip.from;
    text.replace(at, std::string(slip.from).size(), slip.to);
    // Written and closed within this statement, before the check starts to read.
    std::ofstream(content / slip.file, std::ios::trunc) << text;

    fs::path errors = folder / "stderr.txt";
    // Only the error output is kept, as the problems are reported there.
    std::string command = "'" RECESS_BINARY "' --check-content --content '" + content.string() + "' >/dev/null 2>'" +
                          errors.string() + "'";
    int status = std::system(command.c_str());
    std::ifstream in(errors);
    std::stringstream read;
    read << in.rdbuf();
    // The errors are already in memory, so the folder can go before the expectations, and a
    // failing one leaves nothing behind.
    fs::remove_all(folder);
    // This is the raw wait status, so it only tells success from the rest. The summary line
    // expected below proves that the check got to its end.
    EXPECT_NE(status, 0);
    EXPECT_NE(read.str().find(slip.expected), std::string::npos) << read.str();
    // The count of one shows that the slip sets off no further errors elsewhere in the content.
    EXPECT_NE(read.str().find("content check failed: 1 problem(s)"), std::string::npos) << read.str();
}

// Names the tests after the slips, such as "TrailingSpaceInAnAnswer", instead of numbering them.
INSTANTIATE_TEST_SUITE_P(Slips, ContentRefusals, ::testing::ValuesIn(Slips),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace

// Content files with bytes that used to stop the game: the content check and the game report the
// file and go on, and nothing aborts.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "support/HeadlessRun.h"
#include "support/TestEngine.h"

namespace fs = std::filesystem;

namespace {

// One file with bad bytes and the report it must cause. The file is written whole, so nothing of
// an earlier one at that path remains.
struct DamagedFile {
    const char* name;
    const char* file;  // relative to the content folder
    // A std::string, since one entry is put together with Nested when the table is built.
    std::string bytes;
    const char* expected;  // part of the error line, after the file's name
};

// Valid JSON arrays inside each other: Nested(2) is "[[]]". The table uses 300, beyond the limit
// of 256 that the error names.
std::string Nested(int depth) { return std::string(depth, '[') + std::string(depth, ']'); }

// Each entry is tried alone in its own copy, which is why several can share a path. A template
// goes by its file name, so "Broken" inside templates/Broken.json refers to itself. The byte 0xff
// can't occur in valid UTF-8.
const std::vector<DamagedFile>& DamagedFiles() {
    static const std::vector<DamagedFile> files = {
        {"number too large for a double", "resources/Levels/Broken.json",
         R"({"name": "Level", "position": [0, 1e999, 0]})", "number overflow"},
        {"nesting deeper than 256", "resources/Levels/Broken.json", "{\"name\": \"Deep\", \"children\": " + Nested(300) + "}",
         "nested deeper than 256 levels"},
        {"bytes that are not UTF-8", "templates/Broken.json", "{\"name\": \"caf\xff\"}", "not valid JSON"},
        {"a name that is not a string", "templates/Broken.json", R"({"name": {"first": 1}, "children": [{"name": 5}]})",
         "\"name\" must be a string"},
        {"a template inside itself", "templates/Broken.json",
         R"({"name": "Loop", "children": [{"template": "Broken"}, {"template": "Broken"}]})",
         "template 'Broken' contains an instance of itself"},
        {"a settings file with an overflowing number", "settings/extra.json", R"({"limit": -1e400})", "number overflow"},
        {"an asset without a string id", "assets/Broken.json", R"({"assets": [{"id": 5, "type": []}]})",
         "an asset needs an \"id\" and a \"type\""},
    };
    return files;
}

struct Finished {
    int status = -1;
    // True if the program was killed or aborted instead of ending by itself.
    bool signalled = false;
    std::string errors;
};

// Input comes from /dev/null, so a game that reads commands meets the end of its input at once and
// the test can't hang waiting for it.
Finished RunRecess(const std::string& arguments) {
    fs::path errors = TestEngine::MakeTempFolder("recess-damaged-err") / "stderr.txt";
    std::string command = "'" RECESS_BINARY "' " + arguments + " </dev/null >/dev/null 2>'" + errors.string() + "'";
    Finished finished;
    int code = std::system(command.c_str());
    // The shell reports a program killed by a signal as 128 plus the signal's number, so an abort,
    // signal 6, arrives as exit code 134. Looking only at WIFEXITED would miss it, as the shell
    // itself ended normally.
    finished.signalled = !WIFEXITED(code) || WEXITSTATUS(code) > 128;
    finished.status = WIFEXITED(code) ? WEXITSTATUS(code) : -1;
    std::ifstream in(errors);
    std::stringstream text;
    text << in.rdbuf();
    finished.errors = text.str();
    fs::remove_all(errors.parent_path());
    return finished;
}

fs::path DamagedCopy(const DamagedFile& damaged) {
    fs::path content = TestEngine::MakeTempFolder("recess-damaged") / "content";
    fs::copy(TestEngine::BundledContent(), content, fs::copy_options::recursive);
    // The damaged file may belong in a folder that the bundled content doesn't have, and opening a
    // file there would fail.
    fs::create_directories((content / damaged.file).parent_path());
    // Binary mode, so that the bytes reach the file unchanged.
    std::ofstream(content / damaged.file, std::ios::binary | std::ios::trunc) << damaged.bytes;
    return content;
}

void ExpectReportedNotAborted(const Finished& run, const DamagedFile& damaged) {
    EXPECT_FALSE(run.signalled) << run.errors;
    // These three texts come from an uncaught exception and from the sanitizers. A sanitizer may
    // report a problem and let the program go on, so the exit code alone would not show it.
    EXPECT_EQ(run.errors.find("terminate called"), std::string::npos) << run.errors;
    EXPECT_EQ(run.errors.find("runtime error"), std::string::npos) << run.errors;
    EXPECT_EQ(run.errors.find("AddressSanitizer"), std::string::npos) << run.errors;
    size_t line = run.errors.find(std::string("error: ") + damaged.file);
    // An ASSERT here leaves only this helper; the calling loop goes on and still removes its
    // folder.
    ASSERT_NE(line, std::string::npos) << "no error line names " << damaged.file << ":\n" << run.errors;
    // Cut down to the one line that names the file, so the expected words can't be found in an
    // error about something else. If the line has no break at its end, substr stops at the end of
    // the text.
    std::string rest = run.errors.substr(line, run.errors.find('\n', line) - line);
    EXPECT_NE(rest.find(damaged.expected), std::string::npos) << rest;
}

TEST(DamagedContentScenarioTest, ContentCheckNamesTheFileAndFinishes) {
    for (const DamagedFile& damaged : DamagedFiles()) {
        SCOPED_TRACE(damaged.name);
        fs::path content = DamagedCopy(damaged);
        Finished run = RunRecess("--check-content --content '" + content.string() + "'");
        // A finished check with problems ends with 1; an abort would show as 134.
        EXPECT_EQ(run.status, 1) << run.errors;
        ExpectReportedNotAborted(run, damaged);
        fs::remove_all(content.parent_path());
    }
}

// Settings and data assets are read as the game starts: it reports them and reaches the menu.
TEST(DamagedContentScenarioTest, GameStartsPastDamagedSettingsAndAssets) {
    for (const DamagedFile& damaged : DamagedFiles()) {
        std::string file = damaged.file;
        // Leaves the one settings file and the one asset file of the table; the damaged levels and
        // templates are covered by the content check above.
        if (!file.starts_with("settings/") && !file.starts_with("assets/")) continue;
        SCOPED_TRACE(damaged.name);
        fs::path content = DamagedCopy(damaged);
        HeadlessRun run = HeadlessRun::Script("wait 4\nmark menu\ndump\n", "--content '" + content.string() + "' --ads none");
        // Unlike the content check, the game treats the damage as something to report and still
        // ends with 0.
        EXPECT_EQ(run.status, 0) << run.errors;
        // The flag is passed as false because the expected status of 0 above already rules out a
        // killed game.
        ExpectReportedNotAborted({run.status, false, run.errors}, damaged);
        // Shows that the start went on past the damaged file up to the menu.
        EXPECT_EQ(run.At("menu")["scene"], "MainMenu");
        fs::remove_all(content.parent_path());
    }
}

}  // namespace

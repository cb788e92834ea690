/*
 * Runs the game binary as a separate headless process and turns what it leaves behind into
 * something tests can query. A script is copied into a fresh data folder and played; the exit
 * status, both output streams and the JSON dumps are then collected. The result owns that folder
 * and deletes it when destroyed, so DataLines has to be called while the run is still alive.
 */
#include "support/HeadlessRun.h"

#include <array>
#include <cstdio>
#include <fstream>
#include <sys/wait.h>
#include <sstream>

#include <gtest/gtest.h>

#include "support/TestEngine.h"

namespace fs = std::filesystem;

namespace {
std::string ReadAll(const fs::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}
}  // namespace

// The source's path is explicitly emptied, since its destructor would otherwise delete the folder
// that now belongs to the new object.
HeadlessRun::HeadlessRun(HeadlessRun&& other) noexcept
    : status(other.status),
      output(std::move(other.output)),
      errors(std::move(other.errors)),
      dumps(std::move(other.dumps)),
      data(std::exchange(other.data, {})) {}

HeadlessRun::~HeadlessRun() {
    // With an error code the removal reports failure without throwing, which a destructor must not
    // do.
    std::error_code ec;
    if (!data.empty()) fs::remove_all(data, ec);
}

HeadlessRun HeadlessRun::Script(const std::string& script, const std::string& options) {
    fs::path folder = TestEngine::MakeTempFolder("recess-script");
    fs::path file = folder / "commands.script";
    // The temporary stream closes at the end of the statement, so the text is on disk before it is
    // read back.
    std::ofstream(file) << script;
    HeadlessRun run = ScriptFile(file, options);
    // The script's folder can go already, because ScriptFile has copied the text into the run's
    // own folder.
    fs::remove_all(folder);
    return run;
}

HeadlessRun HeadlessRun::ScriptFile(const fs::path& script, const std::string& options, const std::string& before) {
    HeadlessRun run;
    run.data = TestEngine::MakeTempFolder("recess-run");
    fs::path input = run.data / "input.script";
    std::ofstream(input) << before << ReadAll(script);
    fs::path errors = run.data / "stderr.txt";
    // Paths are quoted, but options are not, so that the shell splits "--ads none --seed 3" into
    // separate arguments. Errors go to a file to keep them out of the piped output that is
    // searched for dumps.
    std::string command = "'" RECESS_BINARY "' --headless --data '" + run.data.string() + "' " + options +
                          " --script '" + input.string() + "' 2>'" + errors.string() + "'";
    if (FILE* pipe = popen(command.c_str(), "r")) {
        std::array<char, 4096> buffer;
        while (size_t read = fread(buffer.data(), 1, buffer.size(), pipe)) run.output.append(buffer.data(), read);
        int code = pclose(pipe);
        // pclose returns a wait status, not the exit code. A normal exit with 3 becomes 3, while a
        // process ended by a signal becomes -1.
        run.status = WIFEXITED(code) ? WEXITSTATUS(code) : -1;
    }
    run.errors = ReadAll(errors);
    std::istringstream lines(run.output);
    for (std::string line; std::getline(lines, line);) {
        if (line.empty() || line.front() != '{') continue;
        // Parsing without exceptions marks bad text as discarded, so a line that merely starts
        // with a brace is skipped.
        auto dump = nlohmann::json::parse(line, nullptr, false);
        if (!dump.is_discarded()) run.dumps.push_back(std::move(dump));
    }
    return run;
}

// Takes the seed from the script's first "# seed " line, or 1 if there is none. The prefix is
// seven characters long, so "# seed 42" yields "42".
HeadlessRun HeadlessRun::Walkthrough(const std::string& name, const std::string& options) {
    fs::path script = ScenarioScript(name);
    std::string seed = "1";
    std::istringstream lines(ReadAll(script));
    for (std::string line; std::getline(lines, line);) {
        if (line.starts_with("# seed ")) {
            seed = line.substr(7);
            break;
        }
    }
    return ScriptFile(script, "--seed " + seed + " " + options);
}

// Finds the single dump carrying the mark. None or several count as a test failure and give a
// shared null value. Otherwise the reference points into this run and must not outlive it.
const nlohmann::json& HeadlessRun::At(const std::string& mark) const {
    static const nlohmann::json missing;
    const nlohmann::json* found = nullptr;
    for (const nlohmann::json& dump : dumps) {
        if (!dump.contains("mark") || dump["mark"] != mark) continue;
        if (found) {
            ADD_FAILURE() << "the mark '" << mark << "' names more than one dump";
            return missing;
        }
        found = &dump;
    }
    if (!found) {
        ADD_FAILURE() << "no dump after the mark '" << mark << "'; the run printed:\n" << output << errors;
        return missing;
    }
    return *found;
}

// A file that was never written reads as no lines, the same as an empty one.
std::vector<std::string> HeadlessRun::DataLines(const std::string& relative) const {
    std::vector<std::string> lines;
    std::ifstream in(data / relative);
    for (std::string line; std::getline(in, line);) {
        if (!line.empty()) lines.push_back(line);
    }
    return lines;
}

fs::path ScenarioScript(const std::string& name) { return fs::path(RECESS_TEST_FIXTURES).parent_path() / "scenarios" / name; }

int Count(const std::string& text, const std::string& part) {
    int count = 0;
    // The search moves on by one character, so overlapping matches count: "aa" occurs twice in
    // "aaa".
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
    return count;
}

// Counts lines and not occurrences, so a line holding the text twice adds one.
int CountLines(const std::vector<std::string>& lines, const std::string& part) {
    int count = 0;
    for (const std::string& line : lines) count += line.find(part) != std::string::npos;
    return count;
}

std::vector<std::string> LevelTasks(const std::string& resource) {
    fs::path file = fs::path(RECESS_TEST_CONTENT) / "resources" / (resource + ".json");
    // The last two arguments turn exceptions off and allow comments in the level file.
    auto level = nlohmann::json::parse(ReadAll(file), nullptr, false, true);
    std::vector<std::string> tasks;
    if (level.is_discarded()) {
        ADD_FAILURE() << "cannot read " << file;
        return tasks;
    }
    for (const auto& component : level.value("components", nlohmann::json::array())) {
        if (component.value("type", "") == "LevelBasedParams")
            for (const auto& task : component.value("tasks", nlohmann::json::array())) tasks.push_back(task.get<std::string>());
    }
    // A level written as one template instance (Chapter2/Level) passes its tasks as a parameter.
    if (level.contains("template") && level.value("with", nlohmann::json::object()).contains("tasks")) {
        for (const auto& task : level["with"]["tasks"]) tasks.push_back(task.get<std::string>());
    }
    // An empty result is reported here, so that a test looping over the tasks cannot pass by doing
    // nothing.
    if (tasks.empty()) ADD_FAILURE() << file << " names no tasks";
    return tasks;
}

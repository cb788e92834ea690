#pragma once
// Runs the real game binary headless on a script and collects what it printed: the exit status,
// every dump line parsed as JSON, and the data folder (kept until the run object goes).
#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

struct HeadlessRun {
    int status = -1;
    std::string output;                 // standard output
    std::string errors;                 // standard error
    std::vector<nlohmann::json> dumps;  // each line of standard output that is JSON
    std::filesystem::path data;

    // `script` is the text of the commands; `options` are added to the command line (e.g. "--ads none").
    static HeadlessRun Script(const std::string& script, const std::string& options = "");
    static HeadlessRun ScriptFile(const std::filesystem::path& script, const std::string& options = "",
                                  const std::string& before = "");
    // The dump printed after the script's `mark NAME`. A missing or repeated mark fails the test
    // (and gives null, which throws when indexed), so a script that stops early cannot pass for one that got there.
    const nlohmann::json& At(const std::string& mark) const;
    // A walkthrough, tests/scenarios/<name>, with the seed its "# seed N" line names (else 1), as
    // scripts/walkthroughs plays it.
    static HeadlessRun Walkthrough(const std::string& name, const std::string& options = "");
    // The lines of a file in the data folder (the analytics sinks).
    std::vector<std::string> DataLines(const std::string& relative) const;

    HeadlessRun() = default;
    HeadlessRun(HeadlessRun&& other) noexcept;
    ~HeadlessRun();
};

std::filesystem::path ScenarioScript(const std::string& name);  // tests/scenarios/<name>
// The task lines of a level resource ("Levels/Chapter 2/ClassRoom/Level4"), read from the content.
std::vector<std::string> LevelTasks(const std::string& resource);

// How often `part` stands in `text`, and how many of `lines` hold it.
int Count(const std::string& text, const std::string& part);
int CountLines(const std::vector<std::string>& lines, const std::string& part);

/*
 * Checks authored dance contests and ball matches straight from the JSON, without building any
 * nodes. For each file under three content folders it finds the root nodes, counts the calls that
 * add dancers at run time, then walks the node tree and tests each component by its type. Problems
 * go through one reporting function that logs and counts them, and the count is returned.
 */
#include "minigames/SportsContentCheck.h"

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/content/JsonReader.h"
#include "platform/content/ContentLibrary.h"
#include "platform/engine/Engine.h"

namespace {
using nlohmann::json;

// Calls `visit` with each component and the path of its node, through the children.
void EachComponent(const json& node, const std::string& path,
                   const std::function<void(const json&, const std::string&)>& visit) {
    if (!node.is_object()) return;
    // A node without its own name is shown by its template's name, and failing that as "?", so the
    // path in an error still has a part for each level.
    std::string name = JsonReader::Text(node, "name", JsonReader::Text(node, "template", "?"));
    std::string here = path + "/" + name;
    if (auto components = node.find("components"); components != node.end() && components->is_array()) {
        for (const json& component : *components) visit(component, here);
    }
    if (auto children = node.find("children"); children != node.end() && children->is_array()) {
        // The path is passed down by value of the level above, so siblings do not see each other's
        // names.
        for (const json& child : *children) EachComponent(child, here, visit);
    }
}

// Authored calls to `op` anywhere in the value: {"op": ...} objects and one-line calls
// ("self:Dancer SpawnObject.SetDanceAnimator").
int CountCalls(const json& value, const std::string& op) {
    int count = 0;
    if (value.is_string()) {
        const std::string& text = value.get_ref<const std::string&>();
        std::string verb = "." + op;
        // In "self:Dancer SpawnObject.SetDanceAnimator" the dot follows a letter and the name ends
        // the text, so it counts once. A longer name such as ".SetDanceAnimatorNow" fails the end
        // test, and a dot after a space fails the first one. The search resumes one character on,
        // so several calls in one text are all counted.
        for (size_t at = text.find(verb); at != std::string::npos; at = text.find(verb, at + 1)) {
            size_t end = at + verb.size();
            if (at > 0 && text[at - 1] != ' ' && (end == text.size() || text[end] == ' ')) ++count;
        }
    } else if (value.is_object()) {
        // The object's own "op" is counted here. Visiting its items does not count it twice,
        // because a bare name has no dot before it.
        if (JsonReader::Text(value, "op") == op) ++count;
        for (const auto& [key, item] : value.items()) count += CountCalls(item, op);
    } else if (value.is_array()) {
        for (const json& item : value) count += CountCalls(item, op);
    }
    return count;
}

// A missing field and one that is not an array both count as empty, so the caller reports them as
// too few.
size_t ListSize(const json& component, const char* field) {
    auto it = component.find(field);
    return it != component.end() && it->is_array() ? it->size() : 0;
}
}  // namespace

int CheckSportsContent(Engine& engine) {
    ContentLibrary& content = engine.Content();
    int problems = 0;
    auto report = [&](const std::string& line) {
        engine.GetLog().Error(line);
        ++problems;
    };
    for (const char* folder : {"scenes", "templates", "resources"}) {
        std::filesystem::path root = content.Root() / folder;
        // With an error code, a folder that does not exist gives false instead of throwing, and is
        // skipped.
        std::error_code error;
        if (!std::filesystem::is_directory(root, error)) continue;
        std::vector<std::filesystem::path> files;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(root, error)) {
            if (entry.is_regular_file() && entry.path().extension() == ".json") files.push_back(entry.path());
        }
        // Directory order is not specified, so sorting keeps the error lines in the same order
        // from run to run.
        std::sort(files.begin(), files.end());
        for (const auto& file : files) {
            std::string relative = std::filesystem::relative(file, content.Root()).generic_string();
            const json* data = content.ReadFile(relative);
            if (!data) continue;
            std::vector<const json*> roots;
            // A file may hold a list of nodes or be a single node itself. Pointers are kept to
            // avoid copying the trees, so they depend on the loaded data staying in place during
            // the loop.
            if (data->contains("nodes") && (*data)["nodes"].is_array()) {
                for (const json& node : (*data)["nodes"]) roots.push_back(&node);
            } else {
                roots.push_back(data);
            }
            // Dancers added at run time: spawners whose onSpawn adds their actor, and direct calls.
            int spawnedDancers = CountCalls(*data, "SetDanceAnimator") + CountCalls(*data, "SetParticipant");
            // The call count covers the whole file, because a spawner may sit anywhere in it, not
            // just beneath the contest.
            for (const json* node : roots) {
                EachComponent(*node, "", [&](const json& component, const std::string& path) {
                    std::string type = JsonReader::Text(component, "type");
                    std::string where = relative + ": " + path + ": " + type;
                    if (type == "DanceCompetition") {
                        size_t goals = ListSize(component, "danceGoals");
                        if (goals < 3) {
                            report(where + ": has " + std::to_string(goals) +
                                   " danceGoals, needs 3 (\"Goal\", \"Good\", \"Poor\")");
                        }
                        // One authored participant and one spawner call make 2, which is enough;
                        // either alone is reported.
                        size_t dancers = ListSize(component, "participants") + static_cast<size_t>(spawnedDancers);
                        if (dancers < 2) {
                            report(where + ": has " + std::to_string(dancers) + " participants, needs at least 2");
                        }
                    } else if (type == "SportsMatch") {
                        auto throws = component.find("remainingThrowsCounter");
                        // An absent counter is not reported, only a number below 1.
                        if (throws != component.end() && throws->is_number() && throws->get<double>() < 1) {
                            report(where + ": remainingThrowsCounter is " + throws->dump() + ", needs at least 1");
                        }
                        if (JsonReader::Text(component, "ball").empty()) report(where + ": has no ball template");
                    }
                });
            }
        }
    }
    return problems;
}

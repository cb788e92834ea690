/*
 * Walks the JSON of the level files without building any scene. For each level, Run first looks
 * for a mini-game screen with FindScreen and, if there is one, searches the whole tree with
 * SetsFlag for something that sets the flag; a screen without it is logged and counted. Both
 * searches follow template references into other files and share a depth limit.
 */
#include "minigames/CustomTaskCheck.h"

#include <filesystem>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/content/AuthoredValue.h"
#include "platform/content/ContentLibrary.h"
#include "platform/engine/Engine.h"
#include "platform/base/Log.h"
#include "platform/reflect/NamedCall.h"

namespace fs = std::filesystem;

namespace {
// These are compared with a component's authored "type", so a new mini-game screen must be added
// here to be checked.
constexpr const char* ScreenTypes[] = {"Quiz", "Assignment", "CheckAssignment", "DanceCompetition",
                                       "KarateMatch", "SportsMatch", "PhotoCapturing"};

// Only a JSON boolean true counts; a missing key, a number or the text "true" gives false without
// throwing.
bool IsTrue(const nlohmann::json& value, const char* key) {
    auto found = value.find(key);
    return found != value.end() && found->is_boolean() && found->get<bool>();
}

bool IsScreenType(const nlohmann::json& type) {
    for (const char* name : ScreenTypes)
        if (type == name) return true;
    return false;
}

const nlohmann::json* CustomTaskTemplate(Engine& engine, const nlohmann::json& node) {
    // Gives null when the node names no template, so callers test the result before following it.
    auto path = node.find("template");
    if (path == node.end() || !path->is_string()) return nullptr;
    return engine.Content().ReadFile("templates/" + path->get<std::string>() + ".json");
}
}  // namespace

bool CustomTaskCheck::SetsFlag(const AuthoredValue& authored, int depth) {
    const nlohmann::json& value = authored.json;
    // Depth grows by one per template followed, not per nested value, so templates that refer to
    // each other end the search while deep node trees are still read in full.
    if (depth > 8) return false;
    // A call can be written as one line of text; it counts only if it parses and its argument is
    // exactly "true".
    if (value.is_string()) {
        std::string problem;
        std::optional<CallLine> call = ParseCallLine(value.get_ref<const std::string&>(), problem);
        return call && call->operation == "SetCustomTaskFlag" && call->argument == "true";
    }
    if (value.is_object()) {
        if (IsTrue(value, "isCustomTask")) return true;
        auto op = value.find("op");
        // The same call in object form, such as {"op": "SetCustomTaskFlag", "arg": true}.
        if (op != value.end() && *op == "SetCustomTaskFlag" && IsTrue(value, "arg")) return true;
        if (const nlohmann::json* source = CustomTaskTemplate(_engine, value); source && SetsFlag({*source}, depth + 1)) return true;
    }
    if (value.is_structured()) {
        // Iterating an object yields its values, so this visits both objects and arrays and finds
        // the flag at any nesting, whatever key it is under.
        for (const auto& item : value) {
            if (SetsFlag({item}, depth)) return true;
        }
    }
    return false;
}

// Searches the node's own components first, then its template, then its children, and stops at the
// first match, so a level gets at most one screen reported.
bool CustomTaskCheck::FindScreen(const AuthoredValue& authored, const std::string& here, int depth, Screen& found) {
    const nlohmann::json& node = authored.json;
    if (depth > 8 || !node.is_object()) return false;
    if (auto components = node.find("components"); components != node.end() && components->is_array()) {
        for (const auto& component : *components) {
            if (!component.is_object()) continue;
            auto type = component.find("type");
            if (type != component.end() && IsScreenType(*type)) {
                found = {type->get<std::string>(), here.empty() ? "/" : here};
                return true;
            }
        }
    }
    // A template's root is the instance's node.
    if (const nlohmann::json* source = CustomTaskTemplate(_engine, node); source && FindScreen({*source}, here, depth + 1, found)) return true;
    auto children = node.find("children");
    if (children == node.end() || !children->is_array()) return false;
    for (const auto& child : *children) {
        if (!child.is_object()) continue;
        const nlohmann::json* named = &child;
        // A child without its own name is listed under its template's name: below "/Game", an
        // instance of a template named "Board" becomes "/Game/Board". If neither has a text name,
        // that part of the path is empty.
        if (!child.contains("name")) named = CustomTaskTemplate(_engine, child);
        std::string name = named && named->is_object() && named->contains("name") && (*named)["name"].is_string()
                               ? (*named)["name"].get<std::string>()
                               : std::string();
        if (FindScreen({child}, here + "/" + name, depth, found)) return true;
    }
    return false;
}

int CustomTaskCheck::Run() {
    int problems = 0;
    for (const fs::path& file : _engine.Content().JsonFilesIn("resources")) {
        std::string path = fs::relative(file, "resources").generic_string();
        // A result of 0 means the path starts with "Levels/"; other resources are not checked.
        if (path.rfind("Levels/", 0) != 0) continue;
        const nlohmann::json* level = _engine.Content().ReadFile("resources/" + path);
        Screen screen;
        // The order matters: FindScreen fills screen for the message below, and the flag search is
        // needed only for levels that have one.
        if (!level || !FindScreen({*level}, "", 0, screen) || SetsFlag({*level}, 0)) continue;
        _engine.GetLog().Error("resources/" + path + ": node " + screen.node + ": " + screen.type +
                               " runs a mini-game screen, but the level never sets the custom-task flag "
                               "(LevelBasedParams SetCustomTaskFlag true)");
        ++problems;
    }
    return problems;
}

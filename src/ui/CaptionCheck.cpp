#include "ui/CaptionCheck.h"

#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/content/ContentLibrary.h"
#include "platform/engine/Engine.h"
#include "platform/base/Log.h"
#include "platform/timeline/TimelineAsset.h"

namespace fs = std::filesystem;
using nlohmann::json;

namespace {
bool IsActive(const json& node) { return !node.contains("active") || !node["active"].is_boolean() || node["active"].get<bool>(); }

const json* ChildNamed(const json& node, const std::string& name) {
    if (!node.contains("children") || !node["children"].is_array()) return nullptr;
    for (const json& child : node["children"]) {
        if (child.is_object() && child.value("name", "") == name) return &child;
    }
    return nullptr;
}

// The authored node at a slash path below `node`; null when a step is missing.
const json* NodeAt(const json& node, const std::string& path) {
    const json* at = &node;
    size_t start = 0;
    while (at && start <= path.size()) {
        size_t slash = path.find('/', start);
        std::string step = path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        if (!step.empty()) at = ChildNamed(*at, step);
        if (slash == std::string::npos) break;
        start = slash + 1;
    }
    return at;
}

bool HasText(const json& node) {
    if (node.contains("components") && node["components"].is_array()) {
        for (const json& component : node["components"]) {
            if (component.is_object() && component.value("type", "") == "TextLabel") return true;
        }
    }
    if (node.contains("children") && node["children"].is_array()) {
        for (const json& child : node["children"]) {
            if (child.is_object() && HasText(child)) return true;
        }
    }
    return false;
}

class CaptionChecker {
public:
    CaptionChecker(Engine& engine, const std::string& file) : _engine(engine), _file(file) {}

    // Paths are below the resource's root, as the other checks name nodes.
    void Walk(const json& node, const std::string& path, int depth) {
        if (!node.is_object() || depth > 64) return;
        std::string here = depth == 0 ? "" : path + "/" + node.value("name", "");
        if (node.contains("components") && node["components"].is_array()) {
            for (const json& component : node["components"]) {
                if (component.is_object() && component.value("type", "") == "CutscenePlayer") Check(node, component, here);
            }
        }
        if (node.contains("children") && node["children"].is_array()) {
            for (const json& child : node["children"]) Walk(child, here, depth + 1);
        }
    }

    int problems = 0;

private:
    void Check(const json& node, const json& player, const std::string& path) {
        std::string id = player.value("timeline", "");
        auto* timeline = _engine.Content().Asset<TimelineAsset>(id);
        if (!timeline) return;
        for (const TimelineTrack& track : timeline->tracks) {
            if (track.kind != TimelineTrackKind::Activation) continue;
            const json* shown = NodeAt(node, track.binding);
            if (!shown || shown == &node || !IsActive(*shown) || !HasText(*shown)) continue;
            _engine.GetLog().Error(_file + ": node " + path + "/" + track.binding + ": a caption the cut-scene '" + id +
                                   "' shows is authored active, so it stays on after the cut-scene; author it inactive");
            ++problems;
        }
    }

    Engine& _engine;
    std::string _file;
};
}  // namespace

int CheckCutsceneCaptions(Engine& engine) {
    ContentLibrary& content = engine.Content();
    int problems = 0;
    for (const fs::path& file : content.JsonFilesIn("resources")) {
        const json* root = content.ReadFile(file.generic_string());
        if (!root) continue;
        CaptionChecker checker(engine, file.generic_string());
        checker.Walk(*root, "", 0);
        problems += checker.problems;
    }
    return problems;
}

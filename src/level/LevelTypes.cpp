/*
 * Registers the level components and checks that the levels listed in the mission assets can be
 * set up. CheckLevelContent adds up three sources of problems: the level files themselves, the
 * mission list, and the closure of the locations. For the mission list it reads scene and template
 * JSON directly, searching for a gameplay manager without building any nodes.
 */
#include "level/LevelTypes.h"

#include <map>
#include <string>

#include <nlohmann/json.hpp>

#include "core/GameManager.h"
#include "core/MissionObjectives.h"
#include "level/GamePlayManager.h"
#include "level/LevelBasedParams.h"
#include "level/LevelTrapsCheck.h"
#include "level/LocationClosureCheck.h"
#include "platform/content/JsonReader.h"
#include "platform/content/ContentLibrary.h"
#include "platform/engine/Engine.h"
#include "platform/reflect/Registry.h"
#include "platform/scene/SceneManager.h"

// Scene files name components by these strings, and HoldsGameplayManager below compares against
// the same "GamePlayManager" text, so the two must stay equal.
void RegisterLevelTypes(Registry& registry) {
    registry.Component<LevelBasedParams>("LevelBasedParams");
    registry.Component<GamePlayManager>("GamePlayManager");
}

namespace {
// Whether an authored node, its template or its children carry a GamePlayManager.
bool HoldsGameplayManager(Engine& engine, const nlohmann::json& node, int depth) {
    // The depth grows with each template and each child level, and the limit ends the search when
    // a template leads back to itself. Depths 0 to 32 are searched; anything deeper counts as
    // holding no manager.
    if (!node.is_object() || depth > 32) return false;
    if (auto components = node.find("components"); components != node.end() && components->is_array()) {
        for (const nlohmann::json& component : *components) {
            if (component.is_object() && JsonReader::Text(component, "type") == "GamePlayManager") return true;
        }
    }
    if (auto path = node.find("template"); path != node.end() && path->is_string()) {
        // A node's template may carry the manager even when the node lists no such component
        // itself. A template that cannot be read is passed over and the children are still
        // searched.
        const nlohmann::json* source = engine.Content().ReadFile("templates/" + path->get<std::string>() + ".json");
        if (source && HoldsGameplayManager(engine, *source, depth + 1)) return true;
    }
    if (auto children = node.find("children"); children != node.end() && children->is_array()) {
        for (const nlohmann::json& child : *children) {
            if (HoldsGameplayManager(engine, child, depth + 1)) return true;
        }
    }
    return false;
}

// An unknown scene, unreadable content or a missing node list all count as having no manager,
// which the caller then reports.
bool HasGameplayManager(Engine& engine, const std::string& scene) {
    if (!engine.Content().HasScene(scene)) return false;
    const nlohmann::json* content = engine.Content().ReadFile("scenes/" + scene + ".json");
    if (!content || !content->contains("nodes") || !(*content)["nodes"].is_array()) return false;
    for (const nlohmann::json& node : (*content)["nodes"]) {
        if (HoldsGameplayManager(engine, node, 0)) return true;
    }
    return false;
}
}  // namespace

// A level that cannot be set up in its location returns to the menu when played, so it cannot be
// played; nor can a location a player can walk out of.
int CheckLevelContent(Engine& engine) {
    int problems = LevelTrapsCheck::CheckAll(engine);
    auto report = [&](const std::string& line) {
        engine.GetLog().Error(line);
        ++problems;
    };
    std::map<std::string, bool> playable;
    for (MissionObjectives* missions : engine.Content().AssetsOfType<MissionObjectives>()) {
        for (size_t m = 0; m < missions->modes.size(); ++m) {
            const auto& levels = missions->modes[m].levels;
            for (size_t l = 0; l < levels.size(); ++l) {
                const std::string& scene = levels[l].levelSceneName;
                // Scenes with a build index below 2 are skipped, so their entries are neither
                // searched for a manager nor checked for a resource.
                if (engine.Scenes().BuildIndexOf(scene) < 2) continue;
                // The brackets count from zero and the level name from one: m = 0 and l = 2 give
                // modes[0].levels[2] and "Level 3".
                const std::string place = "MissionObjectives '" + missions->Id() + "': modes[" + std::to_string(m) +
                                          "].levels[" + std::to_string(l) + "] (" + GameManager::ModeName(int(m)) +
                                          " Level " + std::to_string(l + 1) + ")";
                // Many levels can share a scene, so the search result is kept by scene name. The
                // false put in here is overwritten at once when the entry is new.
                auto [entry, added] = playable.try_emplace(scene, false);
                if (added) entry->second = HasGameplayManager(engine, scene);
                const std::string resource = GamePlayManager::LevelResourcePath(int(m), scene, int(l));
                // At most one problem is reported per level: the missing resource is mentioned
                // only if the scene has its manager. A scene without one is reported again for
                // each level that uses it.
                if (!entry->second) {
                    report(place + ": the scene " + scene + " has no gameplay manager");
                } else if (!engine.Content().ResourceExists(resource)) {
                    report(place + ": the level resource " + resource + " is missing");
                }
            }
        }
    }
    return problems + LocationClosureCheck::CheckAll(engine);
}

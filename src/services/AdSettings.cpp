/*
 * Walks the engine's settings JSON from its "ads" node along a key path and hands back copies of
 * the strings found there.
 */
#include "services/AdSettings.h"

#include <nlohmann/json.hpp>

#include "platform/content/ContentLibrary.h"
#include "platform/engine/Engine.h"

namespace {
// Null means that a key was missing or a step on the way was not an object. An empty path yields
// the "ads" node itself. The result points into the settings, so it must not outlive them.
const nlohmann::json* Find(Engine& engine, std::initializer_list<const char*> path) {
    const nlohmann::json* node = &engine.Content().Settings();
    auto ads = node->find("ads");
    if (ads == node->end()) return nullptr;
    node = &*ads;
    for (const char* key : path) {
        if (!node->is_object()) return nullptr;
        auto it = node->find(key);
        if (it == node->end()) return nullptr;
        node = &*it;
    }
    return node;
}
}  // namespace

std::string AdSettings::Text(Engine& engine, std::initializer_list<const char*> path) {
    const nlohmann::json* node = Find(engine, path);
    return node && node->is_string() ? node->get<std::string>() : std::string();
}

std::vector<std::string> AdSettings::List(Engine& engine, std::initializer_list<const char*> path) {
    std::vector<std::string> values;
    const nlohmann::json* node = Find(engine, path);
    if (!node || !node->is_array()) return values;
    for (const auto& item : *node) {
        // Entries that are not strings are skipped, so ["a", 5, "b"] gives two values.
        if (item.is_string()) values.push_back(item.get<std::string>());
    }
    return values;
}

void AdSettings::FillIfEmpty(Engine& engine, std::string& field, std::initializer_list<const char*> path) {
    if (field.empty()) field = Text(engine, path);
}

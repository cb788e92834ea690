#pragma once
// Reads the ad network accounts (unit ids, SDK keys, test devices) from the "ads" settings, so no
// identifier lives in code. A missing or mistyped key reads as empty.
#include <initializer_list>
#include <string>
#include <vector>

class Engine;

class AdSettings {
public:
    // AdSettings::Text(engine, {"hopscotch", "bannerId"}) reads settings["ads"]["hopscotch"]["bannerId"].
    static std::string Text(Engine& engine, std::initializer_list<const char*> path);
    static std::vector<std::string> List(Engine& engine, std::initializer_list<const char*> path);
    // Leaves a field set in the scene as it is; fills an empty one from the settings.
    static void FillIfEmpty(Engine& engine, std::string& field, std::initializer_list<const char*> path);
};

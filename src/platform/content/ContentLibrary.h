#pragma once
// Authored content: scenes, templates, level resources, data assets and settings, read from
// human-editable JSON files (comments allowed) under the content folder.
//
//   scenes/<Name>.json          {"nodes": [node, ...]}
//   templates/<Path>.json       node
//   resources/<Path>.json       node (loaded by path at run time, e.g. "Levels/Chapter 1/ClassRoom/Level2")
//   assets/**.json              {"assets": [{"id": ..., "type": ..., fields...}, ...]}
//   settings/*.json             configuration values by key
//
// A node: {"name", "tag", "layer", "active", "position", "rotation" (Euler degrees), "scale",
//          "components": [{"type": "Type", "enabled": bool, <field>: value, ...}], "children": [...]}
// A template instance: {"template": "Path", <node properties to override>,
//          "overrides": {"Child/Path": {"Type": {<field>: value}, "active": false}}, "children": [...]}
// A template with parameters declares them with their defaults, {"parameters": {"size": [1, 2, 1]}, ...},
// and uses them as whole values ("$size") or inside texts ("${name}/Talk"); an instance gives values
// with {"template": "Path", "with": {"size": [2, 2, 2]}}.
// Node paths: "level:A/B" from the file's root, "self:A/B" from the root of the template (or file)
// that wrote it, also when it is handed into a nested template's parameters ("/A/B", an older
// spelling, is the root of the template the referring node belongs to), "scene:/A/B" in the running
// scenes, anything else relative to the referring node.
//
// Anything unknown, missing or mistyped is logged as one error naming the file, the node and the
// field, and the rest loads; nothing throws.
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/content/DataAsset.h"
#include "platform/content/JsonReader.h"
#include "platform/scene/SceneLoader.h"

class CharacterModel;
class ContentBuilder;
class Runtime;
class SceneNode;
class Registry;
struct TypeInfo;

class ContentLibrary final : public SceneLoader {
public:
    ContentLibrary(Runtime& runtime, std::filesystem::path root);
    ~ContentLibrary();

    const std::filesystem::path& Root() const { return _root; }
    // Loads settings and every data asset; false when the content folder is unusable.
    bool LoadAll();

    DataAsset* FindAsset(std::string_view id) const;
    template <class T> T* Asset(std::string_view id) const { return dynamic_cast<T*>(FindAsset(id)); }
    template <class T> std::vector<T*> AssetsOfType() const;

    // Settings are merged from every file of settings/; a missing key reads as the fallback.
    const nlohmann::json& Settings() const { return _settings; }
    std::string Setting(const std::string& key, const std::string& fallback = "") const;
    // Before LoadAll: replaces the value of `key` in settings/<file>.json for this run. The value
    // keeps the setting's kind (text, number, true/false). LoadAll fails, with one error, when the
    // file or key does not exist or the value does not fit.
    void OverrideSetting(std::string file, std::string key, std::string value);

    bool HasScene(const std::string& name) const;
    // Builds the scene's nodes under `root`, inactive; returns the new top-level nodes.
    std::vector<SceneNode*> BuildScene(const std::string& name, SceneNode* root) override;

    // Templates and resources: built under `parent` and activated if the parent is active.
    SceneNode* Instantiate(const std::string& templatePath, SceneNode* parent);
    bool ResourceExists(const std::string& path) const;
    SceneNode* InstantiateResource(const std::string& path, SceneNode* parent);
    void ReleaseUnusedResources() override;

    // A model file under the content folder ("models/Student0.glb"), loaded on first use and kept for
    // the library's life, shared by everyone who asks; null, with one error line the first time,
    // when it is missing or does not load.
    const CharacterModel* Model(const std::string& path);
    // Reads a model file's bytes (`name` stands for the file in messages, one line per fault in
    // `problems`); the engine sets the animation system's reader.
    using ModelReader = std::function<std::shared_ptr<const CharacterModel>(
        const std::string& name, const std::vector<unsigned char>& bytes, std::vector<std::string>& problems)>;
    void SetModelReader(ModelReader reader) { _modelReader = std::move(reader); }

    // Loads every file (models/ too) and resolves every reference, without keeping anything; returns
    // the error count.
    int CheckAll();
    int ErrorCount() const { return _errors; }
    // A scene, template or resource file built under `holder` as the check builds it ("scene:" paths
    // unresolved, nothing activated), for checks that need the whole tree; the file's own problems are
    // not reported again (CheckAll reports them). False when the file cannot be read.
    bool BuildChecked(const std::string& file, SceneNode& holder);

    // Parsed file (cached); nullopt, with one error line, when missing or malformed.
    const nlohmann::json* ReadFile(const std::filesystem::path& relative);

    // The JSON files under a content folder (e.g. "resources"), sorted, relative to the root.
    std::vector<std::filesystem::path> JsonFilesIn(const char* folder) const;

private:
    friend class ContentBuilder;
    void LoadAssetFile(const std::filesystem::path& relative);
    void NoteDuplicateOverrides(nlohmann::json& file, const std::vector<JsonReader::Duplicate>& duplicates);
    void CheckModels();
    std::vector<SceneNode*> BuildSceneNodes(const nlohmann::json& scene, ContentBuilder& builder, SceneNode* root);
    SceneNode* BuildNode(const nlohmann::json& node, const std::string& file, SceneNode* parent, bool activate);

    Runtime& _runtime;
    std::filesystem::path _root;
    nlohmann::json _settings = nlohmann::json::object();
    std::map<std::string, std::unique_ptr<DataAsset>, std::less<>> _assets;
    std::map<std::string, std::string, std::less<>> _assetFiles;  // id -> the file that authors it
    std::map<std::string, nlohmann::json> _cache;
    std::map<std::string, std::shared_ptr<const CharacterModel>, std::less<>> _models;  // null: failed to load
    ModelReader _modelReader;
    struct SettingOverride {
        std::string file, key, value;
        bool applied = false;
    };
    std::vector<SettingOverride> _overrides;
    bool ApplyOverrides(const std::string& file, nlohmann::json& settings);
    int _errors = 0;
    SceneNode* _checkPlaceholder = nullptr;  // stands for "scene:" references while checking
};

template <class T>
std::vector<T*> ContentLibrary::AssetsOfType() const {
    std::vector<T*> found;
    for (auto& [id, asset] : _assets) {
        if (auto* typed = dynamic_cast<T*>(asset.get())) found.push_back(typed);
    }
    return found;
}

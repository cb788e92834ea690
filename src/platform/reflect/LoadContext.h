#pragma once
// What a field reader needs while content loads: where it is (for messages), how to report a
// problem, and how to resolve references once the whole file has been built.
#include <functional>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

class CharacterModel;
class SceneNode;
class DataAsset;
class Registry;
struct TypeInfo;

class LoadContext {
public:
    virtual ~LoadContext() = default;

    // "file: node /A/B: field name" — the place a message names.
    virtual std::string Where() const = 0;
    // Logged as one error line "<where>: <message>"; loading goes on with a safe value.
    virtual void Report(const std::string& where, std::string_view message) = 0;
    void Error(std::string_view message) { Report(Where(), message); }
    // Runs once every node of the file exists (references to nodes, components and assets).
    virtual void Defer(std::function<void()> resolve) = 0;
    // The node whose fields are being read (relative paths start there).
    virtual SceneNode* CurrentNode() const = 0;
    // "/A/B" from the file's root, "scene:/A/B" in the running scenes, otherwise relative to `from`
    // ("Child/Grandchild", "../Sibling", "." for `from` itself).
    virtual SceneNode* ResolveNode(std::string_view path, SceneNode* from) = 0;
    // True for references into the running scenes while content is only being checked.
    virtual bool Unverifiable(std::string_view path) const = 0;
    virtual DataAsset* FindAsset(std::string_view id) = 0;
    // Every loaded data asset, in id order (for checks that look through all of one kind).
    virtual std::vector<DataAsset*> AllAssets() { return {}; }
    // A content model file ("models/Student0.glb"); null when it does not load.
    virtual const CharacterModel* FindModel(const std::string& /*path*/) { return nullptr; }
    virtual const TypeInfo* FindType(std::string_view name) const = 0;
    virtual const TypeInfo* FindType(std::type_index type) const = 0;
    virtual const Registry& Types() const = 0;
    // True while content is only being checked: checks of what is resolved then run (DeferCheck).
    virtual bool Checking() const = 0;
    // Runs once every reference of the file is resolved, when content is being checked.
    virtual void DeferCheck(std::function<void()> check) = 0;
    // True when a file of that path (relative to the content folder) is there.
    virtual bool ContentFileExists(std::string_view relative) const = 0;

    // Field path inside the current component, for messages ("modes[2].levels[0].levelSceneName").
    std::string field;
};

/*
 * Turns the JSON files under the content folder into settings, assets and node trees. ReadFile
 * parses a file and caches the result; a ContentBuilder made for one file expands template
 * instances as plain JSON, builds nodes from that and resolves references last, when the nodes
 * they point at exist. LoadAll goes first, since it fills the settings and assets that later calls
 * look up. CheckAll takes the same path with detached trees and reports how far the library's
 * error count rose.
 */
#include "platform/content/ContentLibrary.h"

#include <algorithm>
#include <fstream>
#include <functional>
#include <iterator>
#include <sstream>
#include <unordered_map>

#include "platform/base/Log.h"
#include "platform/content/FieldCodec.h"
#include "platform/content/JsonReader.h"
#include "platform/reflect/LoadContext.h"
#include "platform/reflect/Registry.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneNode.h"

namespace fs = std::filesystem;
using nlohmann::json;

namespace {
// Depth 0 to 15 passes, so sixteen templates can nest and the seventeenth is refused. OuterSelf
// uses the same limit to stop reading an oversized level number.
constexpr int MaxTemplateDepth = 16;
// Build reports a key outside this list, and an override takes such a key for a component type.
// "$template" has to be here because expansion writes it; "parameters" is absent because
// WithParameters erases it first.
const char* const NodeKeys[] = {"name", "tag", "layer", "active", "position", "rotation", "scale",
                                "components", "children", "template", "overrides", "with", "$template"};

bool IsNodeKey(const std::string& key) {
    for (const char* k : NodeKeys) {
        if (key == k) return true;
    }
    return false;
}

// A string property of an object, or empty when the value is anything else.
std::string TextOf(const json& value, const char* key) {
    if (!value.is_object()) return {};
    auto it = value.find(key);
    return it != value.end() && it->is_string() ? it->get<std::string>() : std::string();
}
}  // namespace

// Builds the nodes of one file and resolves its references once they all exist.
class ContentBuilder : public LoadContext {
public:
    ContentBuilder(ContentLibrary& library, Runtime& runtime, std::string file)
        : _library(library), _runtime(runtime), _file(std::move(file)) {}

    // Empty parts are left out, so a message reads like "scenes/a.json: node /House/Door: field
    // layer". Expand, Build and the checks keep the parts current as they walk.
    std::string Where() const override {
        std::string where = _file;
        if (!_nodePath.empty()) where += ": node " + _nodePath;
        if (!_component.empty()) where += ": component " + _component;
        if (!field.empty()) where += ": field " + field;
        return where;
    }
    void Report(const std::string& where, std::string_view message) override {
        // Quiet drops the count as well as the line, so what this builder finds leaves the
        // library's error total alone.
        if (_quiet) return;
        ++_library._errors;
        _runtime.GetLog().Error(where + ": " + std::string(message));
    }
    void Defer(std::function<void()> resolve) override { _deferred.push_back(std::move(resolve)); }
    SceneNode* CurrentNode() const override { return _current; }
    // The prefix decides where the search starts; a path without one is looked up below `from`.
    // Null means nothing was found, and reporting that is left to the caller.
    SceneNode* ResolveNode(std::string_view path, SceneNode* from) override {
        if (path.starts_with("scene:")) {
            if (_checking) return _library._checkPlaceholder;
            // A scene built aside (not as the running scene) refers to its own nodes first.
            std::string_view inScene = path.substr(6);
            if (_asideRoot && inScene.starts_with("/"))
                if (SceneNode* found = _asideRoot->Find(inScene.substr(1))) return found;
            return _runtime.Scenes().FindNode(inScene);
        }
        // "level:" is always the file's root and "self:" the root of the template `from` belongs to;
        // "/" is the older spelling of "self:" (the file's root outside any template).
        if (path.starts_with("level:")) return FromRoot(_fileRoot, path.substr(6));
        if (path.starts_with("self:")) return FromRoot(RootOf(from, 0), path.substr(5));
        // `rest` is the length of the prefix: "self^1:Door" gives 7 with `up` at 1, which leaves
        // "Door" to find from one template further out.
        if (int up = 0; size_t rest = OuterSelf(path, up)) return FromRoot(RootOf(from, up), path.substr(rest));
        if (path.starts_with("/")) {
            auto it = _rootOf.find(from);
            SceneNode* root = it != _rootOf.end() ? it->second : _fileRoot;
            return root ? root->Find(path.substr(1)) : nullptr;
        }
        return from ? from->Find(path) : nullptr;
    }
    DataAsset* FindAsset(std::string_view id) override { return _library.FindAsset(id); }
    std::vector<DataAsset*> AllAssets() override {
        std::vector<DataAsset*> all;
        for (auto& [id, asset] : _library._assets) all.push_back(asset.get());
        return all;
    }
    const CharacterModel* FindModel(const std::string& path) override { return _library.Model(path); }
    const TypeInfo* FindType(std::string_view name) const override { return _runtime.GetRegistry().Find(name); }
    const TypeInfo* FindType(std::type_index type) const override { return _runtime.GetRegistry().Find(type); }
    const Registry& Types() const override { return _runtime.GetRegistry(); }
    bool Checking() const override { return _checking; }
    void DeferCheck(std::function<void()> check) override {
        // Outside a check the function is dropped, so loaders can call this without asking
        // Checking first.
        if (_checking) _checks.push_back(std::move(check));
    }
    bool ContentFileExists(std::string_view relative) const override {
        std::error_code ec;
        return fs::is_regular_file(_library._root / fs::path(relative), ec);
    }

    void SetFileRoot(SceneNode* root) { _fileRoot = root; }
    void SetAsideRoot(SceneNode* root) { _asideRoot = root; }
    const std::string& File() const { return _file; }
    void SetChecking(bool checking) { _checking = checking; }
    void SetQuiet(bool quiet) { _quiet = quiet; }
    // Call this once the whole file is built and SetFileRoot is done, as "level:" paths start from
    // that root. The location parts are cleared because they describe the last node built, not the
    // one whose reference is being resolved.
    void ResolveAll() {
        _nodePath.clear();
        _component.clear();
        field.clear();
        // The size is read again on each turn, so work that a callback defers runs in this same
        // pass.
        for (size_t i = 0; i < _deferred.size(); ++i) _deferred[i]();
        _deferred.clear();
    }

    // The checks of a checked file: what its components need of the resolved tree below `root`, then
    // what its calls need of their targets.
    void RunChecks(SceneNode& root) {
        // The holder itself is not checked and stays out of the paths: a message says
        // "/House/Door", without the holder's name in front.
        for (SceneNode* child : root.Children()) CheckNode(*child, "");
        _component.clear();
        field.clear();
        _nodePath.clear();
        for (size_t i = 0; i < _checks.size(); ++i) _checks[i]();
        _checks.clear();
    }

    // What a loaded asset needs of the content around it.
    void CheckAsset(DataAsset& asset, const TypeInfo& type) {
        _nodePath.clear();
        _component.clear();
        // An asset has no node or component to name, so its id goes into `field` to give the
        // message a place.
        field = "asset " + asset.Id();
        // Each type carries its own check, so the walk goes on through the bases; stopping at the
        // first would skip what a base type requires.
        for (const TypeInfo* t = &type; t; t = t->base) {
            if (t->check) t->check(asset, *this);
        }
        field.clear();
    }

    // A node with every template instance expanded; messages name the node by its authored path.
    // `bodyRoot`: the node is a template body's root, which shares one node with the instance.
    json Expand(const json& node, int depth, bool bodyRoot = true) {
        const std::string savedPath = _nodePath;
        std::string name = TextOf(node, "name");
        // This name is only a label for messages: an unnamed instance of "door" shows up as
        // "/door". The node's real name is settled in Build.
        if (name.empty()) name = node.is_object() && node.contains("template") ? TextOf(node, "template") : "Node";
        _nodePath += "/" + name;
        json out = ExpandHere(node, depth, bodyRoot);
        _nodePath = savedPath;
        return out;
    }

    // Handles three cases in order: a body with parameters is filled in and sent round again, a
    // plain node only has its children expanded, and an instance is replaced by its template's
    // body merged with its own keys. After an error it returns an empty object, which Build turns
    // into a bare node, so the rest of the file is still processed.
    json ExpandHere(const json& node, int depth, bool bodyRoot) {
        if (!node.is_object()) {
            Error("a node must be an object");
            return json::object();
        }
        // A template file read on its own (checked, or instantiated by path) takes its defaults.
        if (node.contains("parameters"))
            return ExpandHere(WithParameters(node, json::object(), TextOf(node, "name")), depth, bodyRoot);
        // Children keep the same depth, because depth counts templates inside templates and not
        // levels of the tree. They pass false for `bodyRoot`, as they are nodes of their own.
        if (!node.contains("template")) {
            json out = node;
            if (out.contains("children") && out["children"].is_array()) {
                for (auto& child : out["children"]) child = Expand(child, depth, false);
            }
            return out;
        }
        if (depth >= MaxTemplateDepth || !node["template"].is_string()) {
            Error("template instance is not a path or nests too deep");
            return json::object();
        }
        std::string path = node["template"].get<std::string>();
        // A template inside itself would expand without end.
        if (std::find(_expanding.begin(), _expanding.end(), path) != _expanding.end()) {
            Error("template '" + path + "' contains an instance of itself");
            return json::object();
        }
        const json* source = _library.ReadFile(fs::path("templates") / (path + ".json"));
        if (!source) {
            Error("no template '" + path + "'");
            return json::object();
        }
        json given = node.contains("with") ? node["with"] : json::object();
        if (!given.is_object()) {
            Error("\"with\" must be an object of parameter values");
            given = json::object();
        }
        if (!source->contains("parameters") && !given.empty()) Error("template '" + path + "' takes no parameters");
        // A "self:" handed in was written by the template around this one, a root further out.
        if (!bodyRoot) ShiftSelf(given);
        // Both branches give a copy. Expansion and overrides change it freely while the cached
        // template stays as read for the next instance.
        json body = source->contains("parameters") ? WithParameters(*source, given, path) : *source;
        // The path stays on the list only while the body expands. The instance's own children are
        // expanded after the pop, so a "door" instance may be given another "door" as a child.
        _expanding.push_back(path);
        // The template's own nodes are named below the instance.
        const std::string instancePath = _nodePath;
        // The last part comes off because Expand appends the body's own name: an instance at
        // "/House/FrontDoor" whose body is called "Door" is reported as "/House/Door".
        _nodePath = _nodePath.substr(0, _nodePath.rfind('/'));
        // `bodyRoot` stays true here: when the body is itself an instance, the two share one node,
        // and ShiftSelf must not count that as a step outwards.
        json out = Expand(body, depth + 1);
        _nodePath = instancePath;
        _expanding.pop_back();
        // The instance's keys are laid over the body: lists are appended and other values replace.
        // A template with component A and an instance with component B give A then B, while the
        // instance's "position" simply wins.
        for (auto& [key, value] : node.items()) {
            if (key == "template" || key == "overrides" || key == "with") continue;
            if (key == "children" || key == "components") {
                if (!value.is_array()) continue;
                if (out.contains(key) && !out[key].is_array()) {
                    Error("template '" + path + "': \"" + key + "\" must be a list");
                    out[key] = json::array();
                }
                // When the body has no such list, indexing makes a null value and push_back turns
                // it into an array.
                for (auto& item : value) out[key].push_back(key == "children" ? Expand(item, depth, false) : item);
            } else {
                out[key] = value;
            }
        }
        // Overrides come last, so their paths can also reach children the instance itself added,
        // and their values win over the merged ones.
        if (node.contains("overrides")) ApplyOverrides(out, node["overrides"], path);
        // Build only asks whether this key is present. If the body was an instance too, its path
        // is overwritten here and the shared node counts as a single template root.
        out["$template"] = path;  // "/" inside it means its own root
        return out;
    }

    // A template file checked on its own is in no level yet: its "level:" paths wait for one.
    bool Unverifiable(std::string_view path) const override {
        // "level:" is held back only for files under templates/; a scene or a resource file brings
        // the root those paths start from.
        return _checking && (path.starts_with("scene:") || (path.starts_with("level:") && _file.starts_with("templates/")));
    }

    // Expects JSON that has been through Expand. Properties and components are read first, then
    // children are built by recursion, and the finished node goes to the caller, who owns it until
    // it is adopted.
    std::unique_ptr<SceneNode> Build(const json& node, SceneNode* parent) {
        std::string name = TextOf(node, "name");
        // A missing or non-text name becomes "Node", but an empty text is kept as the name, unlike
        // the label in Expand.
        if (!node.contains("name") || !node["name"].is_string()) name = "Node";
        std::string savedPath = _nodePath;
        _nodePath += "/" + name;
        auto built = std::make_unique<SceneNode>(name);
        SceneNode* raw = built.get();
        _current = raw;
        bool templateRoot = node.contains("$template");
        if (templateRoot) {
            // This link is made before the push, while the back of the list is still the template
            // around this one. The outermost root gets no entry, and RootOf then falls back to the
            // file's root.
            if (!_roots.empty()) _outerOf[raw] = _roots.back();
            _roots.push_back(raw);
        }
        // Coming after the push, this makes a template root belong to its own template, so "self:"
        // on it means itself. Nodes outside templates get no entry.
        if (!_roots.empty()) _rootOf[raw] = _roots.back();
        for (auto& [key, value] : node.items()) {
            if (!IsNodeKey(key)) Error("unknown node property '" + key + "'");
        }
        if (node.contains("name") && !node["name"].is_string()) Error("\"name\" must be a string");
        ReadNodeProperties(node, *raw);
        if (node.contains("components")) {
            if (!node["components"].is_array()) {
                Error("\"components\" must be a list");
            } else {
                for (auto& component : node["components"]) BuildComponent(component, *raw);
            }
        }
        if (node.contains("children")) {
            if (!node["children"].is_array()) {
                Error("\"children\" must be a list");
            } else {
                for (auto& child : node["children"]) {
                    auto builtChild = Build(child, raw);
                    // A child joins its parent once its whole subtree is built. Until then it
                    // cannot be reached from above, so lookups across the tree have to wait for
                    // ResolveAll.
                    raw->AdoptChild(std::move(builtChild), false);
                }
            }
        }
        if (templateRoot) _roots.pop_back();
        // Gives the parent back as the current node; top-level calls pass null, so no node is
        // current between them.
        _current = parent;
        _nodePath = savedPath;
        return built;
    }

private:
    // The template's body with "$name" values and "${name}" inside texts replaced by the parameters
    // given, else by the defaults its "parameters" declare.
    json WithParameters(const json& source, const json& given, const std::string& templatePath) {
        // Starts from the defaults and lays the given values over them, so the declared names are
        // also the full list of names that may be given.
        json values = source["parameters"];
        if (!values.is_object()) {
            Error("template '" + templatePath + "': \"parameters\" must be an object of defaults");
            values = json::object();
        }
        // The loop further down writes finished values into `values`, so it walks this untouched
        // copy.
        const json defaults = values;
        for (auto& [key, value] : given.items()) {
            if (!values.contains(key)) {
                // An undeclared name is reported and dropped; it does not become available to the
                // body.
                Error("template '" + templatePath + "' has no parameter '" + key + "'");
                continue;
            }
            values[key] = value;
        }
        // A default may be written with the other parameters ("EnableObject ${next}"); given values are
        // the instance's own and are taken as they are.
        for (auto& [key, value] : defaults.items()) {
            if (given.contains(key)) continue;
            json resolved = value;
            // Keys are walked in sorted order. A default therefore sees the finished value of a
            // key sorted before it, but the text as written for a key sorted after it.
            Substitute(resolved, values);
            values[key] = resolved;
        }
        json body = source;
        // ExpandHere comes back to this function whenever it sees "parameters", so leaving the key
        // in would repeat without end.
        body.erase("parameters");
        Substitute(body, values);
        return body;
    }

    // Works in place through lists and objects, touching values but not keys. Inserted values are
    // not searched again, so a "$" inside a given value stays as written.
    static void Substitute(json& value, const json& values) {
        if (value.is_array() || value.is_object()) {
            for (auto& item : value) Substitute(item, values);
            return;
        }
        if (!value.is_string()) return;
        const std::string text = value.get<std::string>();
        if (text.size() > 1 && text[0] == '$' && values.contains(text.substr(1))) {
            // A text that is nothing but "$name" takes the parameter with its type: with speed 3,
            // "$speed" becomes the number 3, and a list or an object comes through whole.
            value = values[text.substr(1)];
            return;
        }
        std::string out;
        size_t at = 0;
        bool changed = false;
        while (at < text.size()) {
            size_t open = text.find("${", at);
            size_t close = open == std::string::npos ? open : text.find('}', open);
            // A "${" without a closing brace ends the search, and the remaining text is kept as it
            // is.
            if (close == std::string::npos) break;
            std::string name = text.substr(open + 2, close - open - 2);
            if (!values.contains(name)) {
                // An unknown name is copied over with its braces, so "${other}" survives
                // unchanged.
                out += text.substr(at, close + 1 - at);
            } else {
                const json& v = values[name];
                // Inside a longer text the value has to become text: with speed 3, "go ${speed}"
                // gives "go 3". Text goes in without the quotes that dump would add.
                out += text.substr(at, open - at) + (v.is_string() ? v.get<std::string>() : v.dump());
                changed = true;
            }
            at = close + 1;
        }
        // `at` stands just behind the last placeholder handled, so this adds the tail. With
        // nothing replaced, the value is left alone.
        if (changed) value = out + text.substr(std::min(at, text.size()));
    }

    // The root of the template `from` belongs to, `up` template roots further out.
    SceneNode* RootOf(SceneNode* from, int up) const {
        auto it = _rootOf.find(from);
        // Going out past the outermost template stays at the file's root. For a door template
        // inside a house template inside a scene, 0 is the door, 1 the house, and 2 or more the
        // scene's root.
        SceneNode* root = it != _rootOf.end() ? it->second : _fileRoot;
        for (; up > 0 && root; --up) {
            auto outer = _outerOf.find(root);
            root = outer != _outerOf.end() ? outer->second : _fileRoot;
        }
        return root;
    }

    // "self^N:" is "self:" as written N templates further out; returns the length of the prefix, or 0.
    static size_t OuterSelf(std::string_view path, int& up) {
        if (!path.starts_with("self^")) return 0;
        size_t colon = path.find(':');
        // "self^:" has its colon at index 5, which leaves no digits between, so it is refused.
        if (colon == std::string_view::npos || colon == 5) return 0;
        up = 0;
        for (char c : path.substr(5, colon - 5)) {
            // The limit is tested before the next digit is added, which rules out overflow:
            // "self^12:" gives 12, while "self^999:" is refused at its third digit.
            if (c < '0' || c > '9' || up > MaxTemplateDepth) return 0;
            up = up * 10 + (c - '0');
        }
        return colon + 1;
    }

    // Every "self:" or "self^N:" that starts a text or a word in it moves one template further out.
    static void ShiftSelf(json& value) {
        if (value.is_array() || value.is_object()) {
            for (auto& item : value) ShiftSelf(item);
            return;
        }
        if (!value.is_string()) return;
        std::string text = value.get<std::string>();
        bool changed = false;
        for (size_t at = 0; at < text.size(); ++at) {
            // A match must open the text or follow a space: "Enable self:Door" is shifted, but the
            // "self" within "itself:Door" is not.
            if ((at > 0 && text[at - 1] != ' ') || text.compare(at, 4, "self") != 0) continue;
            std::string_view rest = std::string_view(text).substr(at);
            int up = 0;
            if (rest.starts_with("self:")) {
                // One step out turns "self:Door" into "self^1:Door", and passing through another
                // template makes that "self^2:Door". The loop does not match the new prefix again,
                // since its next letters follow neither a space nor the start.
                text.replace(at, 5, "self^1:");
            } else if (size_t length = OuterSelf(rest, up)) {
                text.replace(at, length, "self^" + std::to_string(up + 1) + ":");
            } else {
                continue;
            }
            changed = true;
        }
        if (changed) value = text;
    }

    // Spaces and slashes after the prefix are skipped, so "level:Door" and "level: /Door" mean the
    // same. With nothing left, the answer is the root itself.
    static SceneNode* FromRoot(SceneNode* root, std::string_view rest) {
        while (rest.starts_with(' ') || rest.starts_with('/')) rest.remove_prefix(1);
        if (!root) return nullptr;
        return rest.empty() ? root : root->Find(rest);
    }

    // Rebuilds the path from node names as it descends, because the authored path kept during
    // Build is gone by now.
    void CheckNode(SceneNode& node, const std::string& parentPath) {
        const std::string path = parentPath + "/" + node.Name();
        _current = &node;
        for (const auto& component : node.Components()) {
            const TypeInfo* type = component->Type();
            _nodePath = path;
            _component = type ? type->name : "";
            for (const TypeInfo* t = type; t; t = t->base) {
                // A check may leave `field` set, and the next one up the base chain must not
                // report under that name.
                field.clear();
                if (t->check) t->check(*component, *this);
            }
        }
        field.clear();
        _component.clear();
        for (SceneNode* child : node.Children()) CheckNode(*child, path);
        _current = nullptr;
    }

    void ReadNodeProperties(const json& node, SceneNode& target) {
        // Reads a key only when it is present and returns whether it was, so a node keeps its own
        // defaults for whatever the file leaves out. `field` names the key while ReadValue may
        // report on it.
        auto read = [&](const char* key, auto& value) {
            if (!node.contains(key)) return false;
            field = key;
            ReadValue(node[key], value, *this);
            field.clear();
            return true;
        };
        std::string tag;
        if (read("tag", tag)) target.SetTag(tag);
        int layer = 0;
        if (read("layer", layer)) target.SetLayer(layer);
        bool active = true;
        // Sets the flag directly, as the tree is still being put together; BuildNode calls
        // RefreshActivation after the references are resolved.
        if (read("active", active)) target._activeSelf = active;
        Vector3 position;
        if (read("position", position)) target.SetLocalPosition(position);
        Quaternion rotation;
        if (read("rotation", rotation)) target.SetLocalRotation(rotation);
        Vector3 scale = Vector3::One();
        if (read("scale", scale)) target.SetLocalScale(scale);
    }

    void BuildComponent(const json& component, SceneNode& node) {
        if (!component.is_object() || !component.contains("type") || !component["type"].is_string()) {
            Error("a component needs a \"type\"");
            return;
        }
        std::string typeName = component["type"].get<std::string>();
        const TypeInfo* type = FindType(typeName);
        // The registry holds asset types too, so the kind is tested as well: an asset's type name
        // is no component.
        if (!type || type->kind != TypeInfo::Kind::Component) {
            Error("unknown component '" + typeName + "'");
            return;
        }
        _component = typeName;
        std::unique_ptr<Component> created = type->createComponent();
        Component* raw = created.get();
        // The component is attached before its fields are read, so a field loader already finds it
        // on its node. `raw` stays usable because only the ownership moves.
        node.AddComponent(std::move(created));
        for (auto& [key, value] : component.items()) {
            if (key == "type") continue;
            // "enabled" belongs to every component and is set through SetEnabled, so it is taken
            // out before the lookup of fields by type.
            if (key == "enabled") {
                bool enabled = true;
                field = key;
                ReadValue(value, enabled, *this);
                raw->SetEnabled(enabled);
                field.clear();
                continue;
            }
            const FieldInfo* info = type->FindField(key);
            field = key;
            if (!info) {
                Error("unknown field '" + key + "' of " + typeName);
            } else {
                // A void pointer forgets its type, so the Object part is what gets passed, here
                // and in LoadAssetFile. A loader has to cast back from Object, as casting straight
                // to the component could give a wrong address.
                info->load(static_cast<void*>(static_cast<Object*>(raw)), AuthoredValue{value}, *this);
            }
            field.clear();
        }
        _component.clear();
    }

    // Overrides: {"Child/Path": {"Type": {field: value}, "active": false}}; "." is the instance root.
    void ApplyOverrides(json& root, const json& overrides, const std::string& templatePath) {
        if (!overrides.is_object()) {
            Error("\"overrides\" must be an object");
            return;
        }
        for (auto& [path, changes] : overrides.items()) {
            // This key is not a path: NoteDuplicateOverrides put it there with a list of the paths
            // that were written twice.
            if (path == "$duplicates") {
                for (auto& twice : changes)
                    Error("override of template '" + templatePath + "': '" +
                          (twice.is_string() ? twice.get<std::string>() : twice.dump()) +
                          "' is given twice; only the last one is used");
                continue;
            }
            json* target = FindExpanded(root, path);
            if (!target) {
                Error("override of template '" + templatePath + "': no node '" + path + "'");
                continue;
            }
            // Each entry mixes two kinds of key: node properties, whose value is replaced
            // outright, and component types, whose fields are merged one by one.
            if (!changes.is_object()) continue;
            for (auto& [key, value] : changes.items()) {
                if (IsNodeKey(key)) {
                    (*target)[key] = value;
                    continue;
                }
                json* component = nullptr;
                if (target->contains("components") && (*target)["components"].is_array()) {
                    for (auto& c : (*target)["components"]) {
                        // The first component of the type is taken; a second one of the same type
                        // on that node cannot be reached by an override.
                        if (c.is_object() && TextOf(c, "type") == key) {
                            component = &c;
                            break;
                        }
                    }
                }
                if (!component || !value.is_object()) {
                    Error("override of template '" + templatePath + "': node '" + path + "' has no component " + key);
                    continue;
                }
                // Fields not named keep the template's value: {"Lamp": {"range": 5}} changes the
                // range and nothing else of Lamp.
                for (auto& [fieldName, fieldValue] : value.items()) (*component)[fieldName] = fieldValue;
            }
        }
    }

    // Walks expanded JSON by child names, before there are any nodes. Empty parts and "." stay
    // where they are, so "." gives the root and "./Door" equals "Door". Among children of equal
    // name the first wins, and a missing part gives null.
    static json* FindExpanded(json& root, const std::string& path) {
        json* node = &root;
        std::stringstream parts(path);
        std::string part;
        while (std::getline(parts, part, '/')) {
            if (part.empty() || part == ".") continue;
            json* next = nullptr;
            if (node->contains("children") && (*node)["children"].is_array()) {
                for (auto& child : (*node)["children"]) {
                    if (child.is_object() && TextOf(child, "name") == part) {
                        next = &child;
                        break;
                    }
                }
            }
            if (!next) return nullptr;
            node = next;
        }
        return node;
    }

    ContentLibrary& _library;
    Runtime& _runtime;
    std::string _file;
    std::string _nodePath;
    std::string _component;
    SceneNode* _current = nullptr;
    // Null until SetFileRoot: the node that receives a scene's nodes, or the built root of any
    // other file.
    SceneNode* _fileRoot = nullptr;
    SceneNode* _asideRoot = nullptr;  // a scene built aside: "scene:" paths look here first
    bool _checking = false;
    bool _quiet = false;
    std::vector<std::function<void()>> _deferred;
    std::vector<std::function<void()>> _checks;
    std::vector<std::string> _expanding;                   // templates being expanded, outermost first
    // Used as a stack: the back is the innermost template around the node that Build is working
    // on.
    std::vector<SceneNode*> _roots;                        // template instances being built
    std::unordered_map<SceneNode*, SceneNode*> _rootOf;    // node -> the template root it belongs to
    std::unordered_map<SceneNode*, SceneNode*> _outerOf;   // template root -> the one around it
};

ContentLibrary::ContentLibrary(Runtime& runtime, fs::path root) : _runtime(runtime), _root(std::move(root)) {}

ContentLibrary::~ContentLibrary() = default;

// The pointer returned leads into the cache and ends when the entry is erased, as in
// ReleaseUnusedResources or CheckAll. A file that cannot be opened gives null without a message,
// leaving that to the caller. Failures are not cached, so a broken file is parsed, logged and
// counted again on the next read.
const json* ContentLibrary::ReadFile(const fs::path& relative) {
    std::string key = relative.generic_string();
    if (auto it = _cache.find(key); it != _cache.end()) return &it->second;
    std::ifstream in(_root / relative, std::ios::binary);
    if (!in) return nullptr;
    std::stringstream text;
    text << in.rdbuf();
    std::string error;
    std::vector<JsonReader::Duplicate> duplicates;
    std::optional<json> parsed = JsonReader::ParseNotingDuplicates(text.str(), error, duplicates);
    if (!parsed) {
        ++_errors;
        _runtime.GetLog().Error(key + ": not valid JSON: " + error);
        return nullptr;
    }
    // The note is an extra key in the JSON, which a settings or asset file would take for data of
    // its own.
    if (!key.starts_with("settings/") && !key.starts_with("assets/")) NoteDuplicateOverrides(*parsed, duplicates);
    return &_cache.emplace(key, std::move(*parsed)).first->second;
}

// The reader keeps only the last of two equal keys; an instance's overrides carry what was lost
// under "$duplicates", so building it names the node and the key.
void ContentLibrary::NoteDuplicateOverrides(json& file, const std::vector<JsonReader::Duplicate>& duplicates) {
    for (const JsonReader::Duplicate& duplicate : duplicates) {
        // The added slash lets a pointer that ends in "/overrides" match too, which is the case
        // when a whole node path was given twice.
        const std::string pointer = duplicate.object + "/";
        size_t at = pointer.find("/overrides/");
        if (at == std::string::npos) continue;
        const std::string overrides = pointer.substr(0, at + 10);
        // For object "/nodes/0/overrides/Door" and key "Lamp", `overrides` is "/nodes/0/overrides"
        // and `inside` is "Door/", so the note reads "Door/Lamp".
        std::string inside = pointer.substr(at + 11);
        // JSON pointers write "/" as "~1" and "~" as "~0". "~1" must be undone first: the other
        // way round, "~01" would end as "/" and not as "~1".
        for (auto [from, to] : {std::pair<const char*, const char*>{"~1", "/"}, {"~0", "~"}}) {
            for (size_t found = inside.find(from); found != std::string::npos; found = inside.find(from, found + 1))
                inside.replace(found, 2, to);
        }
        json::json_pointer where(overrides);
        // The object may be gone or be something else by now, since it can itself sit inside the
        // lost one of two equal keys.
        if (!file.contains(where) || !file[where].is_object()) continue;
        file[where]["$duplicates"].push_back(inside + duplicate.key);
    }
}

// Paths come back relative to the content root, the form ReadFile uses as its key. A missing
// folder simply gives an empty list.
std::vector<fs::path> ContentLibrary::JsonFilesIn(const char* folder) const {
    std::vector<fs::path> files;
    std::error_code ec;
    if (!fs::is_directory(_root / folder, ec)) return files;
    for (auto& entry : fs::recursive_directory_iterator(_root / folder, ec)) {
        if (entry.is_regular_file() && entry.path().extension() == ".json") {
            files.push_back(fs::relative(entry.path(), _root));
        }
    }
    // Directory order is not specified, and order matters to LoadAll: the later of two equal
    // settings wins, and the first of two equal asset ids is kept.
    std::sort(files.begin(), files.end());
    return files;
}

bool ContentLibrary::LoadAll() {
    std::error_code ec;
    if (!fs::is_directory(_root, ec)) {
        _runtime.GetLog().Error("Content folder " + _root.string() + " does not exist");
        return false;
    }
    bool overridden = true;
    for (auto& relative : JsonFilesIn("settings")) {
        const json* settings = ReadFile(relative);
        if (!settings || !settings->is_object()) continue;
        // The overrides go into a copy, so the cached file keeps its authored values.
        json values = *settings;
        // The call stands before the "&&", so the remaining files still get their overrides, and
        // their errors are logged, after one has failed.
        overridden = ApplyOverrides(relative.stem().string(), values) && overridden;
        _settings.update(values);
    }
    // What is still unapplied matched no file or no key, most likely a misspelling on the command
    // line.
    for (auto& override : _overrides) {
        if (override.applied) continue;
        _runtime.GetLog().Error("--setting " + override.file + "." + override.key + ": no setting \"" + override.key +
                               "\" in settings/" + override.file + ".json");
        overridden = false;
    }
    // A bad override stops the load before any asset is read.
    if (!overridden) return false;
    for (auto& relative : JsonFilesIn("assets")) LoadAssetFile(relative);
    return true;
}

void ContentLibrary::LoadAssetFile(const fs::path& relative) {
    const json* file = ReadFile(relative);
    if (!file) return;
    ContentBuilder builder(*this, _runtime, relative.generic_string());
    // Three layouts are accepted: an object with an "assets" list, a bare list, or a single asset
    // as the whole file.
    const json& list = file->contains("assets") ? (*file)["assets"] : *file;
    auto load = [&](const json& entry) {
        if (!entry.is_object() || !entry.contains("id") || !entry.contains("type") || !entry["id"].is_string() ||
            !entry["type"].is_string()) {
            builder.Error("an asset needs an \"id\" and a \"type\"");
            return;
        }
        std::string id = entry["id"].get<std::string>();
        std::string typeName = entry["type"].get<std::string>();
        const TypeInfo* type = builder.FindType(typeName);
        if (!type || type->kind != TypeInfo::Kind::Asset) {
            builder.Error("asset '" + id + "': unknown asset type '" + typeName + "'");
            return;
        }
        // The first definition stays in place, also across files, and the second is reported and
        // skipped.
        if (_assets.count(id)) {
            builder.Error("asset '" + id + "' is defined twice");
            return;
        }
        std::unique_ptr<DataAsset> asset = type->createAsset();
        asset->SetId(id);
        for (auto& [key, value] : entry.items()) {
            if (key == "id" || key == "type") continue;
            const FieldInfo* info = type->FindField(key);
            builder.field = "asset " + id + "." + key;
            if (!info) {
                builder.Error("unknown field '" + key + "' of " + typeName);
            } else {
                info->load(static_cast<void*>(static_cast<Object*>(asset.get())), AuthoredValue{value}, builder);
            }
            builder.field.clear();
        }
        _assetFiles[id] = relative.generic_string();
        // An asset is stored even when some of its fields were reported, so references to its id
        // can still be found.
        _assets.emplace(id, std::move(asset));
    };
    if (list.is_array()) {
        for (auto& entry : list) load(entry);
    } else {
        load(list);
    }
    // This runs once per file: a deferred lookup finds the assets of this file and of those loaded
    // before it, but not of files still to come.
    builder.ResolveAll();
}

DataAsset* ContentLibrary::FindAsset(std::string_view id) const {
    auto it = _assets.find(id);
    return it == _assets.end() ? nullptr : it->second.get();
}

// Only queues the request. LoadAll applies the queue, so calls made after it change nothing.
void ContentLibrary::OverrideSetting(std::string file, std::string key, std::string value) {
    _overrides.push_back({std::move(file), std::move(key), std::move(value)});
}

bool ContentLibrary::ApplyOverrides(const std::string& file, json& settings) {
    bool ok = true;
    for (auto& override : _overrides) {
        if (override.file != file || !settings.contains(override.key)) continue;
        // Marked before the value is tested, so a bad value gets one message here and not a second
        // one from LoadAll.
        override.applied = true;
        json& current = settings[override.key];
        std::string name = "--setting " + override.file + "." + override.key;
        // The type already in the file decides how the text is read: "12" stays text for a text
        // setting and becomes the number 12 for a number setting.
        if (current.is_string()) {
            current = override.value;
        } else if (current.is_boolean() && (override.value == "true" || override.value == "false")) {
            current = override.value == "true";
        } else if (current.is_number()) {
            // With exceptions turned off, unreadable text gives a discarded value, which is not a
            // number and so ends in the message below.
            json number = json::parse(override.value, nullptr, false);
            if (!number.is_number()) {
                _runtime.GetLog().Error(name + ": '" + override.value + "' is not a number");
                ok = false;
                continue;
            }
            current = number;
        } else {
            _runtime.GetLog().Error(name + ": only text, number and true/false settings can be set");
            ok = false;
        }
    }
    return ok;
}

std::string ContentLibrary::Setting(const std::string& key, const std::string& fallback) const {
    auto it = _settings.find(key);
    // A number or true/false setting also gives the fallback, as only text is returned.
    if (it == _settings.end() || !it->is_string()) return fallback;
    return it->get<std::string>();
}

bool ContentLibrary::HasScene(const std::string& name) const {
    std::error_code ec;
    return fs::is_regular_file(_root / "scenes" / (name + ".json"), ec);
}

std::vector<SceneNode*> ContentLibrary::BuildScene(const std::string& name, SceneNode* root) {
    std::string file = "scenes/" + name + ".json";
    const json* scene = ReadFile(file);
    ContentBuilder builder(*this, _runtime, file);
    if (!scene) {
        // The builder is made before this test so that the message carries the file's name.
        builder.Error("scene file is missing");
        return {};
    }
    return BuildSceneNodes(*scene, builder, root);
}

std::vector<SceneNode*> ContentLibrary::BuildSceneNodes(const json& scene, ContentBuilder& builder, SceneNode* root) {
    std::vector<SceneNode*> built;
    if (!scene.contains("nodes") || !scene["nodes"].is_array()) {
        builder.Error("a scene needs a \"nodes\" list");
        return built;
    }
    builder.SetFileRoot(root);
    // Only a root other than the running scene's is searched first for "scene:" paths.
    if (root != _runtime.Scenes().SceneRoot()) builder.SetAsideRoot(root);
    for (auto& node : scene["nodes"]) {
        json expanded = builder.Expand(node, 0);
        // The root owns the nodes, and the returned pointers merely list them. References wait
        // until after the loop, so the first node may point at the last.
        built.push_back(root->AdoptChild(builder.Build(expanded, nullptr), false));
    }
    builder.ResolveAll();
    return built;
}

SceneNode* ContentLibrary::BuildNode(const json& node, const std::string& file, SceneNode* parent, bool activate) {
    ContentBuilder builder(*this, _runtime, file);
    json expanded = builder.Expand(node, 0);
    // Marks the file's own root as a template root, so "self:" and "/" inside it stop there even
    // when the file uses no template.
    expanded["$template"] = file;
    std::unique_ptr<SceneNode> built = builder.Build(expanded, nullptr);
    // Moving the unique_ptr does not move the node, so this pointer still holds after the
    // adoption.
    builder.SetFileRoot(built.get());
    SceneNode* raw = parent ? parent->AdoptChild(std::move(built), false)
                            : _runtime.Scenes().SceneRoot()->AdoptChild(std::move(built), false);
    // The node is in its tree by now, so a "scene:" path can lead back into it. Activation
    // follows, once the references are filled in.
    builder.ResolveAll();
    if (activate) raw->RefreshActivation();
    return raw;
}

SceneNode* ContentLibrary::Instantiate(const std::string& templatePath, SceneNode* parent) {
    std::string file = "templates/" + templatePath + ".json";
    const json* node = ReadFile(file);
    if (!node) {
        ++_errors;
        _runtime.GetLog().Error("No template at " + file);
        return nullptr;
    }
    return BuildNode(*node, file, parent, true);
}

bool ContentLibrary::ResourceExists(const std::string& path) const {
    std::error_code ec;
    return fs::is_regular_file(_root / "resources" / (path + ".json"), ec);
}

SceneNode* ContentLibrary::InstantiateResource(const std::string& path, SceneNode* parent) {
    std::string file = "resources/" + path + ".json";
    // Asking first makes a missing resource a plain null with no error logged, where Instantiate
    // logs and counts a missing template.
    if (!ResourceExists(path)) return nullptr;
    const json* node = ReadFile(file);
    if (!node) return nullptr;
    return BuildNode(*node, file, parent, true);
}

void ContentLibrary::ReleaseUnusedResources() {
    // Drops parsed JSON alone; the next InstantiateResource reads its file again.
    std::erase_if(_cache, [](const auto& entry) { return entry.first.starts_with("resources/"); });
}

const CharacterModel* ContentLibrary::Model(const std::string& path) {
    auto found = _models.find(path);
    if (found != _models.end()) return found->second.get();
    // The empty slot is made before loading, so a failed path is remembered as null: later calls
    // return at once and its errors are logged just once.
    std::shared_ptr<const CharacterModel>& slot = _models[path];
    std::error_code ec;
    fs::path file = _root / path;
    // An empty path would name the content folder itself, and it gets the same message as a
    // missing file.
    if (path.empty() || !fs::is_regular_file(file, ec)) {
        _runtime.GetLog().Error(path + ": no model file under the content folder");
        return nullptr;
    }
    std::vector<std::string> problems;
    std::vector<unsigned char> bytes;
    if (std::ifstream in{file, std::ios::binary})
        bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    // Without a reader the slot stays null, and so does the result.
    if (_modelReader) slot = _modelReader(path, bytes, problems);
    for (const std::string& problem : problems) _runtime.GetLog().Error(problem);
    return slot.get();
}

// Calls the reader directly, since Model would answer from its slots and hide problems met
// earlier. Problems found here count as errors, unlike in Model, and subfolders of "models" are
// not visited.
void ContentLibrary::CheckModels() {
    std::error_code ec;
    std::filesystem::path folder = _root / "models";
    if (!std::filesystem::is_directory(folder, ec)) return;
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec))
        if (entry.path().extension() == ".glb" || entry.path().extension() == ".gltf") files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    for (const auto& file : files) {
        std::vector<std::string> problems;
        std::string relative = std::filesystem::relative(file, _root, ec).generic_string();
        std::vector<unsigned char> bytes;
        if (std::ifstream in{file, std::ios::binary})
            bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        if (_modelReader) _modelReader(relative, bytes, problems);
        for (const std::string& problem : problems) {
            _runtime.GetLog().Error(problem);
            ++_errors;
        }
    }
}

// Builds a file into `holder` in checking mode and resolves its references, but runs no checks;
// those that were queued go away with the builder. False means the file could not be read.
bool ContentLibrary::BuildChecked(const std::string& file, SceneNode& holder) {
    const json* content = ReadFile(file);
    if (!content) return false;
    auto placeholder = std::make_unique<SceneNode>("(scene reference)");
    // A check may already be under way with its own placeholder, so that one is put back before
    // this one is destroyed.
    SceneNode* outer = _checkPlaceholder;
    _checkPlaceholder = placeholder.get();
    ContentBuilder builder(*this, _runtime, file);
    builder.SetChecking(true);
    builder.SetQuiet(true);
    if (file.starts_with("scenes/")) {
        BuildSceneNodes(*content, builder, &holder);
    } else {
        json expanded = builder.Expand(*content, 0);
        expanded["$template"] = file;
        SceneNode* built = holder.AdoptChild(builder.Build(expanded, nullptr), false);
        builder.SetFileRoot(built);
        builder.ResolveAll();
    }
    _checkPlaceholder = outer;
    return true;
}

int ContentLibrary::CheckAll() {
    // The count runs on from loading, so the difference at the end is what this check alone added.
    int before = _errors;
    auto placeholder = std::make_unique<SceneNode>("(scene reference)");
    _checkPlaceholder = placeholder.get();
    for (const char* folder : {"scenes", "templates", "resources"}) {
        for (auto& relative : JsonFilesIn(folder)) {
            std::string file = relative.generic_string();
            const json* content = ReadFile(file);
            if (!content) continue;
            ContentBuilder builder(*this, _runtime, file);
            builder.SetChecking(true);
            // A fresh root for each file keeps the built nodes out of the running scene and frees
            // them at the end of the turn.
            auto detachedRoot = std::make_unique<SceneNode>("(check)");
            if (std::string(folder) == "scenes") {
                BuildSceneNodes(*content, builder, detachedRoot.get());
            } else {
                json expanded = builder.Expand(*content, 0);
                expanded["$template"] = file;
                SceneNode* built = detachedRoot->AdoptChild(builder.Build(expanded, nullptr), false);
                builder.SetFileRoot(built);
                builder.ResolveAll();
            }
            // Must follow ResolveAll, as the checks look at references already filled in.
            builder.RunChecks(*detachedRoot);
        }
    }
    for (auto& [id, asset] : _assets) {
        DataAsset& loaded = *asset;
        // typeid on a reference gives the asset's run-time type, so checks of the derived type are
        // found.
        const TypeInfo* type = _runtime.GetRegistry().Find(typeid(loaded));
        auto file = _assetFiles.find(id);
        if (!type || file == _assetFiles.end()) continue;
        ContentBuilder builder(*this, _runtime, file->second);
        builder.SetChecking(true);
        builder.CheckAsset(loaded, *type);
        // An empty node has no children to walk, so RunChecks goes straight to the checks that
        // CheckAsset queued.
        SceneNode none("(none)");
        builder.RunChecks(none);
    }
    CheckModels();
    // Cleared before the local placeholder is destroyed, so no dangling pointer stays behind.
    _checkPlaceholder = nullptr;
    // Later builds read the files from disk again, and pointers obtained from ReadFile before this
    // end here.
    _cache.clear();
    return _errors - before;
}

/*
 * Checks that the animator controllers which certain components swap in suit the models they land
 * on, working from the authored JSON files. Run starts a walk over scenes, templates and
 * resources; Walk follows the node tree and keeps a readable path, CheckComponent knows which
 * fields pair a controller with a template, and CheckOn compares the two and logs a mismatch.
 * Bodies built for this are shared through the walker's cache under an inactive holder. Run
 * returns the number of problems logged.
 */
#include "player/ControllerSwapCheck.h"

#include <filesystem>
#include <map>
#include <set>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/anim/Animator.h"
#include "platform/anim/ModelCheck.h"
#include "platform/content/ContentLibrary.h"
#include "platform/engine/Engine.h"
#include "platform/base/Log.h"
#include "platform/scene/SceneNode.h"
#include "player/ShopsInventory.h"

namespace fs = std::filesystem;
using nlohmann::json;

namespace {
// A template's own parameter ("$offers"): what it stands for is checked where the template is used.
bool Literal(const json& value) { return value.is_string() && !value.get_ref<const std::string&>().starts_with("$"); }

// Walks the authored files for the components that swap controllers in.
struct SwapWalker {
    // Keeps a pointer to the holder and a reference to the engine, so both have to outlive the
    // walker.
    explicit SwapWalker(Engine& engine, SceneNode& holder) : _engine(engine), _holder(&holder) {}

    void Walk(const json& value, const std::string& where);
    void CheckComponent(const json& component, const std::string& where);
    void CheckOn(const json& controllerId, const std::string& templatePath, const std::string& where);
    Animator* AnimatorOf(const std::string& templatePath);

    Engine& _engine;
    SceneNode* _holder;
    int _problems = 0;
    std::map<std::string, Animator*> _bodies;  // by template path; null without a posed model
    // Keys of place, controller and template already logged, so the same mismatch is logged and
    // counted once.
    std::set<std::string> _reported;
};
}  // namespace

int ControllerSwapCheck::Run() {
    SceneNode holder("(swap check)");
    holder.SetActive(false);
    SwapWalker walker(_engine, holder);
    for (const char* folder : {"scenes", "templates", "resources"}) {
        for (const fs::path& file : _engine.Content().JsonFilesIn(folder))
            if (const json* content = _engine.Content().ReadFile(file)) walker.Walk(*content, file.generic_string() + ": node ");
    }
    return walker._problems;
}

void SwapWalker::Walk(const json& value, const std::string& where) {
    if (value.is_array()) {
        for (const json& item : value) Walk(item, where);
        return;
    }
    if (!value.is_object()) return;
    std::string here = where;
    // The first name follows "node " directly and later ones take a slash: Room with a child Door
    // reads "node Room/Door". A node without a name leaves the path as it is.
    if (auto name = value.find("name"); name != value.end() && name->is_string())
        here += (here.ends_with("node ") ? "" : "/") + name->get<std::string>();
    if (auto components = value.find("components"); components != value.end() && components->is_array())
        for (const json& component : *components) CheckComponent(component, here);
    for (const char* key : {"children", "nodes"})
        if (auto children = value.find(key); children != value.end()) Walk(*children, here);
}

void SwapWalker::CheckComponent(const json& component, const std::string& where) {
    if (!component.is_object() || !component.contains("type") || !component["type"].is_string()) return;
    const std::string type = component["type"];
    // A missing key yields a null value, which the type tests and comparisons below accept without
    // an exception.
    auto field = [&](const char* key) { return component.contains(key) ? component[key] : json(); };
    // Which dress will be worn is not known here, so the controller is tried on each
    // DressTemplates entry of each inventory.
    auto bodies = [&](const json& controller, const std::string& at) {
        for (ShopsInventory* inventory : _engine.Content().AssetsOfType<ShopsInventory>())
            for (const std::string& body : inventory->DressTemplates) CheckOn(controller, body, at);
    };
    if (type == "SpawnObject") {
        json controllers = field("animatorControllers"), templates = field("templates");
        // Only a spawner with isPlayer set to true is looked at, and of its controllers just the
        // first.
        if (field("isPlayer") != json(true) || !controllers.is_array() || controllers.empty() || !templates.is_array()) return;
        for (const json& spawned : templates)
            if (Literal(spawned)) CheckOn(controllers[0], spawned, where + ": SpawnObject animatorControllers[0]");
    } else if (type == "FollowAI") {
        if (Literal(field("template"))) CheckOn(field("runtimeAnimator"), field("template"), where + ": FollowAI runtimeAnimator");
    } else if (type == "CharacterSelection") {
        bodies(field("playerAnimatorController"), where + ": CharacterSelection playerAnimatorController");
    } else if (type == "AttackCollections") {
        // a dress try-on turns the dressed body itself; hair and glasses get an animator of their own
        json collection = field("_collectionType");
        // A collection given as a parameter or left out is checked too, since it is not known to
        // be something other than Clothes; a literal "Hairs" is passed over.
        if (!Literal(collection) || collection == "Clothes")
            bodies(field("runtimeAnimatorController"), where + ": AttackCollections runtimeAnimatorController");
    }
}

void SwapWalker::CheckOn(const json& controllerId, const std::string& templatePath, const std::string& where) {
    if (!Literal(controllerId)) return;
    const std::string id = controllerId;
    auto* controller = _engine.Content().Asset<AnimatorController>(id);
    Animator* animator = AnimatorOf(templatePath);
    if (!controller || !animator) return;  // unknown ids and templates are the load's own errors
    const CharacterModel* model = _engine.Content().Model(animator->model);
    if (!model) return;
    std::string problem = ModelCheck::SwapProblem(*model, *controller, animator->bones);
    // An empty problem means the controller suits the model; a key already in the set stops a
    // repeat before it is logged or counted.
    if (problem.empty() || !_reported.insert(where + "|" + id + "|" + templatePath).second) return;
    _engine.GetLog().Error(where + " (on template \"" + templatePath + "\"): " + problem);
    ++_problems;
}

// Builds the template on the first request and returns its first animator that names a model. Null
// is remembered as well, so a template without one is not built again. The built nodes stay under
// the holder, which keeps the stored pointers valid while the walk goes on.
Animator* SwapWalker::AnimatorOf(const std::string& templatePath) {
    auto known = _bodies.find(templatePath);
    if (known != _bodies.end()) return known->second;
    Animator* found = nullptr;
    if (SceneNode* built = _engine.Content().Instantiate(templatePath, _holder)) {
        for (Animator* animator : built->GetComponentsInChildren<Animator>(true))
            if (!animator->model.empty()) {
                found = animator;
                break;
            }
    }
    _bodies[templatePath] = found;
    return found;
}

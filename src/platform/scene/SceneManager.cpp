/*
 * Keeps the live node trees under two hidden roots and runs the phases of a frame over them. An
 * activated component enters through Register, which puts it on the tick lists it needs and, until
 * it has started, on the first-frame queue. RunFirstFrames marks it started, and RunList skips
 * whatever has not started yet. Destroy and load requests are only recorded while the frame runs.
 * EndFrame then carries them out, destroys first and the scene load last, so callbacks may ask for
 * either without pulling nodes from under a running walk.
 */
#include "platform/scene/SceneManager.h"

#include <cassert>

#include "platform/base/Log.h"
#include "platform/reflect/TypeInfo.h"
#include "platform/scene/Component.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/SceneLoader.h"

SceneManager::SceneManager(Runtime& runtime, SceneLoader& loader)
    : _runtime(runtime),
      _loader(loader),
      _sceneRoot(std::make_unique<SceneNode>("(scene)")),
      _persistentRoot(std::make_unique<SceneNode>("(persistent)")) {
    // The roots get their state set by hand because SetActive and RefreshActivation leave root
    // nodes alone. Children compare themselves with the parent's _activeInHierarchy, so without
    // this no top-level node could become active.
    for (SceneNode* root : {_sceneRoot.get(), _persistentRoot.get()}) {
        root->_isRoot = true;
        root->_activeInHierarchy = true;
        root->_runtime = &_runtime;
    }
}

SceneManager::~SceneManager() { DestroyAll(); }

void SceneManager::DestroyAll() {
    ClearScene();
    // Children() returns a copy, so DestroyNow can erase from the root's own list while this loop
    // runs.
    for (SceneNode* node : _persistentRoot->Children()) DestroyNow(node);
    _firstFrames.clear();
}

// With duplicate names the lowest index wins; -1 means the name is not in the table.
int SceneManager::BuildIndexOf(std::string_view name) const {
    for (size_t i = 0; i < _sceneTable.size(); ++i) {
        if (_sceneTable[i] == name) return static_cast<int>(i);
    }
    return -1;
}

void SceneManager::LoadScene(int buildIndex) {
    if (buildIndex < 0 || buildIndex >= static_cast<int>(_sceneTable.size())) {
        Debug::LogError("Scene with build index " + std::to_string(buildIndex) +
                        " couldn't be loaded because it is not in the scene table");
        return;
    }
    // There is one slot, so a later request in the same frame replaces an earlier one.
    _pendingLoad = buildIndex;
}

void SceneManager::LoadScene(const std::string& name) {
    int index = BuildIndexOf(name);
    if (index < 0) {
        Debug::LogError("Scene '" + name + "' couldn't be loaded because it is not in the scene table");
        return;
    }
    _pendingLoad = index;
}

void SceneManager::LoadSceneNow(int buildIndex) {
    LoadScene(buildIndex);
    if (_pendingLoad < 0) return;
    int index = _pendingLoad;
    // Cleared before the build, so EndFrame does not load the scene again, while a load requested
    // by a callback during the build stays pending for EndFrame.
    _pendingLoad = -1;
    ClearScene();
    BuildScene(index);
}

void SceneManager::ClearScene() {
    for (SceneNode* node : _sceneRoot->Children()) DestroyNow(node);
}

// The active index, name and load count change before any node is built, so callbacks of the new
// scene already see its values. Expects an index that LoadScene has checked against the table.
void SceneManager::BuildScene(int buildIndex) {
    _activeIndex = buildIndex;
    _activeName = _sceneTable[buildIndex];
    ++_loadCount;
    std::vector<SceneNode*> built = _loader.BuildScene(_activeName, _sceneRoot.get());
    // Activation waits until the loader has returned the whole scene, so a component's first
    // notification can find nodes that come later in the order. A node that an earlier node's
    // callback marked for destruction is not started.
    for (SceneNode* node : built) {
        if (node->_activeSelf && !node->_destroyPending) node->PropagateActivation(true);
    }
    // Released only after the build, so resources that the old and the new scene share are in use
    // again by now.
    _loader.ReleaseUnusedResources();
    SceneBuilt.Raise(buildIndex);
}

// Moves the whole top-level branch, not just the given node, and keeps its world pose. Calling it
// again for a branch that is already persistent does nothing.
void SceneManager::MakePersistent(SceneNode* node) {
    if (!node) return;
    SceneNode* root = node->Root();
    if (root->_parent == _persistentRoot.get()) return;
    root->SetParent(_persistentRoot.get(), true);
}

SceneNode* SceneManager::CreateNode(std::string name) { return _sceneRoot->CreateChild(std::move(name)); }

SceneNode* SceneManager::FindNode(std::string_view pathOrName) const {
    if (pathOrName.empty()) return nullptr;
    if (pathOrName.front() == '/') {
        std::string_view rest = pathOrName.substr(1);
        for (SceneNode* root : {_sceneRoot.get(), _persistentRoot.get()}) {
            // "/A/B" searches each root for "A/B". A lone "/" leaves an empty path, for which Find
            // returns the root itself; the hidden roots are not handed out, so that gives null.
            if (SceneNode* found = root->Find(rest)) return found == root ? nullptr : found;
        }
        return nullptr;
    }
    SceneNode* inactiveMatch = nullptr;
    SceneNode* activeMatch = nullptr;
    ForEachNode([&](SceneNode& node) {
        // The walk cannot be stopped from inside the visit, so once an active match is found the
        // remaining nodes are passed over here.
        if (activeMatch || node.Name() != pathOrName || node.IsDestroyed()) return;
        if (node.ActiveInHierarchy()) {
            activeMatch = &node;
        } else if (!inactiveMatch) {
            inactiveMatch = &node;
        }
    });
    return activeMatch ? activeMatch : inactiveMatch;
}

// Depth first, a node before its children, the scene tree before the persistent one; the hidden
// roots are not visited. The visit must not free nodes, because the node's children are read after
// it returns and the copied lists hold plain pointers.
void SceneManager::ForEachNode(const std::function<void(SceneNode&)>& visit) const {
    std::function<void(SceneNode&)> walk = [&](SceneNode& node) {
        visit(node);
        for (SceneNode* child : node.Children()) walk(*child);
    };
    for (SceneNode* root : {_sceneRoot.get(), _persistentRoot.get()}) {
        for (SceneNode* top : root->Children()) walk(*top);
    }
}

Component* SceneManager::FindActiveComponent(const TypeInfo* type) const {
    Component* found = nullptr;
    ForEachNode([&](SceneNode& node) {
        if (found || !node.ActiveInHierarchy()) return;
        for (auto& component : node.Components()) {
            if (component->IsActiveAndEnabled() && component->Type() && component->Type()->IsA(type)) {
                found = component.get();
                return;
            }
        }
    });
    return found;
}

void SceneManager::Register(Component* component) {
    // The masks stand in the order of the List enum. A component with _needs 5 (1 + 4) goes on
    // FrameList and PhysicsList and skips LateList.
    static constexpr uint8_t masks[ListCount] = {Component::NeedsFrame, Component::NeedsLateFrame,
                                                 Component::NeedsPhysicsStep};
    for (int list = 0; list < ListCount; ++list) {
        if (!(component->_needs & masks[list]) || component->_listIndex[list] >= 0) continue;
        component->_listIndex[list] = static_cast<int>(_lists[list].size());
        _lists[list].push_back(component);
    }
    // A component switched off and on again before its first frame can be queued twice;
    // RunFirstFrames ignores the second entry because _started is set by then.
    if (!component->_started) _firstFrames.emplace_back(component);
}

void SceneManager::Unregister(Component* component) {
    for (int list = 0; list < ListCount; ++list) {
        int index = component->_listIndex[list];
        if (index < 0) continue;
        component->_listIndex[list] = -1;
        // The slot is emptied rather than erased, so a walk in progress keeps valid indices.
        // RunList compacts when the walk ends; outside a walk it happens at once.
        _lists[list][index] = nullptr;
        if (_walking[list]) {
            _dirty[list] = true;
        } else {
            _dirty[list] = true;
            Compact(static_cast<List>(list));
        }
    }
}

// Closes the gaps and keeps the order: [A, null, B] becomes [A, B], and B's _listIndex goes from 2
// to 1. The stored indices must follow, since Unregister uses them to find the slot.
void SceneManager::Compact(List list) {
    if (!_dirty[list]) return;
    auto& entries = _lists[list];
    size_t out = 0;
    for (size_t i = 0; i < entries.size(); ++i) {
        if (!entries[i]) continue;
        entries[i]->_listIndex[list] = static_cast<int>(out);
        entries[out++] = entries[i];
    }
    entries.resize(out);
    _dirty[list] = false;
}

void SceneManager::RunFirstFrames() {
    // OnFirstFrame may activate further components, which join the queue; the loop goes on until
    // none are left, so they also start before this frame's ticks.
    while (!_firstFrames.empty()) {
        auto pending = std::move(_firstFrames);
        _firstFrames.clear();
        for (auto& ref : pending) {
            Component* component = ref.Get();
            // An entry that is inactive now is dropped, not lost: Register queues it again at the
            // next activation because _started is still false.
            if (!component || component->_started || !component->_active) continue;
            component->_started = true;
            component->OnFirstFrame();
        }
    }
}

void SceneManager::RunList(List list, void (Component::*notify)()) {
    _walking[list] = true;
    // The count is fixed up front, so components registered during the walk wait for the next run.
    // Entries are read by index because a registration may reallocate the list.
    size_t count = _lists[list].size();
    for (size_t i = 0; i < count; ++i) {
        Component* component = _lists[list][i];
        if (component && component->_started) (component->*notify)();
    }
    _walking[list] = false;
    Compact(list);
}

void SceneManager::RunFrame() { RunList(FrameList, &Component::OnFrame); }
void SceneManager::RunLateFrame() { RunList(LateList, &Component::OnLateFrame); }
void SceneManager::RunPhysicsStep() { RunList(PhysicsList, &Component::OnPhysicsStep); }

void SceneManager::SendApplicationPause(bool paused) {
    // Targets are collected before anyone is notified, since a callback may change the trees.
    // Activity is checked only while collecting, so a component switched off by an earlier
    // callback is still told.
    std::vector<Ref<Component>> targets;
    ForEachNode([&](SceneNode& node) {
        for (auto& component : node.Components()) {
            if (component->IsActiveAndEnabled()) targets.emplace_back(component.get());
        }
    });
    for (auto& ref : targets) {
        if (Component* component = ref.Get()) component->OnApplicationPause(paused);
    }
}

void SceneManager::QueueDestroy(SceneNode* node) { _destroyNodes.emplace_back(node); }
void SceneManager::QueueDestroy(Component* component) { _destroyComponents.emplace_back(component); }

// Children are told before the node's own components. _destroyed makes OnDestroyed arrive once at
// most, and a component that was never created gets none.
void SceneManager::NotifyDestroyed(SceneNode* node) {
    for (SceneNode* child : node->Children()) NotifyDestroyed(child);
    for (auto& component : node->_components) {
        if (component->_destroyed) continue;
        component->_destroyed = true;
        StructureChanged();
        if (component->_created) component->OnDestroyed();
    }
}

// The order is mark the branch, deactivate it, send OnDestroyed, then free it. Callbacks run in
// the second and third steps and may themselves bring about the node's end, so the guard is
// checked after each before the node is touched again.
void SceneManager::DestroyNow(SceneNode* node) {
    Ref<SceneNode> guard(node);
    node->MarkDestroyed();
    if (node->_activeInHierarchy) node->PropagateActivation(false);
    if (!guard) return;
    NotifyDestroyed(node);
    if (!guard) return;
    SceneNode* parent = node->_parent;
    if (!parent) return;
    StructureChanged();
    auto& siblings = parent->_children;
    for (auto it = siblings.begin(); it != siblings.end(); ++it) {
        if (it->get() == node) {
            // Ownership is taken out of the list before the node is freed, so the destructors run
            // when the sibling list is already consistent.
            auto owned = std::move(*it);
            siblings.erase(it);
            owned.reset();
            return;
        }
    }
}

// Follows the same order as DestroyNow for a single component: deactivate, notify once, then take
// it out of its node's list, with the guard checked after each callback.
void SceneManager::DestroyComponentNow(Component* component) {
    Ref<Component> guard(component);
    component->SetActiveState(false);
    if (!guard) return;
    if (!component->_destroyed) {
        component->_destroyed = true;
        StructureChanged();
        if (component->_created) component->OnDestroyed();
    }
    if (!guard) return;
    auto& components = component->_node->_components;
    for (auto it = components.begin(); it != components.end(); ++it) {
        if (it->get() == component) {
            auto owned = std::move(*it);
            components.erase(it);
            return;
        }
    }
}

void SceneManager::EndFrame() {
    // Callbacks may queue more destroys, so passes repeat until both queues are empty. Each queue
    // is moved out first, because appending to it while looping over it would invalidate the loop.
    while (!_destroyNodes.empty() || !_destroyComponents.empty()) {
        auto components = std::move(_destroyComponents);
        _destroyComponents.clear();
        for (auto& ref : components) {
            if (Component* component = ref.Get()) DestroyComponentNow(component);
        }
        auto nodes = std::move(_destroyNodes);
        _destroyNodes.clear();
        for (auto& ref : nodes) {
            if (SceneNode* node = ref.Get()) DestroyNow(node);
        }
    }
    // Loading comes after the destroys, so the old scene is cleared with none of them outstanding.
    // A load requested while this one builds waits for the next EndFrame.
    if (_pendingLoad >= 0) {
        int index = _pendingLoad;
        _pendingLoad = -1;
        ClearScene();
        BuildScene(index);
    }
}

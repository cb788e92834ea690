#pragma once
// The scenes of the game and the live node trees.
//
// Owns two hidden roots: the active scene's (destroyed and rebuilt on every scene load) and the
// persistent one (nodes kept across scene loads). Keeps the per-frame, late-frame and physics-step
// lists of active components, the queue of first-frame notifications, and the deferred destroys and
// scene load that run at the end of the frame.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/Object.h"
#include "platform/base/Signal.h"
#include "platform/scene/SceneNode.h"

class Component;
class Runtime;
class SceneLoader;
struct TypeInfo;

class SceneManager {
public:
    SceneManager(Runtime& runtime, SceneLoader& loader);
    ~SceneManager();

    // The scene table: names by build index.
    void SetSceneTable(std::vector<std::string> names) { _sceneTable = std::move(names); }
    const std::vector<std::string>& SceneTable() const { return _sceneTable; }
    int BuildIndexOf(std::string_view name) const;

    // Loads at the end of the current frame; an unknown index or name logs an error and loads nothing.
    void LoadScene(int buildIndex);
    void LoadScene(const std::string& name);
    // Loads at once (start-up and tests).
    void LoadSceneNow(int buildIndex);
    bool LoadPending() const { return _pendingLoad >= 0; }
    const std::string& ActiveSceneName() const { return _activeName; }
    int ActiveSceneIndex() const { return _activeIndex; }
    int LoadCount() const { return _loadCount; }
    // Raised with the build index once a loaded scene's nodes are built and activated.
    Signal<int> SceneBuilt;

    SceneNode* SceneRoot() const { return _sceneRoot.get(); }
    SceneNode* PersistentRoot() const { return _persistentRoot.get(); }
    // Keeps the node's top-level ancestor across scene loads.
    void MakePersistent(SceneNode* node);
    // A new top-level node in the active scene.
    SceneNode* CreateNode(std::string name);

    // "/A/B" from the top, or a node name (the first in hierarchy order, active ones first).
    SceneNode* FindNode(std::string_view pathOrName) const;
    Component* FindActiveComponent(const TypeInfo* type) const;
    template <class T> T* FindObjectOfType() const;
    void ForEachNode(const std::function<void(SceneNode&)>& visit) const;

    // Changes whenever a node is added, removed, re-parented, re-ordered or re-tagged, or gains or
    // loses a component: lets callers keep what they found by walking the tree.
    uint64_t StructureVersion() const { return _structureVersion; }
    void StructureChanged() { ++_structureVersion; }

    // Component bookkeeping (called by Component).
    void Register(Component* component);
    void Unregister(Component* component);
    void QueueDestroy(SceneNode* node);
    void QueueDestroy(Component* component);

    // Frame phases (called by Engine).
    void RunFirstFrames();
    void RunFrame();
    void RunLateFrame();
    void RunPhysicsStep();
    void EndFrame();
    void SendApplicationPause(bool paused);
    void DestroyAll();

private:
    enum List { FrameList, LateList, PhysicsList, ListCount };
    void RunList(List list, void (Component::*notify)());
    void Compact(List list);
    void DestroyNow(SceneNode* node);
    void DestroyComponentNow(Component* component);
    void NotifyDestroyed(SceneNode* node);
    void ClearScene();
    void BuildScene(int buildIndex);

    Runtime& _runtime;
    SceneLoader& _loader;
    std::vector<std::string> _sceneTable;
    std::unique_ptr<SceneNode> _sceneRoot;
    std::unique_ptr<SceneNode> _persistentRoot;
    std::string _activeName;
    int _activeIndex = -1;
    int _pendingLoad = -1;
    int _loadCount = 0;
    uint64_t _structureVersion = 0;
    std::vector<Component*> _lists[ListCount];
    bool _walking[ListCount] = {};
    bool _dirty[ListCount] = {};
    std::vector<Ref<Component>> _firstFrames;
    std::vector<Ref<SceneNode>> _destroyNodes;
    std::vector<Ref<Component>> _destroyComponents;
};

template <class T>
T* SceneManager::FindObjectOfType() const {
    for (SceneNode* root : {_sceneRoot.get(), _persistentRoot.get()}) {
        for (T* found : root->GetComponentsInChildren<T>(false)) {
            if (found->IsActiveAndEnabled()) return found;
        }
    }
    return nullptr;
}

#pragma once
// A node of the scene graph: name, tag, layer, own active flag, parent, ordered children,
// a transform (local position, rotation and scale) and components.
//
// Contract:
// - Nodes are owned by their parent (top-level nodes by the SceneManager). Destroy() is deferred to
//   the end of the frame, so pointers taken during a frame stay valid until it ends.
// - Changing the active flag runs the component notifications at once: became-active parent before
//   children, became-inactive children before parent (see Component.h).
// - Re-parenting keeps the world pose unless asked otherwise.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "platform/base/Object.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"
#include "platform/reflect/Arg.h"

class Component;
class Engine;
struct NamedCall;
class Runtime;
class SceneManager;
struct TypeInfo;

class SceneNode : public Object {
public:
    explicit SceneNode(std::string name = "Node");
    ~SceneNode() override;

    // Identity
    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    const std::string& Tag() const { return _tag; }
    void SetTag(std::string tag);
    bool CompareTag(std::string_view tag) const { return _tag == tag; }
    // For lookups on every frame: compare TagHash() with a hash taken once, then the text.
    uint64_t TagHash() const { return _tagHash; }
    static constexpr uint64_t HashName(std::string_view text) {
        uint64_t hash = 14695981039346656037ull;  // FNV-1a
        for (char c : text) hash = (hash ^ static_cast<unsigned char>(c)) * 1099511628211ull;
        return hash;
    }
    int Layer() const { return _layer; }
    void SetLayer(int layer) { _layer = layer; }
    std::string Path() const;  // "/Root/Child" from the top of its tree

    // Activity
    bool ActiveSelf() const { return _activeSelf; }
    bool ActiveInHierarchy() const { return _activeInHierarchy; }
    void SetActive(bool active);
    bool IsDestroyed() const { return _destroyPending; }
    void Destroy();  // deferred to the end of the frame
    bool IsPersistent() const;

    // Hierarchy
    SceneNode* Parent() const { return _parent; }
    SceneNode* Root();
    size_t ChildCount() const { return _children.size(); }
    SceneNode* Child(size_t index) const { return _children[index].get(); }
    std::vector<SceneNode*> Children() const;
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    SceneNode* Find(std::string_view relativePath) const;  // "A/B" below this node
    SceneNode* FindInDescendants(std::string_view name);   // depth-first, hierarchy order
    SceneNode* CreateChild(std::string name);
    // Takes a node built apart (content loading); activates it now unless told to wait.
    SceneNode* AdoptChild(std::unique_ptr<SceneNode> child, bool activate = true);
    // Brings the node's activity in line with its parent's (after an adoption that waited).
    void RefreshActivation();
    void SetParent(SceneNode* parent, bool keepWorldPose = true);
    bool IsDescendantOf(const SceneNode* ancestor) const;

    // Transform. World values are cached and recomputed only after this node or a parent moved.
    const Vector3& LocalPosition() const { return _localPosition; }
    void SetLocalPosition(const Vector3& position) { _localPosition = position; MarkWorldDirty(); }
    const Quaternion& LocalRotation() const { return _localRotation; }
    void SetLocalRotation(const Quaternion& rotation) { _localRotation = rotation; MarkWorldDirty(); }
    const Vector3& LocalScale() const { return _localScale; }
    void SetLocalScale(const Vector3& scale) { _localScale = scale; MarkWorldDirty(); }
    Vector3 LocalEulerAngles() const { return _localRotation.EulerAngles(); }
    void SetLocalEulerAngles(const Vector3& degrees) { SetLocalRotation(Quaternion::Euler(degrees)); }
    Vector3 Position() const { return World().position; }
    void SetPosition(const Vector3& position);
    Quaternion Rotation() const { return World().rotation; }
    void SetRotation(const Quaternion& rotation);
    Vector3 EulerAngles() const { return Rotation().EulerAngles(); }
    void SetEulerAngles(const Vector3& degrees) { SetRotation(Quaternion::Euler(degrees)); }
    Vector3 LossyScale() const { return World().scale; }
    // Changes whenever the world pose may have changed: lets callers keep values derived from it.
    uint64_t WorldVersion() const { return _worldVersion; }
    bool WorldDirty() const { return _worldDirty; }
    Vector3 Forward() const { return Rotation() * Vector3::Forward(); }
    Vector3 Right() const { return Rotation() * Vector3::Right(); }
    Vector3 Up() const { return Rotation() * Vector3::Up(); }
    Vector3 TransformPoint(const Vector3& local) const;
    Vector3 InverseTransformPoint(const Vector3& world) const;
    void LookAt(const Vector3& worldTarget);
    void Translate(const Vector3& worldDelta) { SetPosition(Position() + worldDelta); }

    // Components
    template <class T> T* GetComponent() const;
    template <class T> std::vector<T*> GetComponents() const;
    template <class T> T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T> std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T> T* GetComponentInParent() const;
    template <class T> T* AddComponent();
    Component* AddComponent(std::unique_ptr<Component> component);
    Component* FindComponent(const TypeInfo* type) const;  // first whose registered type is (or derives from) type
    const std::vector<std::unique_ptr<Component>>& Components() const { return _components; }
    void RemoveComponent(Component* component);  // deferred, like Destroy

    // Messages: the operation called on every component that has it; false when none has.
    bool SendMessage(std::string_view operation, const Arg& arg);
    bool SendMessage(const NamedCall& message);
    // Why the components cannot take the call, including what the receiving operations check of the
    // argument's value (empty when they can).
    std::string CallProblem(const NamedCall& call) const;

    Runtime* GetRuntime() const { return _runtime; }
    // The running engine, for code that includes Engine.h.
    template <class E = Engine> E* GetEngine() const { return static_cast<E*>(_runtime); }

private:
    friend class SceneManager;
    friend class Component;
    friend class ContentBuilder;

    // The node's world pose: x_world = axisX * x + axisY * y + axisZ * z + position for a local x.
    struct WorldPose {
        Vector3 axisX, axisY, axisZ, position;
        Quaternion rotation;
        Vector3 scale;
    };
    const WorldPose& World() const;
    void MarkWorldDirty();
    void PropagateActivation(bool active);
    void Attach(Runtime* runtime);
    void MarkDestroyed();

    std::string _name;
    std::string _tag = "Untagged";
    uint64_t _tagHash = HashName("Untagged");
    int _layer = 0;
    bool _activeSelf = true;
    bool _activeInHierarchy = false;
    bool _destroyPending = false;
    bool _isRoot = false;  // the hidden top of a scene or of the persistent nodes
    SceneNode* _parent = nullptr;
    Runtime* _runtime = nullptr;
    std::vector<std::unique_ptr<SceneNode>> _children;
    std::vector<std::unique_ptr<Component>> _components;
    Vector3 _localPosition = Vector3::Zero();
    Quaternion _localRotation = Quaternion::Identity();
    Vector3 _localScale = Vector3::One();
    mutable WorldPose _world;
    mutable bool _worldDirty = true;  // a dirty node's descendants are all dirty too
    uint64_t _worldVersion = 0;
};

#include "platform/scene/SceneNode.inl"

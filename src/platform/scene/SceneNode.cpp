/*
 * Implements the tree of nodes: ownership, activation, poses, lookup and the components each node
 * holds. A parent owns its children and components, while the pointers back up are plain. Whether
 * a node is active follows from its own switch and its parent's state, and changes travel down
 * through PropagateActivation. World poses are computed on demand: setters store local values and
 * mark the branch dirty, and World() rebuilds from the parent when next asked. Structural edits
 * raise the SceneManager's version, and destruction is only marked here and queued there.
 */
#include "platform/scene/SceneNode.h"

#include <algorithm>
#include <cassert>

#include "platform/base/Log.h"
#include "platform/reflect/NamedCall.h"
#include "platform/reflect/Registry.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/SceneManager.h"

SceneNode::SceneNode(std::string name) : _name(std::move(name)) {}

SceneNode::~SceneNode() {
    // Children go first, then components, so a component never outlives the node it points at.
    _children.clear();
    _components.clear();
}

// Built from the node upwards by putting each name in front: B under top-level A gives "/A/B", the
// form FindNode accepts. The hidden root contributes nothing.
std::string SceneNode::Path() const {
    if (_isRoot) return "";
    std::string path;
    for (const SceneNode* node = this; node && !node->_isRoot; node = node->_parent) {
        path.insert(0, "/" + node->_name);
    }
    return path;
}

void SceneNode::SetTag(std::string tag) {
    _tag = std::move(tag);
    _tagHash = HashName(_tag);
    if (_runtime) _runtime->Scenes().StructureChanged();
}

void SceneNode::SetActive(bool active) {
    if (_activeSelf == active) return;
    _activeSelf = active;
    // Without a runtime, only the switch is recorded; nothing is notified.
    if (!_runtime || _isRoot) return;
    bool parentActive = !_parent || _parent->_activeInHierarchy;
    bool now = active && parentActive;
    // Switching a node on under an inactive parent changes nothing yet. The parent's own
    // activation later reads _activeSelf and brings the node up then.
    if (now != _activeInHierarchy) PropagateActivation(now);
}

// Going up, a node's components come before its children; going down, children come first. The
// flag is set before any callback, so code running inside one already sees the new state.
void SceneNode::PropagateActivation(bool active) {
    if (active) {
        _activeInHierarchy = true;
        // Copied because a callback may add components to this node. Those are not missed:
        // AddComponent activates them itself, as the node already counts as active.
        std::vector<Component*> components;
        for (auto& c : _components) components.push_back(c.get());
        for (Component* c : components) {
            if (!_activeInHierarchy) return;  // a component switched its own node off again
            c->SetActiveState(true);
        }
        for (SceneNode* child : Children()) {
            if (!_activeInHierarchy) return;
            // A child that a callback has already activated is skipped, so its branch is not
            // activated twice.
            if (child->_activeSelf && !child->_activeInHierarchy) child->PropagateActivation(true);
        }
    } else {
        // Cleared first, so a callback that switches a child on during the shutdown finds an
        // inactive parent and does not start it again.
        _activeInHierarchy = false;
        for (SceneNode* child : Children()) {
            if (child->_activeInHierarchy) child->PropagateActivation(false);
        }
        std::vector<Component*> components;
        for (auto& c : _components) components.push_back(c.get());
        for (Component* c : components) c->SetActiveState(false);
    }
}

void SceneNode::Attach(Runtime* runtime) {
    _runtime = runtime;
    for (auto& child : _children) child->Attach(runtime);
}

// Marks the whole branch at once, so Find stops returning it, while the memory stays until
// EndFrame. Repeated calls, or calls on a child of a marked node, do nothing; the child goes with
// its parent.
void SceneNode::Destroy() {
    if (_destroyPending || _isRoot) return;
    MarkDestroyed();
    if (_runtime) _runtime->Scenes().QueueDestroy(this);
}

void SceneNode::MarkDestroyed() {
    _destroyPending = true;
    for (auto& child : _children) child->MarkDestroyed();
}

// Climbs to the top-level ancestor and asks which hidden root holds it. A node without a runtime
// is not persistent.
bool SceneNode::IsPersistent() const {
    const SceneNode* node = this;
    while (node->_parent && !node->_parent->_isRoot) node = node->_parent;
    return _runtime && node->_parent == _runtime->Scenes().PersistentRoot();
}

// Stops just below the hidden root: for C under B under top-level A it returns A. In a detached
// tree it returns the topmost node.
SceneNode* SceneNode::Root() {
    SceneNode* node = this;
    while (node->_parent && !node->_parent->_isRoot) node = node->_parent;
    return node;
}

// Returns a copy, so callers can loop while callbacks add, move or remove children. The pointers
// do not keep the nodes alive.
std::vector<SceneNode*> SceneNode::Children() const {
    std::vector<SceneNode*> children;
    children.reserve(_children.size());
    for (auto& child : _children) children.push_back(child.get());
    return children;
}

int SceneNode::SiblingIndex() const {
    if (!_parent) return 0;
    for (size_t i = 0; i < _parent->_children.size(); ++i) {
        if (_parent->_children[i].get() == this) return static_cast<int>(i);
    }
    return 0;
}

// The index is the final position, counted after the node has been taken out: moving A to 2 in [A,
// B, C] leaves [B, C], then gives [B, C, A]. Out-of-range values are clamped, so 10 also means
// last here.
void SceneNode::SetSiblingIndex(int index) {
    if (!_parent) return;
    auto& siblings = _parent->_children;
    int current = SiblingIndex();
    index = std::clamp(index, 0, static_cast<int>(siblings.size()) - 1);
    auto moved = std::move(siblings[current]);
    siblings.erase(siblings.begin() + current);
    siblings.insert(siblings.begin() + index, std::move(moved));
    if (_runtime) _runtime->Scenes().StructureChanged();
}

// Walks one part at a time: "B/C" takes "B" from 0 to 1, then "C" from 2 to 3, and ends when start
// reaches 4. Empty parts and "." stay on the same node, so an empty path returns this node and
// "B/" returns B.
SceneNode* SceneNode::Find(std::string_view relativePath) const {
    const SceneNode* node = this;
    size_t start = 0;
    while (node && start <= relativePath.size()) {
        size_t end = relativePath.find('/', start);
        if (end == std::string_view::npos) end = relativePath.size();
        std::string_view part = relativePath.substr(start, end - start);
        if (part == "..") {
            // ".." stops below the hidden root, so going up from a top-level node finds nothing.
            node = node->_parent && !node->_parent->_isRoot ? node->_parent : nullptr;
        } else if (!part.empty() && part != ".") {
            const SceneNode* next = nullptr;
            for (auto& child : node->_children) {
                // The first matching sibling is taken for good. If it lacks the next part the
                // search fails, even when a later sibling of the same name has it.
                if (child->_name == part && !child->_destroyPending) {
                    next = child.get();
                    break;
                }
            }
            node = next;
        }
        start = end + 1;
    }
    return const_cast<SceneNode*>(node);
}

// Depth first, so a match deep under an earlier child wins over a direct child further on.
SceneNode* SceneNode::FindInDescendants(std::string_view name) {
    for (auto& child : _children) {
        if (child->_name == name && !child->_destroyPending) return child.get();
        if (SceneNode* found = child->FindInDescendants(name)) return found;
    }
    return nullptr;
}

SceneNode* SceneNode::CreateChild(std::string name) {
    return AdoptChild(std::make_unique<SceneNode>(std::move(name)));
}

// Parent, runtime and list membership are in place before activation, because activation runs
// callbacks that may use them. With activate false the caller can finish setting the node up and
// call RefreshActivation afterwards.
SceneNode* SceneNode::AdoptChild(std::unique_ptr<SceneNode> child, bool activate) {
    SceneNode* raw = child.get();
    raw->_parent = this;
    raw->MarkWorldDirty();
    raw->Attach(_runtime);
    _children.push_back(std::move(child));
    if (_runtime) _runtime->Scenes().StructureChanged();
    if (activate) raw->RefreshActivation();
    return raw;
}

void SceneNode::RefreshActivation() {
    if (!_runtime || _isRoot) return;
    // A node marked for destruction counts as inactive, so refreshing it cannot start it again.
    bool now = _activeSelf && (!_parent || _parent->_activeInHierarchy) && !_destroyPending;
    if (now != _activeInHierarchy) PropagateActivation(now);
}

bool SceneNode::IsDescendantOf(const SceneNode* ancestor) const {
    for (const SceneNode* node = _parent; node; node = node->_parent) {
        if (node == ancestor) return true;
    }
    return false;
}

void SceneNode::SetParent(SceneNode* parent, bool keepWorldPose) {
    if (!parent && _runtime) parent = _runtime->Scenes().SceneRoot();
    if (!parent || parent == _parent || _isRoot) return;
    // Moving a node below itself would close a loop, and the upward walks over _parent would then
    // never end.
    if (parent == this || parent->IsDescendantOf(this)) {
        Debug::LogError("Cannot parent " + Path() + " under its own descendant " + parent->Path());
        return;
    }
    // The world pose has to be read before the move, since it is computed through the old parent.
    Vector3 position = Position();
    Quaternion rotation = Rotation();
    Vector3 scale = LossyScale();

    std::unique_ptr<SceneNode> self;
    if (_parent) {
        auto& siblings = _parent->_children;
        auto it = std::find_if(siblings.begin(), siblings.end(), [this](auto& c) { return c.get() == this; });
        self = std::move(*it);
        siblings.erase(it);
    } else {
        // A node without a parent passes into the new parent's ownership here, so nothing else may
        // own it by then.
        self.reset(this);
    }
    _parent = parent;
    parent->_children.push_back(std::move(self));
    MarkWorldDirty();
    if (_runtime) _runtime->Scenes().StructureChanged();
    if (parent->_runtime != _runtime) Attach(parent->_runtime);

    if (keepWorldPose) {
        SetPosition(position);
        SetRotation(rotation);
        Vector3 parentScale = parent->LossyScale();
        auto safe = [](float v) { return v == 0.0f ? 1.0f : v; };
        // Divides axis by axis: world scale 6 under a parent of scale 2 gives local 3. A parent
        // scale of 0 is treated as 1 to avoid dividing by zero.
        _localScale = Vector3{scale.x / safe(parentScale.x), scale.y / safe(parentScale.y), scale.z / safe(parentScale.z)};
        MarkWorldDirty();
    }
    // Left until last, so callbacks see the final parent and pose.
    bool now = _activeSelf && parent->_activeInHierarchy;
    if (_runtime && now != _activeInHierarchy) PropagateActivation(now);
}

void SceneNode::MarkWorldDirty() {
    // Stopping here relies on a rule: below a dirty node everything is dirty too. World() keeps it
    // by bringing the parent up to date before the child. It also means _worldVersion rises once
    // for several moves with no read in between.
    if (_worldDirty) return;
    _worldDirty = true;
    ++_worldVersion;
    for (auto& child : _children) child->MarkWorldDirty();
}

// The axes hold rotation and scale together, so a point is carried over by three scaled additions.
// Under an unrotated parent at (5,0,0) with scale 2, local (1,0,0) becomes (2,0,0) + (5,0,0) =
// (7,0,0). The axes are directions and do not get the parent's position added.
const SceneNode::WorldPose& SceneNode::World() const {
    if (!_worldDirty) return _world;
    Vector3 x = _localRotation * Vector3{_localScale.x, 0, 0};
    Vector3 y = _localRotation * Vector3{0, _localScale.y, 0};
    Vector3 z = _localRotation * Vector3{0, 0, _localScale.z};
    if (!_parent || _parent->_isRoot) {
        _world = WorldPose{x, y, z, _localPosition, _localRotation, _localScale};
    } else {
        const WorldPose& p = _parent->World();
        auto apply = [&p](const Vector3& v) { return p.axisX * v.x + p.axisY * v.y + p.axisZ * v.z; };
        _world = WorldPose{apply(x), apply(y), apply(z), apply(_localPosition) + p.position, p.rotation * _localRotation,
                           Vector3{p.scale.x * _localScale.x, p.scale.y * _localScale.y, p.scale.z * _localScale.z}};
    }
    _worldDirty = false;
    return _world;
}

void SceneNode::SetPosition(const Vector3& position) {
    _localPosition = (!_parent || _parent->_isRoot) ? position : _parent->InverseTransformPoint(position);
    MarkWorldDirty();
}

void SceneNode::SetRotation(const Quaternion& rotation) {
    // World rotation is parent times local, so the parent's inverse goes on the left to solve for
    // local.
    _localRotation = (!_parent || _parent->_isRoot) ? rotation : _parent->Rotation().Inverse() * rotation;
    MarkWorldDirty();
}

Vector3 SceneNode::TransformPoint(const Vector3& local) const {
    const WorldPose& w = World();
    return w.axisX * local.x + w.axisY * local.y + w.axisZ * local.z + w.position;
}

// Starts at the topmost ancestor and undoes each level in reverse: position, rotation, then scale.
// In the example at World(), x = 7 becomes 7 - 5 = 2, then 2 / 2 = 1. A scale of 0 is divided as
// 1.
Vector3 SceneNode::InverseTransformPoint(const Vector3& world) const {
    Vector3 inParent = (!_parent || _parent->_isRoot) ? world : _parent->InverseTransformPoint(world);
    Vector3 unrotated = _localRotation.Inverse() * (inParent - _localPosition);
    auto safe = [](float v) { return v == 0.0f ? 1.0f : v; };
    return Vector3{unrotated.x / safe(_localScale.x), unrotated.y / safe(_localScale.y), unrotated.z / safe(_localScale.z)};
}

void SceneNode::LookAt(const Vector3& worldTarget) {
    Vector3 direction = worldTarget - Position();
    // A target at the node's own position gives no direction, so the rotation is left as it is.
    if (direction.SqrMagnitude() > 0.0f) SetRotation(Quaternion::LookRotation(direction));
}

Component* SceneNode::AddComponent(std::unique_ptr<Component> component) {
    Component* raw = component.get();
    raw->_node = this;
    // The lookup uses the object's real class, and only if no type has been set already. Without a
    // type, FindComponent and SendMessage pass the component over.
    if (!raw->_type && _runtime) raw->_type = _runtime->GetRegistry().Find(typeid(*raw));
    _components.push_back(std::move(component));
    if (_runtime) _runtime->Scenes().StructureChanged();
    // Comes after the component is in the list, so its callbacks can already find it on the node.
    // On an inactive node this waits for PropagateActivation.
    if (_activeInHierarchy && _runtime) raw->SetActiveState(true);
    return raw;
}

// A component waiting for removal is still found until EndFrame destroys it, because only
// _destroyed is checked.
Component* SceneNode::FindComponent(const TypeInfo* type) const {
    for (auto& component : _components) {
        if (component->_destroyed || !component->_type) continue;
        if (component->_type->IsA(type)) return component.get();
    }
    return nullptr;
}

void SceneNode::RemoveComponent(Component* component) {
    if (!component || component->_destroyPending) return;
    // The mark keeps a component from being queued twice.
    component->_destroyPending = true;
    if (_runtime) _runtime->Scenes().QueueDestroy(component);
}

bool SceneNode::SendMessage(std::string_view operation, const Arg& arg) {
    // Receivers are gathered before the first call, because an operation may add components and so
    // reallocate the list.
    std::vector<Component*> targets;
    for (auto& component : _components) {
        if (component->Type() && component->Type()->FindOperation(operation)) targets.push_back(component.get());
    }
    Ref<SceneNode> guard(this);
    for (Component* component : targets) component->CallByName(operation, arg);
    // True means that a component has the operation, not that the argument was accepted; the
    // results of CallByName are not looked at.
    return !targets.empty();
}

bool SceneNode::SendMessage(const NamedCall& message) { return SendMessage(message.operation, message.argument); }

std::string SceneNode::CallProblem(const NamedCall& call) const {
    std::vector<NamedCall::Receiver> receivers;
    for (const auto& held : _components) {
        // Components without a type are left out, as they are in SendMessage, so the check covers
        // the same possible receivers.
        if (held->Type()) receivers.push_back({held->Type(), held.get()});
    }
    return call.ProblemAmong(receivers, _name);
}

/*
 * Moves a component between inactive and active and owns its routines, while the scheduler resumes
 * them and keeps the timed calls. SetActiveState() combines the node's state with the component's
 * own switch and sends the notifications. Code that ends routines first takes them out of
 * _routines, since stopping or destroying one can run other code.
 */
#include "platform/scene/Component.h"

#include <algorithm>
#include <atomic>

#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/reflect/TypeInfo.h"
#include "platform/routine/RoutineScheduler.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneNode.h"

Component::~Component() {
    // Routines reference their owner: they die first.
    auto routines = std::move(_routines);
    _routines.clear();
    for (auto& routine : routines) {
        if (_node && _node->_engine) _node->_engine->Routines().Stop(std::move(routine));
    }
}

Engine& Component::GetEngine() const { return *_node->_engine; }

const std::string& Component::TypeName() const {
    static const std::string unregistered = "(unregistered component)";
    return _type ? _type->name : unregistered;
}

void Component::SetEnabled(bool enabled) {
    if (_enabled == enabled) return;
    _enabled = enabled;
    // Before creation only the flag changes; SetActiveState() reads it once the node becomes
    // active.
    if (_node && _node->_engine && _created) SetActiveState(_node->_activeInHierarchy);
}

void Component::SetActiveState(bool nodeActive) {
    if (_destroyed) return;
    if (nodeActive && !_created) {
        // Set before the call, so a SetEnabled() inside OnCreated() cannot trigger it a second
        // time.
        _created = true;
        OnCreated();
        // OnCreated() may have deactivated the node or destroyed this component; enabling it then
        // would be wrong.
        if (!_node->_activeInHierarchy || _destroyed) return;
    }
    bool active = nodeActive && _enabled && _created;
    if (active == _active) return;
    // Stored before the notifications: OnEnabled() can already start routines, and StartRoutine()
    // refuses them during OnDisabled().
    _active = active;
    Engine& engine = GetEngine();
    if (active) {
        engine.Scenes().Register(this);
        OnEnabled();
    } else {
        engine.Scenes().Unregister(this);
        OnDisabled();
        StopAllRoutines();
    }
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (!_active) {
        Debug::LogWarning("A routine cannot start on " + TypeName() + " of " + _node->Path() + ": it is inactive");
        return {};
    }
    if (routine.Done()) return {};
    // Stored before it starts, because a routine that never waits ends inside Start(), and
    // ReleaseRoutine() then looks for it in this list.
    _routines.push_back(std::move(routine));
    return GetEngine().Routines().Start(_routines.back(), this);
}

void Component::StopRoutine(RoutineHandle handle) {
    if (!handle) return;
    RoutineScheduler& scheduler = GetEngine().Routines();
    // The generation is compared too, so an old handle whose slot now serves another routine stops
    // nothing.
    if (!scheduler.IsAlive(handle)) return;
    auto it = std::find_if(_routines.begin(), _routines.end(),
                           [&](const Routine& r) { return scheduler.SlotOf(r) == handle.slot; });
    if (it == _routines.end()) return;
    // Moved out before the erase, which would destroy it at once. A routine may be stopping
    // itself, and Stop() can then defer the destruction until it has returned control.
    Routine stopped = std::move(*it);
    _routines.erase(it);
    scheduler.Stop(std::move(stopped));
}

void Component::StopAllRoutines() {
    if (_routines.empty()) return;
    auto routines = std::move(_routines);
    _routines.clear();
    for (auto& routine : routines) GetEngine().Routines().Stop(std::move(routine));
}

void Component::ReleaseRoutine(uint32_t slot) {
    RoutineScheduler& scheduler = GetEngine().Routines();
    auto it = std::find_if(_routines.begin(), _routines.end(),
                           [&](const Routine& r) { return scheduler.SlotOf(r) == slot; });
    if (it == _routines.end()) return;
    // The local destroys the finished routine on return, after the list is consistent again, and
    // its destructor frees the slot.
    Routine finished = std::move(*it);
    _routines.erase(it);
}

void Component::Invoke(const std::string& operation, float delay) {
    GetEngine().Routines().AddInvoke(this, operation, delay);
}

void Component::CancelInvoke() { GetEngine().Routines().CancelInvokes(this, nullptr); }

void Component::CancelInvoke(const std::string& operation) { GetEngine().Routines().CancelInvokes(this, &operation); }

bool Component::IsInvoking(const std::string& operation) const {
    return GetEngine().Routines().IsInvoking(this, operation);
}

// Numbers run 0, 1, 2 and so on, one per queried type, and index each component's _casts. The
// counter is atomic so that two threads cannot draw the same number.
int Component::NextCastId() {
    static std::atomic<int> next{0};
    return next++;
}

/*
 * Drives a component's life cycle and owns its routines. Changes of the enabled flag and of the
 * node's activity meet in SetActiveState, which creates the component once and then registers or
 * unregisters it as the combined state changes. Routines sit in `_routines` while the scheduler
 * runs them, and are moved out of that list before they are stopped or released. Calls by name end
 * in CallByName, whether made directly or delayed through Invoke, the scheduler and RunInvoke.
 */
#include "platform/scene/Component.h"

#include <algorithm>
#include <atomic>

#include "platform/base/Log.h"
#include "platform/reflect/NamedCall.h"
#include "platform/reflect/TypeInfo.h"
#include "platform/routine/RoutineScheduler.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneNode.h"

Component::~Component() {
    // Routines reference their owner: they die first.
    auto routines = std::move(_routines);
    _routines.clear();
    for (auto& routine : routines) {
        // Without a node or runtime the routines stay in the local vector and are destroyed with
        // it.
        if (_node && _node->_runtime) _node->_runtime->Routines().Stop(std::move(routine));
    }
}

Runtime& Component::GetRuntime() const { return *_node->_runtime; }

const std::string& Component::TypeName() const {
    static const std::string unregistered = "(unregistered component)";
    return _type ? _type->name : unregistered;
}

void Component::SetEnabled(bool enabled) {
    if (_enabled == enabled) return;
    _enabled = enabled;
    // Before creation only the flag is kept; SetActiveState reads it once the node becomes active.
    if (_node && _node->_runtime && _created) SetActiveState(_node->_activeInHierarchy);
}

void Component::SetActiveState(bool nodeActive) {
    if (_destroyed) return;
    // Creation depends on the node alone, so a disabled component on an active node still gets
    // OnCreated, but not OnEnabled.
    if (nodeActive && !_created) {
        // Set before the callback, so that a SetEnabled call inside OnCreated does not create the
        // component again.
        _created = true;
        OnCreated();
        // OnCreated may have deactivated the node or destroyed this component, which leaves
        // `nodeActive` out of date.
        if (!_node->_activeInHierarchy || _destroyed) return;
    }
    bool active = nodeActive && _enabled && _created;
    if (active == _active) return;
    // Set before the callbacks because StartRoutine reads it: OnEnabled can start routines, while
    // OnDisabled is refused.
    _active = active;
    Runtime& engine = GetRuntime();
    if (active) {
        engine.Scenes().Register(this);
        OnEnabled();
    } else {
        engine.Scenes().Unregister(this);
        OnDisabled();
        // Comes after OnDisabled, which therefore still finds the routines in place.
        StopAllRoutines();
    }
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (!_active) {
        Debug::LogWarning("A routine cannot start on " + TypeName() + " of " + _node->Path() + ": it is inactive");
        return {};
    }
    // An empty or already ended routine gives a handle that names nothing.
    if (routine.Done()) return {};
    // Stored before it starts: a routine that ends in its first run is looked up in this list by
    // ReleaseRoutine.
    _routines.push_back(std::move(routine));
    return GetRuntime().Routines().Start(_routines.back(), this);
}

void Component::StopRoutine(RoutineHandle handle) {
    if (!handle) return;
    RoutineScheduler& scheduler = GetRuntime().Routines();
    // The search below compares slots only, so the generation has to be checked first; otherwise
    // an old handle could stop a newer routine that reuses the slot.
    if (!scheduler.IsAlive(handle)) return;
    auto it = std::find_if(_routines.begin(), _routines.end(),
                           [&](const Routine& r) { return scheduler.SlotOf(r) == handle.slot; });
    if (it == _routines.end()) return;
    // Moved out and erased before the stop, because destroying the routine runs destructors that
    // may change `_routines`.
    Routine stopped = std::move(*it);
    _routines.erase(it);
    scheduler.Stop(std::move(stopped));
}

void Component::StopAllRoutines() {
    if (_routines.empty()) return;
    // Emptying the member first keeps this loop clear of changes made to `_routines` while
    // routines are being destroyed.
    auto routines = std::move(_routines);
    _routines.clear();
    for (auto& routine : routines) GetRuntime().Routines().Stop(std::move(routine));
}

void Component::ReleaseRoutine(uint32_t slot) {
    RoutineScheduler& scheduler = GetRuntime().Routines();
    auto it = std::find_if(_routines.begin(), _routines.end(),
                           [&](const Routine& r) { return scheduler.SlotOf(r) == slot; });
    // Nothing is found when the routine was stopped while it ran; the scheduler's deferred stops
    // hold it then.
    if (it == _routines.end()) return;
    // The local is destroyed on return, after the list is consistent again, and its destructor
    // gives the slot back.
    Routine finished = std::move(*it);
    _routines.erase(it);
}

// The call is checked when it is made, not when it falls due: a misspelt name is reported at its
// cause, and nothing is scheduled.
void Component::Invoke(const std::string& operation, float delay) {
    // The empty argument matches the one RunInvoke passes later, so the check covers the call that
    // will be made.
    NamedCall call{TypeName(), operation, {}};
    if (std::string problem = call.ProblemWith(Type()); !problem.empty()) {
        Debug::LogError("Invoke on " + Node().Path() + ": " + problem);
        return;
    }
    GetRuntime().Routines().AddInvoke(this, operation, delay);
}

void Component::RunInvoke(const std::string& operation) { CallByName(operation, {}); }

namespace {
// Ints widen to floats, as authored numbers are written without a decimal point.
bool Fit(ArgKind wanted, const Arg& arg, Arg& fitted) {
    ArgKind given = KindOf(arg);
    if (given == wanted) {
        fitted = arg;
        return true;
    }
    // Widening goes one way: an int 3 becomes 3.0 for a float operation, but a float given to an
    // int operation is refused.
    if (wanted == ArgKind::Float && given == ArgKind::Int) {
        fitted = static_cast<float>(std::get<int>(arg));
        return true;
    }
    return false;
}
}  // namespace

bool Component::CallByName(std::string_view operation, const Arg& arg) {
    const OperationInfo* op = _type ? _type->FindOperation(operation) : nullptr;
    if (!op) {
        Debug::LogError("No operation '" + std::string(operation) + "' on " + TypeName() + " of " + Node().Path());
        return false;
    }
    Arg fitted;
    // The operation receives `fitted`, not `arg`, so it gets the kind it declares.
    if (!Fit(op->arg, arg, fitted)) {
        Debug::LogError("Operation " + TypeName() + "." + op->name + " takes " + ArgKindName(op->arg) + ", not " +
                        ArgKindName(KindOf(arg)));
        return false;
    }
    op->call(*this, fitted);
    return true;
}

// A null operation cancels all of this component's pending calls.
void Component::CancelInvoke() { GetRuntime().Routines().CancelInvokes(this, nullptr); }

void Component::CancelInvoke(const std::string& operation) { GetRuntime().Routines().CancelInvokes(this, &operation); }

bool Component::IsInvoking(const std::string& operation) const {
    return GetRuntime().Routines().IsInvoking(this, operation);
}

int Component::NextCastId() {
    // One counter serves all components, and being atomic it gives different ids to callers on
    // different threads.
    static std::atomic<int> next{0};
    return next++;
}

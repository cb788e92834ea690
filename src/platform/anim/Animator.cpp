/*
 * Plays a controller's states on a node, blends between them and poses the model. OnFrame takes a
 * due transition, advances time, sends events, tells listeners and gathers IK goals; OnLateFrame
 * then steps the poser. Listeners and event receivers may call Play or SetController in the middle
 * of a step, so each change of state raises _serial, and a step drops its remaining work once it
 * sees that. _current and _next remember the controller they came from, so an index is not read
 * against another controller's states.
 */
#include "platform/anim/Animator.h"

#include <algorithm>
#include <cmath>

#include "platform/anim/AnimatorCallCheck.h"
#include "platform/anim/AnimatorIKListener.h"
#include "platform/anim/AnimatorStateListener.h"
#include "platform/anim/ModelCheck.h"
#include "platform/base/Clock.h"
#include "platform/base/Log.h"
#include "platform/content/ContentLibrary.h"
#include "platform/content/FieldCodec.h"
#include "platform/reflect/Registry.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/SceneNode.h"

// A CheckArgument belongs to the Op just before it, so keep each pair together when adding
// operations.
void Animator::Describe(TypeBuilder<Animator>& type) {
    type.Field("controller", &Animator::controller)
        .Field("speed", &Animator::speed)
        .Field("bones", &Animator::bones)
        .Field("model", &Animator::model)
        .Field("tints", &Animator::tints)
        .Op("SetTrigger", &Animator::SetTrigger)
        .CheckArgument(&AnimatorCallCheck::TriggerProblem)
        .Op("ResetTrigger", &Animator::ResetTrigger)
        .CheckArgument(&AnimatorCallCheck::TriggerProblem)
        .Op("Play", &Animator::Play)
        .CheckArgument(&AnimatorCallCheck::StateProblem)
        .Op("SetSpeed", &Animator::SetSpeed)
        .Op("SetController", &Animator::SetController)
        .Op("SetTalking", &Animator::SetTalking)
        .Check(&AnimatorCallCheck::CheckAnimator);
}

namespace {
// The name getters return a reference, so the answer for "no state" has to outlive the call.
const std::string Empty;
}

std::string Animator::Where() const { return "Animator on " + Node().Path(); }

// Gives null for an index of -1 or one past the owner's states, which is how the other methods
// notice that nothing is playing.
const AnimatorState* Animator::StateOf(const Playing& playing) {
    if (!playing.owner || playing.index < 0 || playing.index >= static_cast<int>(playing.owner->states.size()))
        return nullptr;
    return &playing.owner->states[static_cast<size_t>(playing.index)];
}

// A trigger stays set until a transition uses it, ResetTrigger removes it or Restart clears them
// all. Setting it twice keeps one entry, so a single reset is enough. With no controller there is
// nothing to test the name against, and it is stored as given.
void Animator::SetTrigger(const std::string& name) {
    AnimatorController* current = controller.Get();
    if (current && !current->UsesTrigger(name)) {
        Debug::LogWarning(Where() + ": controller '" + current->Id() + "' has no trigger '" + name + "'");
        return;
    }
    uint64_t hash = SceneNode::HashName(name);
    if (FindTrigger(hash, name) < 0) _triggers.push_back({hash, name});
}

void Animator::ResetTrigger(const std::string& name) {
    int index = FindTrigger(SceneNode::HashName(name), name);
    if (index >= 0) _triggers.erase(_triggers.begin() + index);
}

bool Animator::IsTriggerSet(std::string_view name) const { return FindTrigger(SceneNode::HashName(name), name) >= 0; }

// The hash rejects most entries cheaply; the name is still compared, since two names can share a
// hash.
int Animator::FindTrigger(uint64_t hash, std::string_view name) const {
    for (size_t i = 0; i < _triggers.size(); ++i) {
        if (_triggers[i].hash == hash && _triggers[i].name == name) return static_cast<int>(i);
    }
    return -1;
}

bool Animator::HasState(std::string_view stateName) const {
    return controller && controller->FindState(stateName) >= 0;
}

const std::string& Animator::CurrentStateName() const {
    const AnimatorState* state = StateOf(_current);
    return state ? state->name : Empty;
}

const std::string& Animator::NextStateName() const {
    const AnimatorState* state = StateOf(_next);
    return state ? state->name : Empty;
}

void Animator::Play(const std::string& stateName) { CrossFade(stateName, 0); }

// A duration of 0 or less switches at once. Naming the state that is already playing begins it
// anew, as there is no test for that.
void Animator::CrossFade(const std::string& stateName, float duration) {
    AnimatorController* current = controller.Get();
    if (!current) {
        Debug::LogError(Where() + ": no controller to play '" + stateName + "'");
        return;
    }
    int index = current->FindState(stateName);
    if (index < 0) {
        Debug::LogError(Where() + ": no state '" + stateName + "' in controller '" + current->Id() + "'");
        return;
    }
    BeginTransition(index, duration);
}

// Restarts even when the same controller is given, so triggers and a running transition are lost.
void Animator::SetController(AnimatorController* newController) {
    controller = newController;
    Restart();
    CheckSwap();
}

// One line per controller that does not fit this animator's model, however often it is swapped in.
void Animator::CheckSwap() {
    const AnimatorController* swapped = controller.Get();
    if (!swapped || model.empty() || !Node().GetRuntime()) return;
    // This can run before OnEnabled has loaded the model or after `model` was changed, so the
    // loaded one is used only when the names agree.
    const CharacterModel* body = _model && model == _modelLoaded ? _model : GetRuntime().Peer<ContentLibrary>().Model(model);
    if (!body) return;
    if (std::find(_swapsChecked.begin(), _swapsChecked.end(), swapped) != _swapsChecked.end()) return;
    _swapsChecked.push_back(swapped);
    if (std::string problem = ModelCheck::SwapProblem(*body, *swapped, bones); !problem.empty())
        Debug::LogError(Where() + ": " + problem);
}

void Animator::OnEnabled() {
    Restart();
    // Enabling again keeps the loaded model and its pose. A changed name, or a model that could
    // not be had last time, is asked for anew, and the pose of the old skeleton is dropped with
    // it.
    if (model != _modelLoaded || !_model) {
        _modelLoaded = model;
        _model = model.empty() ? nullptr : GetRuntime().Peer<ContentLibrary>().Model(model);
        _pose = PosedSkeleton();
    }
    _poser.Reset(_model);
}

void Animator::OnLateFrame() {
    if (!_model) return;
    const Clock& clock = GetRuntime().GetClock();
    // The poser gets the plain frame time as well as the one scaled by `speed`, so the two differ
    // whenever `speed` is not 1.
    if (_poser.Step(*this, clock.DeltaTime(), clock.DeltaTime() * speed, clock.Time(), _talking, _pose))
        _poseStale = true;
    // The pose is worked out now only if the poser is followed; otherwise it stays stale until
    // Pose or GetBoneTransform asks for it.
    if (_poseStale && _poser.Followed()) RefreshPose();
}

// The flag is cleared first, so a call to Pose from within the refresh returns the pose at hand
// instead of recursing.
void Animator::RefreshPose() const {
    _poseStale = false;
    _poser.Refresh(const_cast<Animator&>(*this), _pose);
}

const PosedSkeleton& Animator::Pose() const {
    if (_poseStale) RefreshPose();
    return _pose;
}

Animator::Playing Animator::Fresh(int index) const {
    Playing playing;
    playing.owner = controller.Get();
    playing.index = index;
    return playing;
}

// Goes back to the default state and clears triggers, transition and IK goals. Listeners are not
// told of an exit here. Without a controller or default state the index is -1, and OnFrame then
// runs nothing but the IK pass.
void Animator::Restart() {
    ++_serial;
    _triggers.clear();
    _next = Playing();
    _transitionElapsed = 0;
    _transitionDuration = 0;
    _ik = AnimatorIKState();
    AnimatorController* current = controller.Get();
    int index = current ? current->DefaultStateIndex() : -1;
    if (current && index < 0 && !current->states.empty())
        Debug::LogError(Where() + ": no default state '" + current->defaultState + "' in controller '" +
                        current->Id() + "'");
    _current = Fresh(index);
}

// The new state is in place before the listeners hear of the exit, so a listener sees it as
// current and may itself switch again without being overwritten. Only states that were entered are
// told, which keeps enter and exit paired.
void Animator::SwitchTo(int index) {
    ++_serial;
    Playing left = _current;
    Playing leftNext = _next;
    _current = Fresh(index);
    _next = Playing();
    _transitionElapsed = 0;
    _transitionDuration = 0;
    // The new state is entered by the step that first plays it.
    if (left.entered) Tell(left, Moment::Exit);
    if (leftNext.entered) Tell(leftNext, Moment::Exit);
}

// Fades from _current to the given state. If a fade is already running, its incoming state is
// dropped and told to exit, while _current plays on and the elapsed time starts again from 0.
void Animator::BeginTransition(int index, float duration) {
    if (duration <= 0) return SwitchTo(index);
    ++_serial;
    Playing interrupted = _next;
    _next = Fresh(index);
    _transitionElapsed = 0;
    _transitionDuration = duration;
    if (interrupted.entered) Tell(interrupted, Moment::Exit);
}

// Starts at most one transition. Those from any state are tried before those of the current state,
// each group in the controller's order, and the first that fits wins. OnFrame calls this only
// outside a transition, so a trigger set during a fade waits for its end.
void Animator::TakeTransition() {
    AnimatorController* current = controller.Get();
    const AnimatorState* state = StateOf(_current);
    // After the controller field was changed without a restart, the playing index belongs to the
    // old controller and would pick wrong rows in the new tables.
    if (!current || !state || _current.owner != current) return;
    const AnimatorController::StepTables& tables = current->Tables();
    int key = tables.stateKeys[static_cast<size_t>(_current.index)];
    for (bool any : {true, false}) {
        for (size_t i = 0; i < current->transitions.size(); ++i) {
            const AnimatorTransition& transition = current->transitions[i];
            int from = tables.transitionFrom[i];
            bool fromAny = from == AnimatorController::StepTables::FromAny;
            if (fromAny != any || (!any && from != key)) continue;
            if (transition.trigger.empty()) {
                // Without a trigger an "Any" transition would fire every step.
                if (any || _current.normalizedTime < transition.exitTime) continue;
            } else if (FindTrigger(tables.triggerHashes[i], transition.trigger) < 0) {
                continue;
            }
            int target = tables.transitionTo[i];
            if (target < 0) {
                Debug::LogError(Where() + ": transition to unknown state '" + transition.to + "' in controller '" +
                                current->Id() + "'");
                continue;
            }
            // The trigger is used up only by the transition that is taken, so others set at the
            // same time remain for later steps.
            if (!transition.trigger.empty()) ResetTrigger(transition.trigger);
            BeginTransition(target, transition.duration);
            return;
        }
    }
}

// Calls the state's behaviours found on the node and returns false as soon as one of them changed
// the state, so the caller must stop using what it held. The name and the list are copied first
// because a listener may replace the controller they live in.
bool Animator::Tell(const Playing& playing, Moment moment) {
    const AnimatorState* state = StateOf(playing);
    if (!state || state->behaviours.empty()) return true;
    std::string name = state->name;
    std::vector<std::string> behaviours = state->behaviours;
    unsigned serial = _serial;
    Registry& registry = GetRuntime().GetRegistry();
    for (const std::string& behaviour : behaviours) {
        const TypeInfo* type = registry.Find(behaviour);
        std::vector<Component*> targets;
        for (auto& component : Node().Components()) {
            if (type && component->Type() && component->Type()->IsA(type)) targets.push_back(component.get());
        }
        // Problems are reported on entry only; on update they would fill the log every frame.
        if (targets.empty() && moment == Moment::Enter) {
            Debug::LogError(Where() + ": state '" + name + "' names behaviour '" + behaviour +
                            "', which is not on the node");
        }
        for (Component* target : targets) {
            auto* listener = dynamic_cast<AnimatorStateListener*>(target);
            if (!listener) {
                if (moment == Moment::Enter)
                    Debug::LogError(Where() + ": behaviour '" + behaviour + "' does not listen to states");
                continue;
            }
            switch (moment) {
                case Moment::Enter: listener->OnStateEnter(*this, name); break;
                case Moment::Update: listener->OnStateUpdate(*this, name); break;
                case Moment::Exit: listener->OnStateExit(*this, name); break;
            }
            if (_serial != serial) return false;
        }
    }
    return true;
}

// Sends the events passed between two normalised times and returns false if a receiver changed the
// state. Time that stands still or runs backwards sends none.
bool Animator::FireEvents(const Playing& playing, double from, double to, bool fromInclusive) {
    const AnimatorState* state = StateOf(playing);
    if (!state || state->events.empty() || to <= from) return true;
    bool loop = state->loop;
    auto crossed = [&](long pass, const AnimationEvent& event) {
        if (!loop && event.time > 1.0f) return false;
        double at = static_cast<double>(pass) + event.time;
        return (at > from || (fromInclusive && at == from)) && at <= to;
    };
    // A looping step can touch several passes. From 0.9 to 1.2, passes 0 and 1 are tried: an event
    // at 0.95 fires in pass 0, then one at 0.1 fires in pass 1 as 1.1. A state that does not loop
    // has pass 0 alone.
    long firstPass = loop ? static_cast<long>(std::floor(from)) : 0;
    long lastPass = loop ? static_cast<long>(std::floor(to)) : 0;
    auto anyCrossed = [&] {
        for (long pass = firstPass; pass <= lastPass; ++pass) {
            for (const AnimationEvent& event : state->events) {
                if (crossed(pass, event)) return true;
            }
        }
        return false;
    };
    // Most steps cross no event, so this test comes before the copies are made.
    if (!anyCrossed()) return true;
    // The receivers may change anything, so the calls work on copies.
    std::vector<size_t> order = playing.owner->Tables().eventOrder[static_cast<size_t>(playing.index)];
    std::vector<AnimationEvent> events = state->events;
    std::string name = state->name;
    for (long pass = firstPass; pass <= lastPass; ++pass) {
        for (size_t i : order) {
            const AnimationEvent& event = events[i];
            if (!crossed(pass, event)) continue;
            if (!Node().SendMessage(event.Call())) {
                Debug::LogError(Where() + ": animation event '" + event.operation + "' of state '" + name +
                                "' has no receiver");
            }
            if (!Intact()) return false;
        }
    }
    return true;
}

// Moves one playing state on and returns false when a listener or receiver changed the state.
// `playing` refers to _current or _next, which may by then hold something else, so nothing is
// written to it after such a call.
bool Animator::Advance(Playing& playing, float deltaSeconds) {
    const AnimatorState* state = StateOf(playing);
    if (!state) return true;
    if (!playing.entered) {
        // Set before the call, so a listener that switches away on entry still gets its exit.
        playing.entered = true;
        if (!Tell(playing, Moment::Enter)) return false;
    }
    double from = playing.normalizedTime;
    // A state of 2 seconds at speed 1 gains 0.05 from a step of 0.1 seconds. Without a length the
    // state is at its end after one step, so transitions that wait for an exit time up to 1 can
    // follow.
    double to = state->length > 0 ? from + static_cast<double>(deltaSeconds) * state->speed / state->length
                                  : std::max(from, 1.0);
    bool inclusive = playing.fromInclusive;
    // Stored before the events go out: a receiver may start another state in this slot, and a
    // later write would move that one's time.
    playing.normalizedTime = to;
    playing.fromInclusive = false;
    return FireEvents(playing, from, to, inclusive);
}

void Animator::OnFrame() {
    _stepSerial = _serial;
    if (StateOf(_current)) {
        float delta = GetRuntime().GetClock().DeltaTime() * speed;
        bool intact = true;
        if (!IsInTransition()) {
            TakeTransition();
            // Taken again so that the animator's own transition does not count as an interruption.
            _stepSerial = _serial;
        }
        intact = Advance(_current, delta);
        if (intact && IsInTransition()) intact = Advance(_next, delta);
        // Updates come after both states have moved, so listeners read this frame's times for the
        // two of them.
        if (intact) intact = Tell(_current, Moment::Update);
        if (intact && IsInTransition()) intact = Tell(_next, Moment::Update);
        if (intact && IsInTransition()) {
            // The fade runs on the animator's scaled time: at speed 2 a fade of 0.3 seconds takes
            // 0.15, and at speed 0 it stands still.
            _transitionElapsed += delta;
            if (_transitionElapsed >= _transitionDuration) {
                // The outgoing state was advanced in this same step and so has been entered; it
                // can be told to exit without a test.
                Playing left = _current;
                _current = _next;
                _next = Playing();
                ++_serial;
                Tell(left, Moment::Exit);
            }
        }
    }
    RunIKPass();
}

// Goals and weights are cleared every frame, so a listener has to set them again in each
// OnAnimatorIK; values set earlier in the frame are lost here.
void Animator::RunIKPass() {
    _ik = AnimatorIKState();
    const auto& components = Node().Components();
    auto listens = [](const auto& component) { return Component::As<AnimatorIKListener>(component.get()) != nullptr; };
    if (std::none_of(components.begin(), components.end(), listens)) return;
    // The listeners are held by Ref and tested again before each call, since an earlier one may
    // remove or disable a later one.
    std::vector<Ref<Component>> listeners;
    for (auto& component : components) {
        if (listens(component)) listeners.emplace_back(component.get());
    }
    for (auto& ref : listeners) {
        Component* component = ref.Get();
        if (!component || !component->IsActiveAndEnabled()) continue;
        Component::As<AnimatorIKListener>(component)->OnAnimatorIK(0);
    }
}

// Gives null for a bone without a path, and logs an error when the path leads to no node. A node
// once found is kept for that bone, and an empty slot is searched again from this node.
SceneNode* Animator::GetBoneTransform(HumanBone bone) const {
    if (_poseStale) RefreshPose();
    size_t slot = static_cast<size_t>(bone);
    if (slot >= _boneCache.size()) return nullptr;
    if (SceneNode* cached = _boneCache[slot].Get()) return cached;
    const std::string& path = bones.PathOf(bone);
    if (path.empty()) return nullptr;
    SceneNode* found = Node().Find(path);
    if (!found) {
        Debug::LogError(Where() + ": no node at '" + path + "' for bone " + HumanBoneName(bone));
        return nullptr;
    }
    _boneCache[slot] = found;
    return found;
}

namespace {
// Keeps IK weights within 0 to 1, so 1.5 is stored as 1.
float Weight(float value) { return std::clamp(value, 0.0f, 1.0f); }
}  // namespace

void Animator::SetIKPosition(IKGoal goal, const Vector3& position) { _ik.goals[static_cast<size_t>(goal)].position = position; }
void Animator::SetIKPositionWeight(IKGoal goal, float weight) {
    _ik.goals[static_cast<size_t>(goal)].positionWeight = Weight(weight);
}
void Animator::SetIKRotation(IKGoal goal, const Quaternion& rotation) {
    _ik.goals[static_cast<size_t>(goal)].rotation = rotation;
}
void Animator::SetIKRotationWeight(IKGoal goal, float weight) {
    _ik.goals[static_cast<size_t>(goal)].rotationWeight = Weight(weight);
}
void Animator::SetIKHintPosition(IKHint hint, const Vector3& position) {
    _ik.hints[static_cast<size_t>(hint)].position = position;
}
void Animator::SetIKHintPositionWeight(IKHint hint, float weight) {
    _ik.hints[static_cast<size_t>(hint)].weight = Weight(weight);
}
void Animator::SetLookAtPosition(const Vector3& position) { _ik.lookAtPosition = position; }
void Animator::SetLookAtWeight(float weight) { _ik.lookAtWeight = Weight(weight); }

// The share of the incoming state: 0 outside a transition, and 0.4 when 0.1 of 0.25 seconds have
// passed. The clamp also covers elapsed time driven below 0 by a negative speed.
float Animator::TransitionWeight() const {
    if (!IsInTransition()) return 0.0f;
    if (_transitionDuration <= 0.0f) return 1.0f;
    return std::clamp(_transitionElapsed / _transitionDuration, 0.0f, 1.0f);
}

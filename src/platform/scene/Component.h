#pragma once
// Base of every behaviour attached to a SceneNode.
//
// Notifications, in the order the engine sends them:
// 1. OnCreated      — once, when the node first becomes active in the hierarchy (fields are already loaded).
// 2. OnEnabled      — each time the component becomes active: node active in hierarchy and component switched
//                     on. Parents before children.
// 3. OnFirstFrame   — once, at the start of the first frame after the first OnEnabled, before any OnFrame.
// 4. OnFrame        — every frame while active; then OnLateFrame, after every OnFrame and due routine.
// 5. OnPhysicsStep  — every fixed physics step (0.02 s of game time) while active, before OnFrame.
// 6. OnDisabled     — each time it stops being active; children before parents. Its routines stop here.
// 7. OnDestroyed    — once, when the node or component is destroyed (deferred to the end of the frame).
// OnApplicationPause(paused) arrives when the application is sent to the background or brought back.
//
// Only components that override OnFrame / OnLateFrame / OnPhysicsStep are put on those lists, so a
// component that does nothing every frame costs nothing every frame. Notifications are public so the
// engine can detect overrides; game code never calls them.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/reflect/Arg.h"
#include "platform/routine/Routine.h"
#include "platform/routine/RoutineOwner.h"

class Engine;
class Runtime;
class SceneNode;
struct TypeInfo;

class Component : public RoutineOwner {
public:
    ~Component() override;

    SceneNode& Node() const { return *_node; }
    Runtime& GetRuntime() const;
    // The running engine, for code that includes Engine.h.
    template <class E = Engine> E& GetEngine() const { return static_cast<E&>(GetRuntime()); }
    const TypeInfo* Type() const { return _type; }
    const std::string& TypeName() const;

    bool Enabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    bool IsActiveAndEnabled() const { return _active; }

    template <class T> T* GetComponent() const;

    // Routines are owned by the component and stop when it becomes inactive or is destroyed.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(RoutineHandle handle);
    void StopAllRoutines();

    // Timed call of a registered operation by name after `delay` seconds of game time.
    void Invoke(const std::string& operation, float delay);
    void CancelInvoke();
    void CancelInvoke(const std::string& operation);
    bool IsInvoking(const std::string& operation) const;

    // Calls a registered operation of this component, checking the argument. False (and one error
    // line) when its type has no such operation or the argument does not fit.
    bool CallByName(std::string_view operation, const Arg& arg);

    virtual void OnCreated() {}
    virtual void OnEnabled() {}
    virtual void OnFirstFrame() {}
    virtual void OnFrame() {}
    virtual void OnLateFrame() {}
    virtual void OnPhysicsStep() {}
    virtual void OnDisabled() {}
    virtual void OnDestroyed() {}
    virtual void OnApplicationPause(bool /*paused*/) {}

    enum Needs : uint8_t { NeedsFrame = 1, NeedsLateFrame = 2, NeedsPhysicsStep = 4 };
    template <class T> static uint8_t NeedsOf();

    // dynamic_cast<T*>(component), remembered per component and type: a component's type never
    // changes, so type lookups on hot paths cost an array read after the first.
    template <class T> static T* As(Component* component);

private:
    friend class SceneNode;
    friend class SceneManager;
    friend class Engine;
    friend class RoutineScheduler;
    friend class Registry;

    void SetActiveState(bool active);
    void ReleaseRoutine(uint32_t slot) override;
    void RunInvoke(const std::string& operation) override;

    SceneNode* _node = nullptr;
    const TypeInfo* _type = nullptr;
    uint8_t _needs = 0;
    bool _enabled = true;
    bool _active = false;
    bool _created = false;
    bool _started = false;
    bool _destroyPending = false;
    bool _destroyed = false;
    int _listIndex[3] = {-1, -1, -1};
    std::vector<Routine> _routines;
    // Per queried type: the offset of that type's sub-object, or one of the two markers below.
    static constexpr int32_t CastUnknown = INT32_MAX, CastNone = INT32_MIN;
    mutable std::vector<int32_t> _casts;
    static int NextCastId();
    template <class T> static int CastId() {
        static const int id = NextCastId();
        return id;
    }
};

template <class T>
T* Component::As(Component* component) {
    if (!component) return nullptr;
    int id = CastId<T>();
    auto& casts = component->_casts;
    if (static_cast<size_t>(id) >= casts.size()) casts.resize(id + 1, CastUnknown);
    int32_t& offset = casts[id];
    if (offset == CastUnknown) {
        T* typed = dynamic_cast<T*>(component);
        offset = typed ? static_cast<int32_t>(reinterpret_cast<char*>(typed) - reinterpret_cast<char*>(component)) : CastNone;
    }
    if (offset == CastNone) return nullptr;
    return reinterpret_cast<T*>(reinterpret_cast<char*>(component) + offset);
}

template <class T>
uint8_t Component::NeedsOf() {
    uint8_t needs = 0;
    if constexpr (!std::is_same_v<decltype(&T::OnFrame), void (Component::*)()>) needs |= NeedsFrame;
    if constexpr (!std::is_same_v<decltype(&T::OnLateFrame), void (Component::*)()>) needs |= NeedsLateFrame;
    if constexpr (!std::is_same_v<decltype(&T::OnPhysicsStep), void (Component::*)()>) needs |= NeedsPhysicsStep;
    return needs;
}

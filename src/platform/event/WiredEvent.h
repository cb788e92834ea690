#pragma once
// An ordered list of calls authored in content (target node, component type, operation, argument),
// followed by run-time listeners. Invoking calls the authored calls in order, then the listeners.
// Run-time listeners can be removed without touching the authored calls. Calls whose target is
// gone are skipped. Calls are resolved and type-checked when the content loads.
#include <functional>
#include <string>
#include <vector>

#include "platform/base/Object.h"
#include "platform/base/Signal.h"
#include "platform/reflect/Arg.h"

class SceneNode;
struct TypeInfo;
struct OperationInfo;
class LoadContext;
struct AuthoredValue;
template <class T> struct FieldCodec;

struct WiredCall {
    Ref<SceneNode> target;
    const TypeInfo* type = nullptr;
    const OperationInfo* operation = nullptr;
    Arg arg;
    Ref<Object> argObject;  // node and asset arguments, held weakly
};

class WiredEvent {
public:
    void Invoke() const;

    int AddListener(std::function<void()> listener) { return _listeners.Add(std::move(listener)); }
    void RemoveListener(int id) { _listeners.Remove(id); }
    void RemoveAllListeners() { _listeners.Clear(); }

    void AddCall(WiredCall call) { _calls.push_back(std::move(call)); }
    const std::vector<WiredCall>& Calls() const { return _calls; }
    WiredCall& EditCall(size_t index) { return _calls[index]; }
    size_t ListenerCount() const { return _listeners.Count(); }
    // The run-time listeners alone, as Invoke raises them after the authored calls.
    void RaiseListeners() const { _listeners.Raise(); }

private:
    std::vector<WiredCall> _calls;
    mutable Signal<> _listeners;
};

// Authored as [{"target": "/Path", "component": "Type", "op": "Operation", "arg": value}, ...].
template <>
struct FieldCodec<WiredEvent> {
    static void Read(const AuthoredValue& authored, WiredEvent& out, LoadContext& context);
};

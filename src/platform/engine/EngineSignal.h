#pragma once
// A static event (`static constexpr EngineSignal<bool> OnSomething{};`) whose listeners live in the
// running engine's slots, so they go with the engine. Used as a Signal; with no engine there are no
// listeners, and subscribing does nothing.
#include <cstddef>
#include <functional>

#include "platform/base/Signal.h"
#include "platform/engine/EngineSlots.h"

template <class... Args>
class EngineSignal {
public:
    constexpr EngineSignal() = default;
    EngineSignal(const EngineSignal&) = delete;
    EngineSignal& operator=(const EngineSignal&) = delete;

    int Add(std::function<void(Args...)> listener) const {
        Signal<Args...>* signal = Listeners(true);
        return signal ? signal->Add(std::move(listener)) : 0;
    }
    void Remove(int id) const {
        if (Signal<Args...>* signal = Listeners(false)) signal->Remove(id);
    }
    template <class T>
    void Subscribe(T* owner, void (T::*handler)(Args...)) const {
        if (Signal<Args...>* signal = Listeners(true)) signal->Subscribe(owner, handler);
    }
    template <class T>
    void Unsubscribe(T* owner, void (T::*handler)(Args...)) const {
        if (Signal<Args...>* signal = Listeners(false)) signal->Unsubscribe(owner, handler);
    }
    void Raise(Args... args) const {
        if (Signal<Args...>* signal = Listeners(false)) signal->Raise(args...);
    }
    size_t Count() const {
        const Signal<Args...>* signal = Listeners(false);
        return signal ? signal->Count() : 0;
    }

private:
    Signal<Args...>* Listeners(bool make) const {
        EngineSlots* slots = EngineSlots::Current();
        if (!slots) return nullptr;
        return make ? &slots->At<Signal<Args...>>(this) : slots->Find<Signal<Args...>>(this);
    }
};

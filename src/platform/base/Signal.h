#pragma once
// A list of run-time listeners raised in subscription order.
//
// Raising works on a copy of the list taken when it starts (a listener removed meanwhile still hears
// this raise) and skips listeners whose owner is gone, so a listener may subscribe, unsubscribe or
// destroy things while the signal runs. A handler bound to an object is
// identified by (object, member function): unsubscribing that pair removes it, unsubscribing a pair
// that is not subscribed changes nothing.
#include <array>
#include <cstring>
#include <functional>
#include <vector>

#include "platform/base/Object.h"

template <class... Args>
class Signal {
public:
    // An unbound listener; remove it with the returned id.
    int Add(std::function<void(Args...)> listener) {
        _listeners.push_back({_nextId, nullptr, {}, {}, false, std::move(listener)});
        return _nextId++;
    }
    void Remove(int id) {
        std::erase_if(_listeners, [id](const Listener& l) { return l.id == id; });
    }

    template <class T>
    void Subscribe(T* owner, void (T::*handler)(Args...)) {
        _listeners.push_back({_nextId++, owner, Ref<Object>(static_cast<Object*>(owner)), KeyOf(handler), true,
                              [owner, handler](Args... args) { (owner->*handler)(args...); }});
    }
    template <class T>
    void Unsubscribe(T* owner, void (T::*handler)(Args...)) {
        auto key = KeyOf(handler);
        for (auto it = _listeners.begin(); it != _listeners.end(); ++it) {
            if (it->bound && it->owner == owner && it->key == key) {
                _listeners.erase(it);
                return;
            }
        }
    }

    void Raise(Args... args) {
        std::erase_if(_listeners, [](const Listener& l) { return l.bound && !l.life; });
        auto listeners = _listeners;
        for (auto& listener : listeners) {
            if (listener.bound && !listener.life) continue;
            listener.call(args...);
        }
    }

    size_t Count() const { return _listeners.size(); }
    void Clear() { _listeners.clear(); }

private:
    using Key = std::array<unsigned char, 2 * sizeof(void*)>;
    template <class M>
    static Key KeyOf(M method) {
        static_assert(sizeof(M) <= sizeof(Key));
        Key key{};
        std::memcpy(key.data(), &method, sizeof(M));
        return key;
    }

    struct Listener {
        int id;
        const void* owner;
        Ref<Object> life;
        Key key;
        bool bound;
        std::function<void(Args...)> call;
    };
    std::vector<Listener> _listeners;
    int _nextId = 1;
};

#pragma once
// A manager's static Instance, kept in the running engine's slots:
//
//   static constexpr InstanceSlot<GameManager> Instance{};
//   void GameManager::OnEnabled() { Instance.Activate(this); }
//   void GameManager::OnDestroyed() { Instance.Release(this); }
//
// One rule: the object that becomes active takes the slot; a class whose second object is ignored
// says so with SecondInstance::Ignored, and then only an empty slot is taken. Read as a T*; empty
// with each new engine and while no engine lives.
#include "platform/engine/EngineSlots.h"

enum class SecondInstance { Replaces, Ignored };

template <class T, SecondInstance second = SecondInstance::Replaces>
class InstanceSlot {
public:
    constexpr InstanceSlot() = default;
    InstanceSlot(const InstanceSlot&) = delete;
    InstanceSlot& operator=(const InstanceSlot&) = delete;

    T* Get() const {
        EngineSlots* slots = EngineSlots::Current();
        T* const* held = slots ? slots->Find<T*>(this) : nullptr;
        return held ? *held : nullptr;
    }
    operator T*() const { return Get(); }
    T* operator->() const { return Get(); }

    // True when `object` took the slot now.
    bool Activate(T* object) const {
        EngineSlots* slots = EngineSlots::Current();
        if (!slots) return false;
        T*& held = slots->At<T*>(this);
        if (second == SecondInstance::Ignored && held) return false;
        held = object;
        return true;
    }
    // As the object goes: the slot empties if it holds this object.
    void Release(const T* object) const {
        EngineSlots* slots = EngineSlots::Current();
        T** held = slots ? slots->Find<T*>(this) : nullptr;
        if (held && *held == object) *held = nullptr;
    }
};

#pragma once
// A static name for one value the whole run shares (a flag, the reward kind asked for), kept in the
// running engine's slots: declared `static constexpr EngineSlot<T> Name{};`, read and written as the
// value itself. It reads as T{} with each new engine; with no engine, writes are dropped.
#include <utility>

#include "platform/engine/EngineSlots.h"

template <class T>
class EngineSlot {
public:
    constexpr EngineSlot() = default;
    EngineSlot(const EngineSlot&) = delete;
    EngineSlot& operator=(const EngineSlot&) = delete;

    // The value; a copy of T{} when no engine lives.
    T Get() const {
        EngineSlots* slots = EngineSlots::Current();
        if (!slots) return T{};
        if (T* value = slots->Find<T>(this)) return *value;
        return T{};
    }
    template <class U>
    const EngineSlot& operator=(U&& value) const {
        if (EngineSlots* slots = EngineSlots::Current()) slots->At<T>(this) = std::forward<U>(value);
        return *this;
    }
    operator T() const { return Get(); }

    // For optional values.
    void reset() const { *this = T{}; }
    template <class U> auto value_or(U&& fallback) const { return Get().value_or(std::forward<U>(fallback)); }
    template <class U> friend bool operator==(const EngineSlot& slot, const U& other) { return slot.Get() == other; }
};

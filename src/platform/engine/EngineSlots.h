#pragma once
// The values behind the game's static names: a manager's Instance, an event hub's events, a flag or
// choice the whole run shares. The engine owns them, so each engine starts with them empty and they
// go when it ends; nothing of one game leaks into the next (or into the next test).
//
// A value is found by the address of the static handle that names it (EngineSlot, EngineSignal,
// InstanceSlot): the handles hold nothing themselves. A small open-addressed table, as managers'
// Instance is read on every frame.
#include <cstddef>
#include <cstdint>
#include <vector>

class EngineSlots {
public:
    EngineSlots() = default;
    ~EngineSlots() { Clear(); }
    EngineSlots(const EngineSlots&) = delete;
    EngineSlots& operator=(const EngineSlots&) = delete;

    // The running engine's slots; null while no engine lives.
    static EngineSlots* Current();

    // The value named by `key`, value-initialised on first use.
    template <class T> T& At(const void* key) {
        if (Entry* entry = Find(key)) return *static_cast<T*>(entry->value);
        return *static_cast<T*>(Insert(key, new T{}, [](void* value) { delete static_cast<T*>(value); }));
    }
    // Null when nothing has used the key yet.
    template <class T> T* Find(const void* key) const {
        Entry* entry = Find(key);
        return entry ? static_cast<T*>(entry->value) : nullptr;
    }

    // Destroys every value; a value's destructor may use slots again (they start afresh).
    void Clear();
    size_t Count() const { return _count; }

private:
    struct Entry {
        const void* key = nullptr;
        void* value = nullptr;
        void (*destroy)(void*) = nullptr;
    };
    size_t IndexOf(const void* key) const {
        auto bits = reinterpret_cast<uintptr_t>(key);
        return static_cast<size_t>((bits >> 3) * 0x9E3779B97F4A7C15ull) & (_table.size() - 1);
    }
    Entry* Find(const void* key) const {
        if (_table.empty()) return nullptr;
        for (size_t i = IndexOf(key);; i = (i + 1) & (_table.size() - 1)) {
            const Entry& entry = _table[i];
            if (entry.key == key) return const_cast<Entry*>(&entry);
            if (!entry.key) return nullptr;
        }
    }
    void* Insert(const void* key, void* value, void (*destroy)(void*));

    std::vector<Entry> _table;  // a power of two in size, at most half full
    size_t _count = 0;
};

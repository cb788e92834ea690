/*
 * Grows and empties the table of slot values. Growth moves only the entries, so references handed
 * out by At stay valid.
 */
#include "platform/engine/EngineSlots.h"

#include <algorithm>

void* EngineSlots::Insert(const void* key, void* value, void (*destroy)(void*)) {
    // Kept at most half full so that a probe always meets an empty entry: with 64 places, the 33rd
    // insert doubles them to 128.
    if ((_count + 1) * 2 > _table.size()) {
        std::vector<Entry> old(std::max<size_t>(64, _table.size() * 2));
        old.swap(_table);
        for (const Entry& entry : old) {
            if (!entry.key) continue;
            size_t i = IndexOf(entry.key);
            while (_table[i].key) i = (i + 1) & (_table.size() - 1);
            _table[i] = entry;
        }
    }
    size_t i = IndexOf(key);
    while (_table[i].key) i = (i + 1) & (_table.size() - 1);
    _table[i] = {key, value, destroy};
    ++_count;
    return value;
}

void EngineSlots::Clear() {
    // Repeats until destructors have stopped adding values to the fresh table.
    while (_count > 0) {
        std::vector<Entry> old;
        old.swap(_table);
        _count = 0;
        for (const Entry& entry : old) {
            if (entry.key) entry.destroy(entry.value);
        }
    }
}

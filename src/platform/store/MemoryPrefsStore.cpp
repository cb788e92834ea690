/*
 * Keeps typed values in one map and answers each getter with the caller's default when the key is
 * absent or holds another type, so a read neither converts nor throws.
 */
#include "platform/store/MemoryPrefsStore.h"

#include <bit>
#include <cstdint>

bool MemoryPrefsStore::HasKey(const std::string& key) const { return _values.contains(key); }

int MemoryPrefsStore::GetInt(const std::string& key, int defaultValue) const {
    auto found = _values.find(key);
    if (found == _values.end()) return defaultValue;
    const int* value = std::get_if<int>(&found->second);
    return value ? *value : defaultValue;
}

float MemoryPrefsStore::GetFloat(const std::string& key, float defaultValue) const {
    auto found = _values.find(key);
    if (found == _values.end()) return defaultValue;
    const float* value = std::get_if<float>(&found->second);
    return value ? *value : defaultValue;
}

std::string MemoryPrefsStore::GetString(const std::string& key, const std::string& defaultValue) const {
    auto found = _values.find(key);
    if (found == _values.end()) return defaultValue;
    const std::string* value = std::get_if<std::string>(&found->second);
    return value ? *value : defaultValue;
}

// Replaces the type along with the value: a key holding the int 3 and then set to "a" is a string,
// and GetInt on it gives the default.
void MemoryPrefsStore::Set(const std::string& key, PrefValue value) { _values.insert_or_assign(key, std::move(value)); }

bool MemoryPrefsStore::Holds(const std::string& key, const PrefValue& value) const {
    auto found = _values.find(key);
    if (found == _values.end() || found->second.index() != value.index()) return false;
    // The index check above proves that `value` holds a float too, so std::get cannot throw here.
    if (const float* held = std::get_if<float>(&found->second))
        return std::bit_cast<std::uint32_t>(*held) == std::bit_cast<std::uint32_t>(std::get<float>(value));
    return found->second == value;
}

std::vector<std::pair<std::string, PrefValue>> MemoryPrefsStore::All() const {
    // The map iterates in key order, which gives the sorted result PrefsStore promises.
    return {_values.begin(), _values.end()};
}

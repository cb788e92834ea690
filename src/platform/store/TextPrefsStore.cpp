/*
 * Turns typed values into tagged text and back, and builds a store from what a KeyTextStorage
 * already holds. Open reads all entries under Prefix, decodes them into a memory copy, and hands
 * out the store only after the format marker has been written. From then on Set and DeleteKey
 * change the storage first and the copy second, so a refused change leaves reads on the earlier
 * value.
 */
#include "platform/store/TextPrefsStore.h"

#include <cctype>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <system_error>

#include "platform/base/Log.h"

namespace {
// Has no trailing slash, so it does not start with Prefix and Read(Prefix) never returns the
// marker as if it were a saved value.
constexpr const char* FormatKey = "recess.prefs";  // marks a store this code wrote
constexpr const char* FormatVersion = "1";

// Needs the two-character tag that Decode has checked. The digits must fill the rest: "i:12" gives
// 12, while "i:", "i:12x" and a number too large for int give nothing.
std::optional<int> Whole(const std::string& text) {
    int value = 0;
    const char* end = text.data() + text.size();
    auto [stop, failed] = std::from_chars(text.data() + 2, end, value);
    if (failed != std::errc() || stop != end || text.size() == 2) return std::nullopt;
    return value;
}

// strtof rather than from_chars: not every standard library this builds with has the float one.
std::optional<float> Real(const std::string& text) {
    // strtof skips leading white space, so without this test "f: 1" would pass as 1.
    if (text.size() == 2 || std::isspace(static_cast<unsigned char>(text[2]))) return std::nullopt;
    char* stop = nullptr;
    const float value = std::strtof(text.c_str() + 2, &stop);
    // Stopping short of the end means trailing text, as in "f:1.5x", or a null character inside
    // the entry.
    if (stop != text.c_str() + text.size()) return std::nullopt;
    return value;
}
}  // namespace

std::string TextPrefsStore::Encode(const PrefValue& value) {
    if (const int* number = std::get_if<int>(&value)) return "i:" + std::to_string(*number);
    if (const float* real = std::get_if<float>(&value)) {
        // The longest finite result, such as "-1.23456789e-38", has 15 characters, so 32 leave
        // room. 0.1f becomes "f:0.100000001".
        char text[32];
        std::snprintf(text, sizeof text, "%.9g", static_cast<double>(*real));  // nine digits bring a float back exactly
        return "f:" + std::string(text);
    }
    return "s:" + std::get<std::string>(value);
}

std::optional<PrefValue> TextPrefsStore::Decode(const std::string& text) {
    if (text.size() < 2 || text[1] != ':') return std::nullopt;
    switch (text[0]) {
        case 'i':
            if (auto number = Whole(text)) return PrefValue(*number);
            return std::nullopt;
        case 'f':
            if (auto real = Real(text)) return PrefValue(*real);
            return std::nullopt;
        // The text after the tag is taken as it is: "s:" is the empty string and "s:i:5" is the
        // text "i:5".
        case 's': return PrefValue(text.substr(2));
        default: return std::nullopt;
    }
}

std::unique_ptr<PrefsStore> TextPrefsStore::Open(std::unique_ptr<KeyTextStorage> storage, const std::string& where,
                                                 const std::string& stamp, Log& log) {
    // Shared fallback for each way opening can fail: the caller still gets a working store, but
    // IsPersistent is false.
    auto inMemory = [&](const std::string& why) {
        log.Error("PrefsStore: " + why + "; keeping prefs in memory only, they will not be saved");
        return std::make_unique<MemoryPrefsStore>();
    };
    if (!storage) return inMemory(where + " is not available");
    std::optional<KeyTextStorage::Entries> entries = storage->Read(Prefix);
    if (!entries) return inMemory(where + " cannot be read");

    MemoryPrefsStore values;
    std::string damage;
    for (const auto& [key, text] : *entries) {
        std::optional<PrefValue> value = Decode(text);
        if (!value) {
            damage = "the entry " + key + " holds no value";
            break;
        }
        values.Set(key.substr(std::char_traits<char>::length(Prefix)), *value);
    }
    if (!damage.empty()) {
        // Everything goes aside as found: half a store would be a player's progress partly lost.
        const std::string aside = std::string(FormatKey) + ".corrupt-" + stamp + "/";
        bool moved = true;
        for (const auto& [key, text] : *entries) {
            moved = storage->Write(aside + key.substr(std::char_traits<char>::length(Prefix)), text) && moved;
            moved = storage->Remove(key) && moved;
        }
        if (!moved) return inMemory(where + " is damaged (" + damage + ") and could not be moved aside");
        log.Error("PrefsStore: " + where + " is damaged (" + damage + "); moved it aside to " + aside +
                  " and started a fresh store");
        // Entries read before the damaged one are already in the copy and must not reach the fresh
        // store.
        values = MemoryPrefsStore();
    }
    // Written on every open that gets this far, so it also tests that the storage takes writes
    // before a store relying on them is returned.
    if (!storage->Write(FormatKey, FormatVersion)) return inMemory(where + " refuses writes");
    return std::unique_ptr<PrefsStore>(new TextPrefsStore(std::move(storage), where, log, std::move(values)));
}

TextPrefsStore::TextPrefsStore(std::unique_ptr<KeyTextStorage> storage, std::string where, Log& log,
                               MemoryPrefsStore values)
    : WriteThroughPrefsStore(std::move(values)), _storage(std::move(storage)), _where(std::move(where)), _log(log) {}

// SetInt, SetFloat and SetString all end here; SetInt("gold", 5) writes "i:5" under
// "recess.prefs/gold".
void TextPrefsStore::Set(const std::string& key, PrefValue value) {
    if (!_storage->Write(Prefix + key, Encode(value))) {
        _log.Error("PrefsStore: cannot save '" + key + "' in " + _where + "; it keeps its earlier value");
        return;
    }
    _values.Set(key, std::move(value));
}

void TextPrefsStore::DeleteKey(const std::string& key) {
    // Deleting an absent key does nothing and logs nothing.
    if (!_values.HasKey(key)) return;
    if (!_storage->Remove(Prefix + key)) {
        _log.Error("PrefsStore: cannot delete '" + key + "' in " + _where + "; it keeps its value");
        return;
    }
    _values.DeleteKey(key);
}

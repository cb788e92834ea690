/*
 * Keeps key and text pairs in the browser's localStorage through small JavaScript functions. Those
 * catch exceptions and return 0, which the methods here turn into false or nullopt. Choose
 * installs a factory that opens an engine's TextPrefsStore on this storage, or on a null one when
 * the probe fails.
 */
#include "platform/web/BrowserStorage.h"

#include <ctime>
#include <cstdlib>

#include <emscripten.h>
#include <nlohmann/json.hpp>

#include "platform/engine/Engine.h"
#include "platform/store/TextPrefsStore.h"

// clang-format off
EM_JS(int, recess_storage_available, (), {
    try {
        const probe = "recess.probe";
        // Tries a real write, because localStorage can exist and still throw when used.
        localStorage.setItem(probe, "1");
        localStorage.removeItem(probe);
        return 1;
    } catch (e) { return 0; }
});

// The entries under a prefix as a JSON array of [key, text], in memory the caller frees; null when unreadable.
EM_JS(char*, recess_storage_read, (const char* prefix), {
    try {
        const start = UTF8ToString(prefix);
        const entries = [];
        for (let i = 0; i < localStorage.length; ++i) {
            const key = localStorage.key(i);
            // key() returns null for an index past the end.
            if (key !== null && key.startsWith(start)) entries.push([key, localStorage.getItem(key)]);
        }
        const text = JSON.stringify(entries);
        // Counts UTF-8 bytes, not characters, plus one for the closing zero.
        const size = lengthBytesUTF8(text) + 1;
        const out = _malloc(size);
        stringToUTF8(text, out, size);
        return out;
    } catch (e) { return 0; }
});

// setItem throws when the storage is full, which comes back as 0.
EM_JS(int, recess_storage_write, (const char* key, const char* text), {
    try { localStorage.setItem(UTF8ToString(key), UTF8ToString(text)); return 1; } catch (e) { return 0; }
});

EM_JS(int, recess_storage_remove, (const char* key), {
    try { localStorage.removeItem(UTF8ToString(key)); return 1; } catch (e) { return 0; }
});
// clang-format on

namespace {
// Uses UTC, so the page's time zone does not matter. The text is 15 characters for a four-digit
// year, well within the buffer.
std::string UtcStamp(std::chrono::system_clock::time_point now) {
    std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    std::tm utc{};
    gmtime_r(&seconds, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &utc);
    return text;
}
}  // namespace

void BrowserStorage::Choose(EngineConfig& config) {
    config.prefsStore = [](Engine& engine) {
        std::unique_ptr<KeyTextStorage> storage;
        if (Available()) storage = std::make_unique<BrowserStorage>();
        return TextPrefsStore::Open(std::move(storage), "the page's localStorage", UtcStamp(engine.WallClock()),
                                    engine.GetLog());
    };
}

bool BrowserStorage::Available() { return recess_storage_available() != 0; }

std::optional<KeyTextStorage::Entries> BrowserStorage::Read(const std::string& prefix) const {
    char* text = recess_storage_read(prefix.c_str());
    if (!text) return std::nullopt;
    // With exceptions off, malformed text gives a discarded value, which fails the is_array test
    // below.
    nlohmann::json parsed = nlohmann::json::parse(text, nullptr, false);
    // Matches the _malloc in recess_storage_read; the parsed value no longer needs the text.
    std::free(text);
    if (!parsed.is_array()) return std::nullopt;
    Entries entries;
    for (const auto& entry : parsed) {
        // One malformed entry fails the whole read, so a partial list is not taken for the full
        // one. An empty array is a success with no entries.
        if (!entry.is_array() || entry.size() != 2 || !entry[0].is_string() || !entry[1].is_string()) return std::nullopt;
        entries.emplace_back(entry[0].get<std::string>(), entry[1].get<std::string>());
    }
    return entries;
}

bool BrowserStorage::Write(const std::string& key, const std::string& text) {
    return recess_storage_write(key.c_str(), text.c_str()) != 0;
}

bool BrowserStorage::Remove(const std::string& key) { return recess_storage_remove(key.c_str()) != 0; }

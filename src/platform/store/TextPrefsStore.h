#pragma once
// The saved store as one text entry per key in a KeyTextStorage (the browser's localStorage), under
// "recess.prefs/KEY": "i:" and a whole number, "f:" and the float's shortest exact decimal, or "s:"
// and the text. Every Set and DeleteKey is written before it returns; a write the storage refuses
// logs one error and leaves the value as it was. Reads come from a copy in memory.
//
// Opening: entries that do not read as a value (a damaged store) are all moved aside, under
// "recess.prefs.corrupt-STAMP/KEY", with one error, and a fresh store starts; a storage that cannot be
// read or written at all gives one error and a MemoryPrefsStore.
#include <memory>
#include <optional>
#include <string>

#include "platform/store/KeyTextStorage.h"
#include "platform/store/MemoryPrefsStore.h"
#include "platform/store/WriteThroughPrefsStore.h"

class Log;

class TextPrefsStore : public WriteThroughPrefsStore {
public:
    static constexpr const char* Prefix = "recess.prefs/";

    // `stamp` names an aside (UTC yyyymmdd-hhmmss); `where` names the storage in error lines.
    static std::unique_ptr<PrefsStore> Open(std::unique_ptr<KeyTextStorage> storage, const std::string& where,
                                            const std::string& stamp, Log& log);

    // The text one value is kept as, and the value a text holds (nothing when it holds none).
    static std::string Encode(const PrefValue& value);
    static std::optional<PrefValue> Decode(const std::string& text);

    void DeleteKey(const std::string& key) override;

private:
    TextPrefsStore(std::unique_ptr<KeyTextStorage> storage, std::string where, Log& log, MemoryPrefsStore values);
    void Set(const std::string& key, PrefValue value) override;

    std::unique_ptr<KeyTextStorage> _storage;
    std::string _where;
    Log& _log;
};

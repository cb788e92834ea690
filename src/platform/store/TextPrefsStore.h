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
#include "platform/store/PrefsStore.h"

class Log;

class TextPrefsStore : public PrefsStore {
public:
    static constexpr const char* Prefix = "recess.prefs/";

    // `stamp` names an aside (UTC yyyymmdd-hhmmss); `where` names the storage in error lines.
    static std::unique_ptr<PrefsStore> Open(std::unique_ptr<KeyTextStorage> storage, const std::string& where,
                                            const std::string& stamp, Log& log);

    // The text one value is kept as, and the value a text holds (nothing when it holds none).
    static std::string Encode(const PrefValue& value);
    static std::optional<PrefValue> Decode(const std::string& text);

    bool HasKey(const std::string& key) const override { return _values.HasKey(key); }
    int GetInt(const std::string& key, int defaultValue = 0) const override { return _values.GetInt(key, defaultValue); }
    float GetFloat(const std::string& key, float defaultValue = 0.0f) const override {
        return _values.GetFloat(key, defaultValue);
    }
    std::string GetString(const std::string& key, const std::string& defaultValue = "") const override {
        return _values.GetString(key, defaultValue);
    }

    void SetInt(const std::string& key, int value) override { Set(key, value); }
    void SetFloat(const std::string& key, float value) override { Set(key, value); }
    void SetString(const std::string& key, const std::string& value) override { Set(key, value); }
    void DeleteKey(const std::string& key) override;

    std::vector<std::pair<std::string, PrefValue>> All() const override { return _values.All(); }
    bool IsPersistent() const override { return true; }

private:
    TextPrefsStore(std::unique_ptr<KeyTextStorage> storage, std::string where, Log& log, MemoryPrefsStore values);
    void Set(const std::string& key, PrefValue value);

    std::unique_ptr<KeyTextStorage> _storage;
    std::string _where;
    Log& _log;
    MemoryPrefsStore _values;
};

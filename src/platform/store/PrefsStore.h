#pragma once
// The saved key-value store that keeps all progress: ints, floats and strings under string keys.
// The front-end chooses where it lives (EngineConfig::prefsStore): a file that survives the process
// (SqlitePrefsStore), memory only (MemoryPrefsStore), or a test's fake. Main thread only.
#include <string>
#include <utility>
#include <variant>
#include <vector>

using PrefValue = std::variant<int, float, std::string>;

class PrefsStore {
public:
    virtual ~PrefsStore() = default;

    virtual bool HasKey(const std::string& key) const = 0;
    // Absent, or stored with another type: the default.
    virtual int GetInt(const std::string& key, int defaultValue = 0) const = 0;
    virtual float GetFloat(const std::string& key, float defaultValue = 0.0f) const = 0;
    virtual std::string GetString(const std::string& key, const std::string& defaultValue = "") const = 0;

    // A write that fails logs one error and leaves the value as it was.
    virtual void SetInt(const std::string& key, int value) = 0;
    virtual void SetFloat(const std::string& key, float value) = 0;
    virtual void SetString(const std::string& key, const std::string& value) = 0;
    virtual void DeleteKey(const std::string& key) = 0;

    // Every key, sorted by key.
    virtual std::vector<std::pair<std::string, PrefValue>> All() const = 0;
    // False when values live in memory only and are lost at exit.
    virtual bool IsPersistent() const = 0;
};

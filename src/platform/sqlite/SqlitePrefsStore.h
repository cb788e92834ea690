#pragma once
// The saved store in one SQLite file (WAL). Every Set and DeleteKey is committed before it returns,
// so it survives the process being killed at any moment; a power loss or OS crash may roll back the
// last few commits, but never corrupts the file. Reads come from a copy in memory kept in step with
// each successful write. Main thread only.
#include <filesystem>
#include <memory>

#include "platform/store/MemoryPrefsStore.h"
#include "platform/store/PrefsStore.h"

class Log;
struct EngineConfig;

class SqlitePrefsStore : public PrefsStore {
public:
    // Makes each engine of `config` open "prefs.db" in its data folder.
    static void Choose(EngineConfig& config);

    // Opens or creates the store file. A file that cannot be opened, is not a database or fails an integrity check
    // is moved aside to "<file>.corrupt-<UTC yyyymmdd-hhmmss>" (with its -wal and -shm) and a fresh store starts;
    // a -wal of another database goes aside alone and the saved values are kept. If no store file can be made at
    // all, one error is logged and a MemoryPrefsStore is returned.
    static std::unique_ptr<PrefsStore> Open(const std::filesystem::path& file, Log& log);

    ~SqlitePrefsStore() override;
    SqlitePrefsStore(const SqlitePrefsStore&) = delete;
    SqlitePrefsStore& operator=(const SqlitePrefsStore&) = delete;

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
    struct Database;

    SqlitePrefsStore(Log& log, std::unique_ptr<Database> database, MemoryPrefsStore values);
    void Set(const std::string& key, PrefValue value);

    Log& _log;
    std::unique_ptr<Database> _database;
    MemoryPrefsStore _values;
};

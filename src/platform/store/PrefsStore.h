#pragma once
// The saved key-value store that keeps all progress: ints, floats and strings under string keys, in one SQLite file.
// Every Set and DeleteKey is committed before it returns, so it survives the process being killed at any moment;
// a power loss or OS crash may roll back the last few commits, but never corrupts the file.
// Reads come from a copy in memory kept in step with each successful write. Main thread only.
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <variant>
#include <vector>

class Log;

using PrefValue = std::variant<int, float, std::string>;

class PrefsStore {
public:
    // Opens or creates the store file. A file that cannot be opened, is not a database or fails an integrity check
    // is moved aside to "<file>.corrupt-<UTC yyyymmdd-hhmmss>" (with its -wal and -shm) and a fresh store starts.
    // If no store file can be made at all, the store logs one error and keeps values in memory only.
    static std::unique_ptr<PrefsStore> Open(const std::filesystem::path& file, Log& log);
    static std::unique_ptr<PrefsStore> InMemory(Log& log);

    ~PrefsStore();
    PrefsStore(const PrefsStore&) = delete;
    PrefsStore& operator=(const PrefsStore&) = delete;

    bool HasKey(const std::string& key) const;
    // Absent, or stored with another type: the default.
    int GetInt(const std::string& key, int defaultValue = 0) const;
    float GetFloat(const std::string& key, float defaultValue = 0.0f) const;
    std::string GetString(const std::string& key, const std::string& defaultValue = "") const;

    // A write that fails logs one error and leaves the value as it was.
    void SetInt(const std::string& key, int value);
    void SetFloat(const std::string& key, float value);
    void SetString(const std::string& key, const std::string& value);
    void DeleteKey(const std::string& key);

    // Every key, sorted by key.
    std::vector<std::pair<std::string, PrefValue>> All() const;
    // The file asked for at open; empty for InMemory.
    const std::filesystem::path& Path() const { return _path; }
    // False when values live in memory only and are lost at exit.
    bool IsPersistent() const { return _database != nullptr; }

private:
    struct Database;

    PrefsStore(std::filesystem::path path, Log& log, std::unique_ptr<Database> database,
               std::map<std::string, PrefValue> values);
    void Set(const std::string& key, PrefValue value);

    std::filesystem::path _path;
    Log& _log;
    std::unique_ptr<Database> _database;
    std::map<std::string, PrefValue> _values;
};

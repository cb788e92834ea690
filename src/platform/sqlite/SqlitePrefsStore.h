#pragma once
// The saved store in one SQLite file (WAL). Every Set and DeleteKey is committed before it returns,
// so it survives the process being killed at any moment; a power loss or OS crash may roll back the
// last few commits, but never corrupts the file. Reads come from a copy in memory kept in step with
// each successful write. Main thread only.
#include <filesystem>
#include <memory>

#include "platform/store/MemoryPrefsStore.h"
#include "platform/store/WriteThroughPrefsStore.h"

class Log;
struct EngineConfig;

class SqlitePrefsStore : public WriteThroughPrefsStore {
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

    void DeleteKey(const std::string& key) override;

private:
    struct Database;

    SqlitePrefsStore(Log& log, std::unique_ptr<Database> database, MemoryPrefsStore values);
    void Set(const std::string& key, PrefValue value) override;

    Log& _log;
    std::unique_ptr<Database> _database;
};

// PrefsStore's write cost against the floor: one raw SQLite autocommit of one row with the same settings.
#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "platform/base/Log.h"
#include "platform/sqlite/SqlitePrefsStore.h"

namespace fs = std::filesystem;

namespace {

// Declared first in each benchmark, so it is destroyed last, once the database inside it has been
// closed.
class TempFolder {
public:
    TempFolder() {
        std::string pattern = (fs::temp_directory_path() / "prefs-bench-XXXXXX").string();
        // mkdtemp fills in the X's in place, so it needs the string's own writable buffer. If it
        // fails, _path stays empty.
        if (mkdtemp(pattern.data())) _path = pattern;
    }
    ~TempFolder() {
        // The error_code overload reports a failed removal without throwing, which a destructor
        // must not do.
        std::error_code ec;
        if (!_path.empty()) fs::remove_all(_path, ec);
    }
    const fs::path& Path() const { return _path; }

private:
    fs::path _path;
};

void BM_PrefsStoreSetInt(benchmark::State& state) {
    TempFolder folder;
    Log log;
    auto store = SqlitePrefsStore::Open(folder.Path() / "prefs.db", log);
    // A store without a file would be timed with no commit in it, so the run ends as an error
    // instead.
    if (!store->IsPersistent()) {
        state.SkipWithError("no store file");
        return;
    }
    // A hundred rows go in before timing starts, as in the raw benchmark, so both write into a
    // table of the same size.
    for (int i = 0; i < 100; ++i) store->SetInt("key" + std::to_string(i), i);
    const std::string key = "coins";
    int value = 0;
    // The value changes on each pass, so no iteration stores what is already there.
    for (auto _ : state) store->SetInt(key, ++value);
    if (log.ErrorCount() != 0) state.SkipWithError("write failed");
}
BENCHMARK(BM_PrefsStoreSetInt);

void BM_PrefsStoreGetInt(benchmark::State& state) {
    TempFolder folder;
    Log log;
    auto store = SqlitePrefsStore::Open(folder.Path() / "prefs.db", log);
    for (int i = 0; i < 100; ++i) store->SetInt("key" + std::to_string(i), i);
    const std::string key = "key42";
    // DoNotOptimize keeps the compiler from dropping a read whose result is otherwise unused.
    for (auto _ : state) benchmark::DoNotOptimize(store->GetInt(key));
}
BENCHMARK(BM_PrefsStoreGetInt);

void BM_RawSqliteCommitOneRow(benchmark::State& state) {
    TempFolder folder;
    sqlite3* db = nullptr;
    std::string file = (folder.Path() / "raw.db").string();
    if (sqlite3_open(file.c_str(), &db) != SQLITE_OK ||
        sqlite3_exec(db,
                     "PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL;"
                     "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value) WITHOUT ROWID",
                     nullptr, nullptr, nullptr) != SQLITE_OK) {
        state.SkipWithError(sqlite3_errmsg(db));
        sqlite3_close(db);
        return;
    }
    sqlite3_stmt* insert = nullptr;
    sqlite3_prepare_v2(db, "INSERT OR REPLACE INTO prefs(key, type, value) VALUES(?1, ?2, ?3)", -1, &insert, nullptr);
    for (int i = 0; i < 100; ++i) {
        std::string key = "key" + std::to_string(i);
        // SQLITE_TRANSIENT makes SQLite copy the text, because this key dies at the end of the
        // pass. The timed loop's key outlives its statement's use, so SQLITE_STATIC avoids the
        // copy there.
        sqlite3_bind_text(insert, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
        sqlite3_bind_int(insert, 2, 0);
        sqlite3_bind_int(insert, 3, i);
        sqlite3_step(insert);
        sqlite3_reset(insert);
    }
    const std::string key = "coins";
    int value = 0;
    for (auto _ : state) {
        sqlite3_bind_text(insert, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
        sqlite3_bind_int(insert, 2, 0);
        sqlite3_bind_int(insert, 3, ++value);
        // No BEGIN is open, so each step is a transaction of its own and the loop times one commit
        // per iteration.
        if (sqlite3_step(insert) != SQLITE_DONE) state.SkipWithError(sqlite3_errmsg(db));
        // A statement that has been stepped must be reset before new values can be bound to it.
        sqlite3_reset(insert);
    }
    // sqlite3_close refuses with SQLITE_BUSY while a prepared statement remains, so finalizing
    // comes first.
    sqlite3_finalize(insert);
    sqlite3_close(db);
}
BENCHMARK(BM_RawSqliteCommitOneRow);

}  // namespace

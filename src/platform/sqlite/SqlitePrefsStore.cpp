/*
 * Keeps preferences in a one-table SQLite file in WAL mode, with the loaded values also held in
 * memory. Open connects, checks and loads the file; when that fails it moves the offending files
 * aside and tries again, and as a last resort returns a store that lives in memory only. Set and
 * DeleteKey commit to the file first and change the memory copy only after that succeeded, so
 * memory does not run ahead of the file. Each commit also carries an identity number, by which the
 * next Open recognises a -wal that came from another database.
 */
#include "platform/sqlite/SqlitePrefsStore.h"

#include <sqlite3.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <ctime>
#include <fstream>
#include <limits>
#include <random>
#include <system_error>

#include "platform/base/Log.h"
#include "platform/engine/Engine.h"

namespace fs = std::filesystem;

namespace {

// These numbers are saved in the type column, so changing one would make existing files load
// wrongly.
enum StoredType : int { StoredInt = 0, StoredFloat = 1, StoredString = 2 };

// The value column has no declared type, so SQLite keeps what is bound without converting it: the
// text "12" stays text and does not become the integer 12.
constexpr const char* CreateSql =
    "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value) WITHOUT ROWID";
constexpr const char* LoadSql = "SELECT key, type, value FROM prefs";
// Replacing the whole row lets a key change its type, say from int to string, without leaving the
// old type number behind.
constexpr const char* SetSql = "INSERT OR REPLACE INTO prefs(key, type, value) VALUES(?1, ?2, ?3)";
constexpr const char* DeleteSql = "DELETE FROM prefs WHERE key = ?1";

// A default Failure means success. The code is an SQLite result code, possibly an extended one, or
// ForeignWal.
struct Failure {
    int code = SQLITE_OK;
    std::string message;
};

std::string Quoted(const fs::path& path) { return "\"" + path.string() + "\""; }

std::string UtcStamp() {
    std::time_t now = std::time(nullptr);
    std::tm utc{};
    gmtime_r(&now, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &utc);
    return text;
}

// Appends with += because the / operator would add a path separator: prefs.db and -wal must give
// prefs.db-wal.
fs::path WithSuffix(const fs::path& path, const std::string& suffix) {
    fs::path result = path;
    result += suffix;
    return result;
}

bool AnyExists(const fs::path& base) {
    std::error_code ec;
    // symlink_status does not follow links, so a dangling link also counts as a name in use.
    for (const char* suffix : {"", "-wal", "-shm"})
        if (fs::exists(fs::symlink_status(WithSuffix(base, suffix), ec))) return true;
    return false;
}

// An earlier aside from the same second is never overwritten.
fs::path AsideName(const fs::path& file) {
    fs::path base = WithSuffix(file, ".corrupt-" + UtcStamp());
    fs::path aside = base;
    // Each new name is built from base, not from the previous try, so the endings run -2, -3, -4
    // and do not pile up. A name is free only when its -wal and -shm names are free too.
    for (int n = 2; AnyExists(aside); ++n) aside = WithSuffix(base, "-" + std::to_string(n));
    return aside;
}

// The -wal goes along with the file: left behind, it would be replayed into the fresh store.
bool MoveAside(const fs::path& file, const fs::path& aside, std::string& error) {
    for (const char* suffix : {"", "-wal", "-shm"}) {
        fs::path from = WithSuffix(file, suffix);
        std::error_code ec;
        // A missing companion is no error: a store that has no -wal still counts as moved.
        if (!fs::exists(fs::symlink_status(from, ec))) continue;
        fs::rename(from, WithSuffix(aside, suffix), ec);
        if (ec) {
            error = "moving " + Quoted(from) + ": " + ec.message();
            return false;
        }
    }
    return true;
}

// The store's identity, kept in the file header's user_version field; 0 until one is given.
// A -wal written for another file carries that file's header page, so its identity gives it away.
std::uint32_t HeaderIdentity(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    // 64 bytes are just enough: the user_version field is bytes 60 to 63 of the header.
    unsigned char header[64] = {};
    // A missing file, or one shorter than 64 bytes, has no identity to compare.
    if (!in.read(reinterpret_cast<char*>(header), sizeof header)) return 0;
    // The literal has 15 characters; the 16th byte compared is its terminating zero, which is part
    // of SQLite's file signature.
    if (std::memcmp(header, "SQLite format 3", 16) != 0) return 0;
    // The field is stored big-endian: bytes 12 34 56 78 (hex) give 0x12345678, whatever the byte
    // order of the machine.
    return (std::uint32_t{header[60]} << 24) | (std::uint32_t{header[61]} << 16) | (std::uint32_t{header[62]} << 8) |
           std::uint32_t{header[63]};
}

// Draws until the number lies between 1 and 0x7fffffff. Zero is taken to mean "no identity", and
// user_version is a signed 32-bit field, so larger draws would come back negative.
std::uint32_t NewIdentity() {
    std::random_device random;
    std::uint32_t identity = 0;
    while (identity == 0 || identity > 0x7fffffffu) identity = random();
    return identity;
}

constexpr int ForeignWal = -1;  // a Failure code of our own: the -wal belongs to another database

}  // namespace

// Owns one connection and its prepared statements. The pointers stay null until Connect fills
// them, and SQLite accepts null when finalizing or closing, so a Database whose Connect stopped
// halfway can be destroyed like a complete one.
struct SqlitePrefsStore::Database {
    sqlite3* db = nullptr;
    sqlite3_stmt* set = nullptr;
    sqlite3_stmt* remove = nullptr;
    sqlite3_stmt* begin = nullptr;
    sqlite3_stmt* stamp = nullptr;
    sqlite3_stmt* commit = nullptr;
    sqlite3_stmt* rollback = nullptr;

    Database() = default;
    // A copy would finalize the same statements and close the same connection a second time.
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;
    ~Database() {
        // Statements go first: sqlite3_close refuses to close a connection that still has
        // unfinalized ones.
        for (sqlite3_stmt* statement : {set, remove, begin, stamp, commit, rollback}) sqlite3_finalize(statement);
        sqlite3_close(db);
    }

    // sqlite3_errmsg describes the latest call on the connection, so take the Failure before
    // finalizing, resetting or running anything else. Without a connection, only the general text
    // for the code is available.
    Failure Fail(int code) const { return {code, db ? sqlite3_errmsg(db) : sqlite3_errstr(code)}; }

    Failure Exec(const char* sql) {
        int rc = sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
        return rc == SQLITE_OK ? Failure{} : Fail(rc);
    }

    // A sound database answers with the single row "ok"; otherwise each row names a problem, and
    // the rows are joined into one message. Damage is reported as SQLITE_CORRUPT although the
    // query itself ran without error.
    Failure CheckIntegrity() {
        sqlite3_stmt* check = nullptr;
        int rc = sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &check, nullptr);
        if (rc != SQLITE_OK) return Fail(rc);
        std::string verdict;
        while ((rc = sqlite3_step(check)) == SQLITE_ROW) {
            const char* row = reinterpret_cast<const char*>(sqlite3_column_text(check, 0));
            if (!verdict.empty()) verdict += "; ";
            verdict += row ? row : "";
        }
        Failure failure = rc == SQLITE_DONE ? Failure{} : Fail(rc);
        sqlite3_finalize(check);
        if (failure.code == SQLITE_OK && verdict != "ok") failure = {SQLITE_CORRUPT, "integrity check: " + verdict};
        return failure;
    }

    // Copies the rows into values. A row with an unknown type number, or an integer that does not
    // fit an int, is skipped without failing the load. A failure partway leaves the earlier rows
    // in values, so the caller must discard them.
    Failure Load(MemoryPrefsStore& values) {
        sqlite3_stmt* load = nullptr;
        int rc = sqlite3_prepare_v2(db, LoadSql, -1, &load, nullptr);
        if (rc != SQLITE_OK) return Fail(rc);
        while ((rc = sqlite3_step(load)) == SQLITE_ROW) {
            std::string key(reinterpret_cast<const char*>(sqlite3_column_blob(load, 0)),
                            static_cast<size_t>(sqlite3_column_bytes(load, 0)));
            switch (sqlite3_column_int(load, 1)) {
                case StoredInt: {
                    sqlite3_int64 value = sqlite3_column_int64(load, 2);
                    // SQLite integers have 64 bits: 3000000000 is left out here, where a plain
                    // cast would turn it into a different number.
                    if (value >= std::numeric_limits<int>::min() && value <= std::numeric_limits<int>::max())
                        values.Set(key, static_cast<int>(value));
                    break;
                }
                case StoredFloat:
                    // SQLite keeps NaN as NULL.
                    values.Set(key, sqlite3_column_type(load, 2) == SQLITE_NULL
                                        ? std::numeric_limits<float>::quiet_NaN()
                                        : static_cast<float>(sqlite3_column_double(load, 2)));
                    break;
                case StoredString: {
                    const unsigned char* text = sqlite3_column_text(load, 2);
                    // Asked after sqlite3_column_text, which may convert the value and so change
                    // its length. Using the byte count keeps texts that contain zero bytes whole.
                    size_t size = static_cast<size_t>(sqlite3_column_bytes(load, 2));
                    values.Set(key, text ? std::string(reinterpret_cast<const char*>(text), size) : std::string());
                    break;
                }
                default: break;
            }
        }
        Failure failure = rc == SQLITE_DONE ? Failure{} : Fail(rc);
        sqlite3_finalize(load);
        return failure;
    }

    // Reads the identity as SQLite sees it, with any -wal applied, whereas HeaderIdentity reads
    // the bytes of the main file alone. Connect compares the two.
    Failure ReadIdentity(std::uint32_t& identity) {
        sqlite3_stmt* query = nullptr;
        int rc = sqlite3_prepare_v2(db, "PRAGMA user_version", -1, &query, nullptr);
        if (rc != SQLITE_OK) return Fail(rc);
        rc = sqlite3_step(query);
        if (rc == SQLITE_ROW) identity = static_cast<std::uint32_t>(sqlite3_column_int64(query, 0));
        Failure failure = rc == SQLITE_ROW ? Failure{} : Fail(rc);
        sqlite3_finalize(query);
        return failure;
    }

    // A store without an identity gets one, written through to the file itself. Every write stamps it
    // again, so every commit in a -wal carries the header page of the database it was written for.
    Failure EnsureIdentity(std::uint32_t identity) {
        if (identity == 0) {
            identity = NewIdentity();
            std::string sql = "PRAGMA user_version = " + std::to_string(identity);
            if (Failure f = Exec(sql.c_str()); f.code != SQLITE_OK) return f;
            // Copies the log into the main file. Without this the new identity could sit in the
            // -wal alone, and HeaderIdentity would still find 0 at the next start.
            if (Failure f = Exec("PRAGMA wal_checkpoint(TRUNCATE)"); f.code != SQLITE_OK) return f;
        }
        std::string stampSql = "PRAGMA user_version = " + std::to_string(identity);
        // These four run around every write, so they are prepared once and kept. BEGIN IMMEDIATE
        // asks for the write lock at once, so a database locked by another writer fails before
        // anything has changed.
        for (auto [sql, statement] : {std::pair{stampSql.c_str(), &stamp}, std::pair{"BEGIN IMMEDIATE", &begin},
                                      std::pair{"COMMIT", &commit}, std::pair{"ROLLBACK", &rollback}}) {
            int rc = sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, statement, nullptr);
            if (rc != SQLITE_OK) return Fail(rc);
        }
        return {};
    }

    // One write and the identity stamp, committed together.
    Failure Write(sqlite3_stmt* statement) {
        Failure failure = Run(begin);
        if (failure.code != SQLITE_OK) {
            // Run normally clears the bindings, but the statement has not been run on this path.
            // Left bound, it would keep pointers to the caller's strings after they are gone.
            sqlite3_clear_bindings(statement);
            return failure;
        }
        failure = Run(statement);
        if (failure.code == SQLITE_OK) failure = Run(stamp);
        if (failure.code == SQLITE_OK) failure = Run(commit);
        // SQLite ends the transaction itself on some errors, and a ROLLBACK would then fail;
        // autocommit being off shows that one is still open. The result of the rollback is ignored
        // so that the first error is the one reported.
        if (failure.code != SQLITE_OK && !sqlite3_get_autocommit(db)) Run(rollback);
        return failure;
    }

    // Opens, checks and loads the file; on any failure the caller drops this Database.
    Failure Connect(const fs::path& file, MemoryPrefsStore& values) {
        // Read before SQLite replays any -wal into what it shows.
        const std::uint32_t fileIdentity = HeaderIdentity(file);
        // A failed open may still leave a handle in db; the destructor closes it.
        int rc = sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
        if (rc != SQLITE_OK) return Fail(rc);
        // With extended codes on, a result can carry detail above its low byte, which is why Open
        // masks the code before comparing it.
        sqlite3_extended_result_codes(db, 1);
        // Until the file proved sound, closing must not checkpoint or delete its -wal: it goes aside as found.
        sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
        // journal_mode is the first statement that reads the file, so a non-database fails here.
        if (Failure f = Exec("PRAGMA journal_mode=WAL"); f.code != SQLITE_OK) return f;
        // In WAL mode this setting does not sync on each commit: a power cut may lose the latest
        // writes but does not corrupt the database.
        if (Failure f = Exec("PRAGMA synchronous=NORMAL"); f.code != SQLITE_OK) return f;
        std::uint32_t identity = 0;
        if (Failure f = ReadIdentity(identity); f.code != SQLITE_OK) return f;
        // If the header says 7 and SQLite reports 9, the 9 came out of the -wal. A header identity
        // of 0 gives nothing to compare. The test comes before the integrity check, which could
        // otherwise blame the file for pages mixed in from another database.
        if (fileIdentity != 0 && identity != fileIdentity)
            return {ForeignWal, "its -wal belongs to another database"};
        if (Failure f = CheckIntegrity(); f.code != SQLITE_OK) return f;
        if (Failure f = Exec(CreateSql); f.code != SQLITE_OK) return f;
        if (Failure f = Load(values); f.code != SQLITE_OK) return f;
        // A journal_mode that did not take (e.g. no -wal could be made) would lose the crash guarantee.
        if (Failure f = ExpectWal(); f.code != SQLITE_OK) return f;
        // Prepared only after CreateSql has run, since preparing fails while the table does not
        // exist.
        if ((rc = sqlite3_prepare_v3(db, SetSql, -1, SQLITE_PREPARE_PERSISTENT, &set, nullptr)) != SQLITE_OK)
            return Fail(rc);
        if ((rc = sqlite3_prepare_v3(db, DeleteSql, -1, SQLITE_PREPARE_PERSISTENT, &remove, nullptr)) != SQLITE_OK)
            return Fail(rc);
        // The file has passed its checks, so closing may again fold the -wal into it.
        sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
        // Done last, so that an identity is written only into a file that has proved sound.
        if (Failure f = EnsureIdentity(identity); f.code != SQLITE_OK) return f;
        return {};
    }

    // A refused switch to WAL need not be an error: SQLite answers with the mode in force, and
    // Exec drops that answer. So the mode is asked for again and compared by name.
    Failure ExpectWal() {
        sqlite3_stmt* mode = nullptr;
        int rc = sqlite3_prepare_v2(db, "PRAGMA journal_mode", -1, &mode, nullptr);
        if (rc != SQLITE_OK) return Fail(rc);
        std::string name;
        if ((rc = sqlite3_step(mode)) == SQLITE_ROW) {
            const char* text = reinterpret_cast<const char*>(sqlite3_column_text(mode, 0));
            name = text ? text : "";
        }
        Failure failure = rc == SQLITE_ROW ? Failure{} : Fail(rc);
        sqlite3_finalize(mode);
        if (failure.code == SQLITE_OK && name != "wal") failure = {SQLITE_CANTOPEN, "journal mode is " + name + ", not wal"};
        return failure;
    }

    // Runs a bound statement to completion; leaves it reset for the next call.
    Failure Run(sqlite3_stmt* statement) {
        int rc = sqlite3_step(statement);
        // Built before the reset so that the message still belongs to the failed step.
        Failure failure = rc == SQLITE_DONE ? Failure{} : Fail(rc);
        sqlite3_reset(statement);
        // The bound texts belong to the caller.
        sqlite3_clear_bindings(statement);
        return failure;
    }
};

// Only installs the factory; the file is opened when the engine calls it.
void SqlitePrefsStore::Choose(EngineConfig& config) {
    config.prefsStore = [](Engine& engine) { return Open(engine.Config().dataFolder / "prefs.db", engine.GetLog()); };
}

// Expects a Database that has connected and the values loaded from it, so that memory and file
// start out alike.
SqlitePrefsStore::SqlitePrefsStore(Log& log, std::unique_ptr<Database> database, MemoryPrefsStore values)
    : WriteThroughPrefsStore(std::move(values)), _log(log), _database(std::move(database)) {}

// Defined here because destroying the unique_ptr needs the full Database type, which only this
// source file has.
SqlitePrefsStore::~SqlitePrefsStore() = default;

// Does not return null: each path ends in a store on the file or one in memory, and every outcome
// other than a clean first attempt logs an error.
std::unique_ptr<PrefsStore> SqlitePrefsStore::Open(const fs::path& file, Log& log) {
    // Returns null and sets failure when Connect fails. The values are emptied first, so rows read
    // by an earlier failed attempt cannot mix with the next one. Dropping the Database closes the
    // connection before any file is moved.
    auto attempt = [&file](MemoryPrefsStore& values, Failure& failure) {
        auto database = std::make_unique<Database>();
        values = MemoryPrefsStore();
        failure = database->Connect(file, values);
        if (failure.code != SQLITE_OK) database.reset();
        return database;
    };
    auto inMemory = [&](const std::string& why) {
        log.Error("PrefsStore: " + why + "; keeping prefs in memory only, they will not be saved");
        return std::make_unique<MemoryPrefsStore>();
    };

    // An error here is ignored because opening the file then fails and reports the problem.
    if (file.has_parent_path()) {
        std::error_code ignored;
        fs::create_directories(file.parent_path(), ignored);
    }

    MemoryPrefsStore values;
    Failure failure;
    if (auto database = attempt(values, failure))
        return std::unique_ptr<PrefsStore>(new SqlitePrefsStore(log, std::move(database), std::move(values)));

    std::error_code ec;
    if (failure.code == ForeignWal) {
        // The file itself is sound: only the stray -wal (and its index) go aside, and every saved value stays.
        fs::path aside = AsideName(file);
        std::string moveError;
        bool moved = true;
        // The main file is left out of this list on purpose, unlike in MoveAside.
        for (const char* suffix : {"-wal", "-shm"}) {
            fs::path from = WithSuffix(file, suffix);
            if (!fs::exists(fs::symlink_status(from, ec))) continue;
            fs::rename(from, WithSuffix(aside, suffix), ec);
            if (ec) {
                moveError = "moving " + Quoted(from) + ": " + ec.message();
                moved = false;
                break;
            }
        }
        if (!moved)
            return inMemory(Quoted(file) + " has a -wal of another database that could not be moved aside (" +
                            moveError + ")");
        // Connects again, now without the foreign log. If this fails too, the new failure is
        // handled below like that of any other unreadable file.
        if (auto database = attempt(values, failure)) {
            log.Error("PrefsStore: " + Quoted(file) + ": " + Quoted(WithSuffix(file, "-wal")) +
                      " belongs to another database; moved it aside to " + Quoted(WithSuffix(aside, "-wal")) +
                      " and kept the saved values");
            return std::unique_ptr<PrefsStore>(new SqlitePrefsStore(log, std::move(database), std::move(values)));
        }
    }
    // With no file on disk, for example when its folder could not be made, there is nothing to
    // move aside.
    bool exists = fs::exists(fs::symlink_status(file, ec));
    // The low byte of an extended code is its primary code: SQLITE_BUSY_SNAPSHOT is 517, and 517 &
    // 0xff gives 5, SQLITE_BUSY.
    int primary = failure.code & 0xff;
    // A lock held by someone else says nothing about the file's health.
    if (!exists || primary == SQLITE_BUSY || primary == SQLITE_LOCKED)
        return inMemory("could not open " + Quoted(file) + " (" + failure.message + ")");

    fs::path aside = AsideName(file);
    std::string moveError;
    if (!MoveAside(file, aside, moveError))
        return inMemory(Quoted(file) + " is unreadable (" + failure.message + ") and could not be moved aside to " +
                        Quoted(aside) + " (" + moveError + ")");

    // Saved now because the next attempt overwrites failure, and the log should name the original
    // cause.
    std::string reason = failure.message;
    if (auto database = attempt(values, failure)) {
        log.Error("PrefsStore: " + Quoted(file) + " is unreadable (" + reason + "); moved it aside to " +
                  Quoted(aside) + " and started a fresh store");
        return std::unique_ptr<PrefsStore>(new SqlitePrefsStore(log, std::move(database), std::move(values)));
    }
    return inMemory(Quoted(file) + " is unreadable (" + reason + "), moved it aside to " + Quoted(aside) +
                    ", and a fresh store could not be created (" + failure.message + ")");
}

void SqlitePrefsStore::Set(const std::string& key, PrefValue value) {
    // The file already holds exactly this.
    if (_values.Holds(key, value)) return;

    sqlite3_stmt* set = _database->set;
    // SQLITE_STATIC makes SQLite keep the pointer instead of copying the text. That holds because
    // key and value outlive the call to Write, which clears the bindings on success and on
    // failure.
    sqlite3_bind_text(set, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    if (const int* i = std::get_if<int>(&value)) {
        sqlite3_bind_int(set, 2, StoredInt);
        sqlite3_bind_int(set, 3, *i);
    } else if (const float* f = std::get_if<float>(&value)) {
        // A float widens to a double exactly, so Load gets the same float back. NaN is bound as
        // NULL, which Load turns into NaN again for rows of this type.
        sqlite3_bind_int(set, 2, StoredFloat);
        if (std::isnan(*f))
            sqlite3_bind_null(set, 3);
        else
            sqlite3_bind_double(set, 3, *f);
    } else {
        const std::string& text = std::get<std::string>(value);
        sqlite3_bind_int(set, 2, StoredString);
        sqlite3_bind_text(set, 3, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
    }
    Failure failure = _database->Write(set);
    if (failure.code != SQLITE_OK) {
        _log.Error("PrefsStore: could not save \"" + key + "\": " + failure.message);
        return;
    }
    // Reached only after the commit. After a failed write memory keeps the old value, so setting
    // the same new value again is not taken for unchanged and the write is retried.
    _values.Set(key, std::move(value));
}

void SqlitePrefsStore::DeleteKey(const std::string& key) {
    // A key that memory does not hold costs no transaction.
    if (!_values.HasKey(key)) return;
    sqlite3_bind_text(_database->remove, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    Failure failure = _database->Write(_database->remove);
    if (failure.code != SQLITE_OK) {
        _log.Error("PrefsStore: could not delete \"" + key + "\": " + failure.message);
        return;
    }
    // As in Set, memory follows the file: if the delete fails, the key stays readable and can be
    // deleted again.
    _values.DeleteKey(key);
}

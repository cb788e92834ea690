/*
 * Drives a SQLite-backed preferences store through real files in a fresh temporary folder and
 * checks what is left on disk as well as what the getters return. Tests write through one store,
 * close it by leaving a scope or calling reset(), then open the same path again, so a value held
 * only in memory would fail. Damage tests alter the file's bytes between those two opens and
 * compare the files moved aside byte for byte. One test kills a child process in the middle of
 * writing. The Log passed to Open counts errors, and the count is part of the expected result.
 */
#include "platform/sqlite/SqlitePrefsStore.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <functional>
#include <iterator>
#include <limits>
#include <map>
#include <regex>
#include <set>

#include "platform/base/Log.h"

namespace fs = std::filesystem;

namespace {

// A file that cannot be opened reads as an empty string, so callers that need the file to exist
// check its size or contents.
std::string ReadBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Truncation makes the file hold exactly these bytes, and an empty string leaves a file of length
// zero.
void WriteBytes(const fs::path& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// Gives the same bytes for the same size and seed, so a test can call it again to get the expected
// contents instead of keeping a copy. Unsigned arithmetic wraps without undefined behaviour. Seed
// 1 steps to 1103527590, whose bits 16 to 23 give a first byte of 0xC6.
std::string Garbage(size_t size, unsigned seed) {
    std::string bytes(size, '\0');
    for (char& c : bytes) {
        seed = seed * 1103515245u + 12345u;
        c = static_cast<char>(seed >> 16);
    }
    return bytes;
}

// Floats compared by bits, so -0 and NaN count.
bool SameValue(const PrefValue& a, const PrefValue& b) {
    // Different alternatives are unequal at once, which also guarantees that std::get<float>(b)
    // below cannot throw. An int 3 therefore never matches a float 3.0.
    if (a.index() != b.index()) return false;
    if (const float* fa = std::get_if<float>(&a))
        return std::bit_cast<std::uint32_t>(*fa) == std::bit_cast<std::uint32_t>(std::get<float>(b));
    return a == b;
}

std::string Describe(const PrefValue& value) {
    if (const int* i = std::get_if<int>(&value)) return "int " + std::to_string(*i);
    // Bits tell apart values that print alike or unhelpfully: 0.0f shows as 0 and -0.0f as
    // 2147483648.
    if (const float* f = std::get_if<float>(&value)) return "float bits " + std::to_string(std::bit_cast<std::uint32_t>(*f));
    return "string \"" + std::get<std::string>(value) + "\"";
}

// Returns the error nearest the end of Recent(), passing over entries of other levels, or an empty
// string when there is no error. A search in the result then fails instead of crashing.
std::string LastError(const Log& log) {
    auto entries = log.Recent();
    for (auto it = entries.rbegin(); it != entries.rend(); ++it)
        if (it->level == LogLevel::Error) return it->text;
    return {};
}

// Gives each test its own folder, so files found there can be counted exactly. Tests that loop
// over cases call TearDown() and SetUp() themselves to get a new folder for each case.
class PrefsStoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp replaces the X characters in place, so the pattern must be a writable string,
        // and afterwards it holds the real folder name.
        std::string pattern = (fs::temp_directory_path() / "prefs-test-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        _dir = pattern;
        _file = _dir / "prefs.db";
    }
    void TearDown() override {
        // The error_code overload reports a failed removal through ec instead of throwing out of
        // TearDown().
        std::error_code ec;
        fs::remove_all(_dir, ec);
    }

    // Lists main database files that were moved aside, one for each incident. Their -wal and -shm
    // companions share the prefix and are left out so they don't inflate the count.
    std::vector<fs::path> AsideFiles() const {
        std::vector<fs::path> found;
        for (const auto& entry : fs::directory_iterator(_dir)) {
            std::string name = entry.path().filename().string();
            if (name.starts_with("prefs.db.corrupt-") && !name.ends_with("-wal") && !name.ends_with("-shm"))
                found.push_back(entry.path());
        }
        // Directory iteration has no defined order, so sorting makes indexes into the result
        // repeatable.
        std::sort(found.begin(), found.end());
        return found;
    }

    fs::path _dir;
    fs::path _file;
};

struct Entry {
    std::string key;
    // The alternative held here decides which setter SetEntry() calls and which getter
    // ExpectHolds() checks.
    PrefValue value;
};

// Values that a careless conversion would lose: both int limits, an empty key, negative zero, the
// smallest denormal, infinity, NaN, text containing SQL, UTF-8 bytes and a 100000 character
// string. The value 3.0f must come back as a float, not an int. Keys must stay unique, because
// ExpectHolds() compares the number of entries.
const std::vector<Entry>& TypedEntries() {
    static const std::vector<Entry> entries = {
        {"coins", 250},
        {"intMin", std::numeric_limits<int>::min()},
        {"intMax", std::numeric_limits<int>::max()},
        {"minusOne", -1},
        {"", 7},
        {"volume", 0.8f},
        {"negativeZero", -0.0f},
        {"tiny", std::numeric_limits<float>::denorm_min()},
        {"huge", std::numeric_limits<float>::max()},
        {"infinity", -std::numeric_limits<float>::infinity()},
        {"notANumber", std::numeric_limits<float>::quiet_NaN()},
        {"wholeFloat", 3.0f},
        {"name", std::string("Kid")},
        {"emptyText", std::string()},
        {"it's \"quoted\"'); DROP TABLE prefs; --", std::string("x'); DELETE FROM prefs; --\"")},
        {"caf\xC3\xA9 \xE2\x98\x95", std::string("\xE6\xA0\xA1\xE5\x9B\xAD \xF0\x9F\x8E\x92")},
        {"long", std::string(100000, 'z')},
    };
    return entries;
}

void SetEntry(PrefsStore& store, const Entry& entry) {
    if (const int* i = std::get_if<int>(&entry.value))
        store.SetInt(entry.key, *i);
    else if (const float* f = std::get_if<float>(&entry.value))
        store.SetFloat(entry.key, *f);
    else
        store.SetString(entry.key, std::get<std::string>(entry.value));
}

// Requires the store to hold exactly these entries and nothing more. It checks All() for size,
// order and value, then asks for each key through its typed getter, so a listing and a lookup that
// disagree are caught.
void ExpectHolds(const PrefsStore& store, const std::vector<Entry>& entries) {
    std::vector<std::pair<std::string, PrefValue>> expected;
    for (const Entry& entry : entries) expected.emplace_back(entry.key, entry.value);
    // All() is expected in byte order of the keys, where capitals come before small letters:
    // Coins, PlayerName, currentLevel, volume.
    std::sort(expected.begin(), expected.end(), [](const auto& a, const auto& b) { return a.first < b.first; });

    auto all = store.All();
    // Must stop here on a mismatch, since the loop below uses one index for both lists.
    ASSERT_EQ(all.size(), expected.size());
    for (size_t i = 0; i < all.size(); ++i) {
        EXPECT_EQ(all[i].first, expected[i].first) << "All() out of order at " << i;
        EXPECT_TRUE(SameValue(all[i].second, expected[i].second))
            << "key \"" << expected[i].first << "\": " << Describe(all[i].second);
    }
    for (const Entry& entry : entries) {
        EXPECT_TRUE(store.HasKey(entry.key)) << entry.key;
        if (const int* i = std::get_if<int>(&entry.value)) {
            // The default differs from every int in the lists passed in, so a lookup that misses
            // cannot pass by luck.
            EXPECT_EQ(store.GetInt(entry.key, 12345), *i) << entry.key;
        } else if (const float* f = std::get_if<float>(&entry.value)) {
            EXPECT_EQ(std::bit_cast<std::uint32_t>(store.GetFloat(entry.key, 12345.0f)), std::bit_cast<std::uint32_t>(*f))
                << entry.key;
        } else {
            EXPECT_EQ(store.GetString(entry.key, "default"), std::get<std::string>(entry.value)) << entry.key;
        }
    }
}

TEST_F(PrefsStoreTest, TypedValuesRoundTripAndSurviveReopen) {
    Log log;
    {
        // The inner scope destroys the store before the second Open, so the later check reads what
        // reached the file.
        auto store = SqlitePrefsStore::Open(_file, log);
        ASSERT_TRUE(store->IsPersistent());
        for (const Entry& entry : TypedEntries()) SetEntry(*store, entry);
        ExpectHolds(*store, TypedEntries());
    }
    auto reopened = SqlitePrefsStore::Open(_file, log);
    ExpectHolds(*reopened, TypedEntries());
    EXPECT_EQ(log.ErrorCount(), 0);
}

// Asks for four keys through three getters and skips the three matching pairs, leaving nine
// lookups that must give the default. The text "7" is not converted: GetInt("s", -9) gives -9.
TEST_F(PrefsStoreTest, ReadingAnotherTypeOrAbsentKeyGivesTheDefault) {
    Log log;
    auto store = SqlitePrefsStore::Open(_file, log);
    store->SetInt("i", 5);
    store->SetFloat("f", 2.5f);
    store->SetString("s", "7");
    for (const char* key : {"i", "f", "s", "absent"}) {
        std::string k = key;
        if (k != "i") {
            EXPECT_EQ(store->GetInt(k, -9), -9) << k;
        }
        if (k != "f") {
            EXPECT_EQ(store->GetFloat(k, -9.5f), -9.5f) << k;
        }
        if (k != "s") {
            EXPECT_EQ(store->GetString(k, "dflt"), "dflt") << k;
        }
    }
    EXPECT_FALSE(store->HasKey("absent"));
    // Without a default argument the getters fall back to zero, or to empty text.
    EXPECT_EQ(store->GetInt("absent"), 0);
    EXPECT_EQ(store->GetFloat("absent"), 0.0f);
    EXPECT_EQ(store->GetString("absent"), "");
}

TEST_F(PrefsStoreTest, NewTypeOrValueReplacesTheOldOneInTheFile) {
    Log log;
    {
        auto store = SqlitePrefsStore::Open(_file, log);
        store->SetInt("level", 3);
        store->SetString("level", "three");
        store->SetFloat("zero", 0.0f);
        // 0.0f == -0.0f is true, so a store that skipped writes of equal values would leave the
        // old zero in the file. The bit comparison after the reopen would show it.
        store->SetFloat("zero", -0.0f);
        store->SetString("gone", "soon");
        store->DeleteKey("gone");
        // Deleting a key that was never set is no error, which the error count at the end
        // confirms.
        store->DeleteKey("neverThere");
        EXPECT_EQ(store->GetInt("level", -1), -1);
        EXPECT_FALSE(store->HasKey("gone"));
    }
    auto store = SqlitePrefsStore::Open(_file, log);
    ExpectHolds(*store, {{"level", std::string("three")}, {"zero", -0.0f}});
    EXPECT_EQ(log.ErrorCount(), 0);
}

// The child reports an index only after its Set returned; every reported write must be in the file.
TEST_F(PrefsStoreTest, WritesReportedBeforeSigkillAreAllInTheFile) {
    // Depends on the index alone, so the parent can work out what the child wrote without being
    // sent the value. The types rotate: 0 gives the int -3, 1 gives the float 0.5 and 2 gives the
    // text v'2".
    auto valueFor = [](int i) -> PrefValue {
        switch (i % 3) {
            case 0: return i * 7 - 3;
            case 1: return static_cast<float>(i) * 0.5f;
            default: return "v'" + std::to_string(i) + "\"";
        }
    };
    // Grows across the rounds, so a later kill and recovery must also preserve what earlier rounds
    // saved.
    std::vector<Entry> reported;
    for (int round = 0; round < 3; ++round) {
        const int killAfter = std::vector<int>{1, 300, 2500}[round];
        // Separate ranges keep keys from repeating: round 2 starts at k2000000. A value found in
        // the file can then come from one round only.
        const int first = round * 1000000;
        int fds[2];
        ASSERT_EQ(pipe(fds), 0);
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(fds[0]);
            Log childLog;
            auto store = SqlitePrefsStore::Open(_file, childLog);
            // The child leaves through _exit, so it runs neither destructors nor the test
            // framework's exit code inherited from the parent. The different codes show which step
            // failed.
            if (!store->IsPersistent() || childLog.ErrorCount() != 0) _exit(2);
            for (int i = first; i < first + 1000000; ++i) {
                SetEntry(*store, {"k" + std::to_string(i), valueFor(i)});
                // Saved after the key and before the report, so in the file it can be ahead of the
                // last reported index but not behind it.
                store->SetInt("last", i);
                if (childLog.ErrorCount() != 0) _exit(3);
                // A write this small to a pipe is atomic, so a kill cannot leave half an index for
                // the parent to read.
                if (write(fds[1], &i, sizeof i) != sizeof i) _exit(4);
            }
            _exit(0);
        }
        // The parent has to give up its own copy of the write end. Otherwise the drain loop after
        // the kill would never see end of file and would hang.
        close(fds[1]);
        std::vector<int> indexes;
        int index = 0;
        // Ends early if the child exits, because read then returns 0. The checks below turn that
        // into a failure.
        while (static_cast<int>(indexes.size()) < killAfter && read(fds[0], &index, sizeof index) == sizeof index)
            indexes.push_back(index);
        // SIGKILL cannot be caught, so the child's store gets no chance to flush or close.
        kill(child, SIGKILL);
        int status = 0;
        // Waiting comes before draining: once the child is reaped its write end is closed, so the
        // pipe's contents are final, and the database is no longer in use when it is opened below.
        ASSERT_EQ(waitpid(child, &status, 0), child);
        // Whatever was written to the pipe before the kill was reported too.
        while (read(fds[0], &index, sizeof index) == sizeof index) indexes.push_back(index);
        close(fds[0]);
        // A child that had already exited can still be signalled without an error while unreaped,
        // so only the wait status shows whether the kill ended it.
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "child ended by itself, status " << status;
        ASSERT_GE(static_cast<int>(indexes.size()), killAfter);

        for (int i : indexes) reported.push_back({"k" + std::to_string(i), valueFor(i)});
        Log log;
        auto store = SqlitePrefsStore::Open(_file, log);
        EXPECT_EQ(log.ErrorCount(), 0) << LastError(log);
        // An interrupted writer must be recovered from, not mistaken for corruption.
        EXPECT_TRUE(AsideFiles().empty());
        // Greater is allowed because the kill may land between the save and the report: 299 can be
        // the last index received while the file already says 300.
        EXPECT_GE(store->GetInt("last", -1), indexes.back());
        auto all = store->All();
        std::map<std::string, PrefValue> saved(all.begin(), all.end());
        for (const Entry& entry : reported) {
            auto found = saved.find(entry.key);
            // Asserting stops at the first lost key instead of printing a failure for each of
            // thousands.
            ASSERT_TRUE(found != saved.end()) << "lost " << entry.key << " in round " << round;
            ASSERT_TRUE(SameValue(found->second, entry.value)) << entry.key << ": " << Describe(found->second);
        }
    }
}

struct Corruption {
    const char* name;
    // Damages the file at the given path; may leave a real store there first.
    std::function<void(const fs::path&)> damage;
    // Also puts garbage beside the database as its -wal, which must be moved aside under the
    // matching name.
    bool withWal;
};

// The store closes on return, so callers may edit the file as plain bytes. Values are 40 equal
// letters picked by i % 26, so key27 holds forty times b.
void MakeStoreWithKeys(const fs::path& file, int count) {
    Log log;
    auto store = SqlitePrefsStore::Open(file, log);
    for (int i = 0; i < count; ++i) store->SetString("key" + std::to_string(i), std::string(40, 'a' + i % 26));
}

// A failed assertion returns from this helper only and the caller runs on, so the failure surfaces
// through HasFatalFailure() or the test result.
void Sql(sqlite3* db, const char* sql) { ASSERT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sql; }

// Ways to make a file unusable, from bytes that are no database at all to damage that ordinary
// reads of prefs don't meet.
const std::vector<Corruption>& Corruptions() {
    static const std::vector<Corruption> cases = {
        {"garbage", [](const fs::path& file) { WriteBytes(file, Garbage(5000, 1)); }, true},
        {"database header then garbage",
         [](const fs::path& file) { WriteBytes(file, std::string("SQLite format 3\0", 16) + Garbage(8176, 2)); },
         false},
        {"overwritten data pages",
         [](const fs::path& file) {
             // 300 keys hold 13690 bytes of key and value text, already more than three pages of
             // 4096, so plenty of pages follow the first.
             MakeStoreWithKeys(file, 300);
             std::string bytes = ReadBytes(file);
             ASSERT_GT(bytes.size(), 3 * 4096u);
             // The first page stays intact, so the file still opens as a database and the damage
             // lies in the pages behind it.
             std::string noise = Garbage(bytes.size() - 4096, 3);
             std::copy(noise.begin(), noise.end(), bytes.begin() + 4096);
             WriteBytes(file, bytes);
         },
         false},
        // Only an integrity check finds this: the prefs table itself reads fine.
        {"broken index of another table",
         [](const fs::path& file) {
             MakeStoreWithKeys(file, 5);
             sqlite3* db = nullptr;
             ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
             Sql(db, "CREATE TABLE extra(a); CREATE INDEX extra_a ON extra(a);");
             // Fills the table with 1 to 50, and the index on it gets the same number of entries.
             Sql(db, "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 50) "
                     "INSERT INTO extra SELECT i FROM n;");
             sqlite3_stmt* query = nullptr;
             // The index's root page number is looked up because it depends on how SQLite laid out
             // the file.
             ASSERT_EQ(sqlite3_prepare_v2(db, "SELECT rootpage FROM sqlite_schema WHERE name = 'extra_a'", -1, &query,
                                          nullptr),
                       SQLITE_OK);
             ASSERT_EQ(sqlite3_step(query), SQLITE_ROW);
             int page = sqlite3_column_int(query, 0);
             sqlite3_finalize(query);
             // Closing the last connection moves the -wal contents into the main file and deletes
             // the -wal. The byte edit below needs that, since it sees the main file alone.
             ASSERT_EQ(sqlite3_close(db), SQLITE_OK);
             ASSERT_FALSE(fs::exists(fs::path(file.string() + "-wal")));
             std::string bytes = ReadBytes(file);
             // Page numbers start at 1, so page 5 begins at byte 16384.
             size_t at = static_cast<size_t>(page - 1) * 4096;
             ASSERT_LE(at + 4096, bytes.size());
             // A page type byte no b-tree page has.
             bytes[at] = 0x07;
             WriteBytes(file, bytes);
         },
         false},
    };
    return cases;
}

TEST_F(PrefsStoreTest, UnreadableFileIsMovedAsideAndAFreshStoreStarts) {
    // The name must end right after the date and time digits, as in
    // prefs.db.corrupt-20270102-101500. A single incident gets no extra suffix.
    const std::regex asideName(R"(prefs\.db\.corrupt-\d{8}-\d{6})");
    for (const Corruption& corruption : Corruptions()) {
        SCOPED_TRACE(corruption.name);
        // A new folder for each case, or the file moved aside by the previous case would be
        // counted too.
        TearDown();
        SetUp();
        corruption.damage(_file);
        // An assertion inside a damage function leaves that function only, so the test has to stop
        // itself before checking a half-prepared file.
        if (HasFatalFailure()) return;
        // Captured before Open, which moves the file and puts a new one at this path.
        std::string damaged = ReadBytes(_file);
        std::string wal = Garbage(3000, 9);
        if (corruption.withWal) WriteBytes(_file.string() + "-wal", wal);

        Log log;
        {
            auto store = SqlitePrefsStore::Open(_file, log);
            ASSERT_EQ(log.ErrorCount(), 1);
            auto asides = AsideFiles();
            ASSERT_EQ(asides.size(), 1u);
            EXPECT_TRUE(std::regex_match(asides[0].filename().string(), asideName)) << asides[0];
            EXPECT_TRUE(ReadBytes(asides[0]) == damaged) << "aside differs from the damaged file";
            if (corruption.withWal) {
                EXPECT_TRUE(ReadBytes(asides[0].string() + "-wal") == wal) << "aside -wal differs";
            }
            std::string line = LastError(log);
            // The single error line must name both the old path and the new one, each in quotes,
            // so the data can be found again.
            EXPECT_NE(line.find("\"" + _file.string() + "\""), std::string::npos) << line;
            EXPECT_NE(line.find("\"" + asides[0].string() + "\""), std::string::npos) << line;

            ASSERT_TRUE(store->IsPersistent());
            EXPECT_TRUE(store->All().empty());
            store->SetInt("afterRepair", 11);
        }
        // Uses the same log, so a count still at 1 proves that the replacement file opens without
        // a second complaint.
        auto reopened = SqlitePrefsStore::Open(_file, log);
        EXPECT_EQ(reopened->GetInt("afterRepair"), 11);
        EXPECT_EQ(log.ErrorCount(), 1) << LastError(log);
    }
}

// The names are only as fine as one second, and two quick opens usually fall within the same one.
// If the second move reused the name, one file would remain and its contents would be those from
// seed 5.
TEST_F(PrefsStoreTest, SecondAsideInTheSameSecondKeepsTheFirst) {
    Log log;
    WriteBytes(_file, Garbage(2000, 4));
    SqlitePrefsStore::Open(_file, log).reset();
    WriteBytes(_file, Garbage(2000, 5));
    SqlitePrefsStore::Open(_file, log).reset();
    EXPECT_EQ(log.ErrorCount(), 2);
    auto asides = AsideFiles();
    ASSERT_EQ(asides.size(), 2u);
    // Compared as a set, since the sort order of the two names need not follow the order of the
    // moves.
    std::set<std::string> contents = {ReadBytes(asides[0]), ReadBytes(asides[1])};
    EXPECT_TRUE(contents == (std::set<std::string>{Garbage(2000, 4), Garbage(2000, 5)}));
}

TEST_F(PrefsStoreTest, UnwritableFolderFallsBackToMemory) {
    // A regular file standing where a folder is needed makes the path impossible even for root.
    WriteBytes(_dir / "plainFile", "not a folder");
    // Root may write anywhere on a normal file system, so these folders cannot be made by anyone.
    for (fs::path file : {_dir / "plainFile" / "prefs.db", fs::path("/proc/recess-prefs-test/prefs.db")}) {
        SCOPED_TRACE(file.string());
        Log log;
        auto store = SqlitePrefsStore::Open(file, log);
        ASSERT_EQ(log.ErrorCount(), 1);
        EXPECT_NE(LastError(log).find(file.string()), std::string::npos) << LastError(log);
        EXPECT_FALSE(store->IsPersistent());
        // The fallback must still behave as a store: values can be set, read and deleted, and none
        // of this adds another error.
        store->SetInt("coins", 3);
        store->SetString("name", "Kid");
        store->DeleteKey("name");
        EXPECT_EQ(store->GetInt("coins"), 3);
        EXPECT_FALSE(store->HasKey("name"));
        EXPECT_EQ(log.ErrorCount(), 1);
        EXPECT_FALSE(fs::exists(file));
    }
}

// Another connection holding the write lock makes every write fail the way a full disk would.
TEST_F(PrefsStoreTest, FailedWriteIsLoggedAndKeepsThePreviousValue) {
    Log log;
    auto store = SqlitePrefsStore::Open(_file, log);
    store->SetInt("coins", 1);
    store->SetString("name", "Kid");
    // The state that must survive each failed attempt, both in memory and later in the file.
    const std::vector<Entry> before = {{"coins", 1}, {"name", std::string("Kid")}};

    sqlite3* blocker = nullptr;
    ASSERT_EQ(sqlite3_open(_file.c_str(), &blocker), SQLITE_OK);
    // Takes the write lock at once without changing anything, and keeps it until the ROLLBACK.
    // Every attempt in between meets a locked database.
    Sql(blocker, "BEGIN IMMEDIATE");

    struct Attempt {
        const char* key;
        std::function<void(PrefsStore&)> write;
    };
    // Covers a new value, a change of type, new text, a new key and a delete. ExpectHolds()
    // compares sizes, so a leftover "fresh" key would be noticed as well.
    const std::vector<Attempt> attempts = {
        {"coins", [](PrefsStore& s) { s.SetInt("coins", 2); }},
        {"coins", [](PrefsStore& s) { s.SetFloat("coins", 2.0f); }},
        {"name", [](PrefsStore& s) { s.SetString("name", "Other"); }},
        {"fresh", [](PrefsStore& s) { s.SetInt("fresh", 5); }},
        {"name", [](PrefsStore& s) { s.DeleteKey("name"); }},
    };
    for (const Attempt& attempt : attempts) {
        int errorsBefore = log.ErrorCount();
        attempt.write(*store);
        EXPECT_EQ(log.ErrorCount(), errorsBefore + 1) << attempt.key;
        std::string line = LastError(log);
        EXPECT_NE(line.find(std::string("\"") + attempt.key + "\""), std::string::npos) << line;
        // SQLite's own message for this failure is "database is locked", so the log line has to
        // pass on the cause along with the key.
        EXPECT_NE(line.find("locked"), std::string::npos) << line;
        ExpectHolds(*store, before);
    }
    Sql(blocker, "ROLLBACK");
    sqlite3_close(blocker);

    // The same store must be able to write again once the lock is gone, without being reopened.
    store->SetInt("coins", 9);
    EXPECT_EQ(store->GetInt("coins"), 9);
    store.reset();
    // The failed attempts have already raised the count, so the reopen is checked against this
    // figure, not against zero.
    int errors = log.ErrorCount();
    auto reopened = SqlitePrefsStore::Open(_file, log);
    ExpectHolds(*reopened, {{"coins", 9}, {"name", std::string("Kid")}});
    EXPECT_EQ(log.ErrorCount(), errors);
}

}  // namespace

namespace {

// Undamaged contents for the table of damaged stores. Coins is 4200 here and 5 in the foreign
// -wal, so a replay of the wrong frames would be visible.
const std::vector<Entry>& SavedEntries() {
    static const std::vector<Entry> entries = {
        {"Coins", 4200}, {"currentLevel", 3}, {"volume", 0.25f}, {"PlayerName", std::string("Nerisa")}};
    return entries;
}

void MakeStoreWith(const fs::path& file, const std::vector<Entry>& entries) {
    Log log;
    auto store = SqlitePrefsStore::Open(file, log);
    for (const Entry& entry : entries) SetEntry(*store, entry);
}

// What was moved aside, leaving out the -shm index and the empty -wal that opening the file made.
std::multiset<std::string> AsideContents(const fs::path& dir) {
    // A multiset keeps duplicates, so moving the same bytes aside twice does not pass for once.
    std::multiset<std::string> contents;
    for (const auto& entry : fs::directory_iterator(dir)) {
        std::string name = entry.path().filename().string();
        if (!name.starts_with("prefs.db.corrupt-") || name.ends_with("-shm")) continue;
        std::string bytes = ReadBytes(entry.path());
        if (!(name.ends_with("-wal") && bytes.empty())) contents.insert(bytes);
    }
    return contents;
}

struct DamagedStore {
    const char* name;
    // Damages the store whose SavedEntries() were written at `file`, records the bytes that must be
    // found moved aside, and returns the file to open.
    std::function<fs::path(const fs::path& file, const fs::path& scratch, std::multiset<std::string>& aside)> damage;
    // True means that all of SavedEntries() must still be readable; false means that the opened
    // store must be empty.
    bool keepsValues;
    int errorLines;
    // False is for the case that falls back to memory, where nothing can be reopened.
    bool persistent;
};

const std::vector<DamagedStore>& DamagedStores() {
    static const std::vector<DamagedStore> cases = {
        // Nothing was saved in an empty file, so nothing is lost: it simply becomes the store.
        {"empty file",
         [](const fs::path& file, const fs::path&, std::multiset<std::string>&) {
             WriteBytes(file, "");
             return file;
         },
         false, 0, true},
        {"truncated file",
         [](const fs::path& file, const fs::path&, std::multiset<std::string>& aside) {
             std::string bytes = ReadBytes(file);
             // Cuts off roughly the second half, ending off a page boundary: 12288 bytes would
             // become 6244.
             bytes.resize(bytes.size() / 2 + 100);
             WriteBytes(file, bytes);
             aside.insert(bytes);
             return file;
         },
         false, 1, true},
        {"flipped page",
         [](const fs::path& file, const fs::path&, std::multiset<std::string>& aside) {
             std::string bytes = ReadBytes(file);
             // ASSERT macros need a function that returns void, and this one returns a path, so
             // EXPECT is used and the loop bound is limited by the file size as well.
             EXPECT_GE(bytes.size(), 2 * 4096u);
             // Inverting changes every byte of the second page, for example 0x0D to 0xF2, while
             // the header page stays valid.
             for (size_t i = 4096; i < std::min<size_t>(bytes.size(), 2 * 4096); ++i) bytes[i] = static_cast<char>(~bytes[i]);
             WriteBytes(file, bytes);
             aside.insert(bytes);
             return file;
         },
         false, 1, true},
        // SQLite would replay another database's frames over this file; only the stray -wal goes aside.
        {"-wal left from another database",
         [](const fs::path& file, const fs::path& scratch, std::multiset<std::string>& aside) {
             // Lives in a subfolder, which AsideContents() does not enter, so this database's own
             // files are not counted.
             fs::path other = scratch / "prefs.db";
             Log log;
             auto store = SqlitePrefsStore::Open(other, log);
             store->SetInt("Coins", 5);
             store->SetString("PlayerName", "Someone else");
             // Read while the store is still open, because closing it would delete the -wal.
             std::string wal = ReadBytes(other.string() + "-wal");
             EXPECT_FALSE(wal.empty());
             WriteBytes(file.string() + "-wal", wal);
             aside.insert(wal);
             return file;
         },
         true, 1, true},
        {"data folder that cannot be written",
         [](const fs::path& file, const fs::path&, std::multiset<std::string>&) {
             WriteBytes(file.parent_path() / "plainFile", "not a folder");
             return file.parent_path() / "plainFile" / "prefs.db";
         },
         false, 1, false},
        {"two corruptions within one second",
         [](const fs::path& file, const fs::path&, std::multiset<std::string>& aside) {
             WriteBytes(file, Garbage(3000, 21));
             aside.insert(Garbage(3000, 21));
             Log log;
             // Moves the first garbage aside and closes the fresh store, leaving the path free to
             // be damaged again. Its error goes to a local log, so the test itself sees one error.
             SqlitePrefsStore::Open(file, log).reset();
             EXPECT_EQ(log.ErrorCount(), 1);
             WriteBytes(file, Garbage(3000, 22));
             aside.insert(Garbage(3000, 22));
             return file;
         },
         false, 1, true},
    };
    return cases;
}

// Every damaged store either keeps every saved value or is moved aside whole with one error line.
TEST_F(PrefsStoreTest, DamagedStoreKeepsItsValuesOrIsMovedAsideWithOneErrorLine) {
    for (const DamagedStore& damaged : DamagedStores()) {
        SCOPED_TRACE(damaged.name);
        TearDown();
        SetUp();
        fs::path scratch = _dir / "scratch";
        fs::create_directories(scratch);
        MakeStoreWith(_file, SavedEntries());
        ASSERT_FALSE(fs::exists(_file.string() + "-wal")) << "a closed store leaves no -wal";
        std::multiset<std::string> aside;
        fs::path open = damaged.damage(_file, scratch, aside);
        if (HasFatalFailure()) return;

        Log log;
        auto store = SqlitePrefsStore::Open(open, log);
        EXPECT_EQ(log.ErrorCount(), damaged.errorLines) << LastError(log);
        if (damaged.errorLines > 0) {
            // The message names the path that was passed to Open, which in the unwritable case is
            // not _file.
            EXPECT_NE(LastError(log).find(open.string()), std::string::npos) << LastError(log);
        }
        EXPECT_EQ(store->IsPersistent(), damaged.persistent);
        // Comparing whole contents catches a file that was lost or altered, and also one moved
        // aside without need.
        EXPECT_TRUE(AsideContents(_dir) == aside) << "moved aside: " << AsideContents(_dir).size() << " file(s)";
        if (damaged.keepsValues) {
            ExpectHolds(*store, SavedEntries());
        } else {
            EXPECT_TRUE(store->All().empty());
        }

        store->SetInt("afterwards", 1);
        EXPECT_EQ(store->GetInt("afterwards"), 1);
        store.reset();
        if (!damaged.persistent) continue;
        // A new log, so the reopen must be free of errors whatever the first open reported.
        Log again;
        auto reopened = SqlitePrefsStore::Open(open, again);
        EXPECT_EQ(again.ErrorCount(), 0) << LastError(again);
        EXPECT_EQ(reopened->GetInt("afterwards"), 1);
        if (damaged.keepsValues) {
            EXPECT_EQ(reopened->GetInt("Coins"), 4200);
        }
    }
}

}  // namespace

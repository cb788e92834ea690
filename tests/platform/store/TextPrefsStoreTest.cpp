/*
 * Checks a preferences store that keeps each value as a short typed text in a key-to-text storage.
 * The storage is a fake over a plain map that outlives the stores, so a test can open a second
 * store on the same data and look at the raw entries. Switches on the map make reads, writes or
 * removals fail, both at opening and later on. Open() passes a fixed time stamp, which makes the
 * names of entries moved aside predictable.
 */
#include "platform/store/TextPrefsStore.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <map>

#include "platform/base/Log.h"

namespace {

// localStorage as a map; it can refuse writes or removals, or be unreadable.
struct Shelf {
    std::map<std::string, std::string> entries;
    // May be changed while a store is open, because the fake looks at them on every call.
    bool readable = true, writable = true, removable = true;
};

// Holds only a reference to the shelf, so destroying the store that owns this object leaves the
// entries in place for the next Open(). The shelf must outlive it.
class FakeStorage : public KeyTextStorage {
public:
    explicit FakeStorage(Shelf& shelf) : _shelf(shelf) {}
    std::optional<Entries> Read(const std::string& prefix) const override {
        // No value means the storage failed, which differs from an empty list, where there are
        // simply no entries yet.
        if (!_shelf.readable) return std::nullopt;
        Entries out;
        for (const auto& [key, text] : _shelf.entries)
            if (key.starts_with(prefix)) out.emplace_back(key, text);
        return out;
    }
    bool Write(const std::string& key, const std::string& text) override {
        if (!_shelf.writable) return false;
        _shelf.entries[key] = text;
        return true;
    }
    bool Remove(const std::string& key) override {
        if (!_shelf.removable) return false;
        // Removing a key that isn't there also counts as success.
        _shelf.entries.erase(key);
        return true;
    }

private:
    Shelf& _shelf;
};

// With this stamp, an entry such as recess.prefs/coins is moved to
// recess.prefs.corrupt-20270102-101500/coins.
std::unique_ptr<PrefsStore> Open(Shelf& shelf, Log& log) {
    return TextPrefsStore::Open(std::make_unique<FakeStorage>(shelf), "the test shelf", "20270102-101500", log);
}

std::string ShelfError(const Log& log) {
    std::string last;
    // Runs through the whole list and keeps overwriting, so the last error wins; without one the
    // result is empty.
    for (const LogEntry& entry : log.Recent())
        if (entry.level == LogLevel::Error) last = entry.text;
    return last;
}

TEST(TextPrefsStore, EveryValueComesBackExactlyAfterAReopen) {
    Shelf shelf;
    Log log;
    const float tiny = std::numeric_limits<float>::denorm_min();
    {
        auto store = Open(shelf, log);
        ASSERT_TRUE(store->IsPersistent());
        // Written as a subtraction because 2147483648 doesn't fit an int, so negating it would not
        // be an int expression.
        store->SetInt("coins", -2147483647 - 1);
        store->SetFloat("third", 1.0f / 3.0f);
        store->SetFloat("tiny", tiny);
        store->SetFloat("negativeZero", -0.0f);
        // Quotes, a colon, non-ASCII letters and a line break would each upset a format that
        // splits or escapes the text carelessly.
        store->SetString("name", "Nerisa: \"ä\" 1\n2");
        store->SetString("empty", "");
        store->SetInt("gone", 5);
        store->DeleteKey("gone");
    }
    auto store = Open(shelf, log);
    EXPECT_EQ(log.ErrorCount(), 0) << ShelfError(log);
    EXPECT_EQ(store->GetInt("coins"), -2147483647 - 1);
    EXPECT_EQ(std::bit_cast<uint32_t>(store->GetFloat("third")), std::bit_cast<uint32_t>(1.0f / 3.0f));
    EXPECT_EQ(std::bit_cast<uint32_t>(store->GetFloat("tiny")), std::bit_cast<uint32_t>(tiny));
    // The default is positive, so a missing key would fail here. Comparing with == could not tell
    // -0 from 0.
    EXPECT_TRUE(std::signbit(store->GetFloat("negativeZero", 1.0f)));
    EXPECT_EQ(store->GetString("name"), "Nerisa: \"ä\" 1\n2");
    EXPECT_TRUE(store->HasKey("empty"));
    EXPECT_FALSE(store->HasKey("gone"));
    EXPECT_FALSE(shelf.entries.contains("recess.prefs/gone"));
    // Fixes the stored form: a type letter, a colon and the decimal number.
    EXPECT_EQ(shelf.entries.at("recess.prefs/coins"), "i:-2147483648");
    // A value is kept as its own type: asked for as another, the default.
    EXPECT_EQ(store->GetInt("name", 7), 7);
}

struct DamageCase {
    const char* name;
    const char* text;
};
// GoogleTest finds this overload by argument type and prints the case name instead of raw bytes.
void PrintTo(const DamageCase& c, std::ostream* os) { *os << c.name; }

class TextPrefsDamage : public ::testing::TestWithParam<DamageCase> {};

// One entry that holds no value moves the whole store aside as found, with one error, and the
// game starts on a fresh store that saves.
TEST_P(TextPrefsDamage, MovesTheStoreAsideWithOneError) {
    Shelf shelf;
    // A good entry, a broken one and one outside the prefix. The good one must move along with the
    // broken one, and the foreign one must stay untouched.
    shelf.entries = {{"recess.prefs/coins", "i:40"}, {"recess.prefs/broken", GetParam().text}, {"other.app", "kept"}};
    Log log;
    auto store = Open(shelf, log);
    EXPECT_EQ(log.ErrorCount(), 1);
    EXPECT_NE(ShelfError(log).find("recess.prefs.corrupt-20270102-101500/"), std::string::npos) << ShelfError(log);
    EXPECT_TRUE(store->IsPersistent());
    EXPECT_FALSE(store->HasKey("coins"));
    EXPECT_EQ(shelf.entries.at("recess.prefs.corrupt-20270102-101500/coins"), "i:40");
    EXPECT_EQ(shelf.entries.at("recess.prefs.corrupt-20270102-101500/broken"), GetParam().text);
    EXPECT_FALSE(shelf.entries.contains("recess.prefs/coins"));
    EXPECT_EQ(shelf.entries.at("other.app"), "kept");
    store->SetInt("coins", 3);
    // Opens a second store on the same shelf, so the value must have reached the storage; the
    // unchanged error count shows that the moved entries are not reported again.
    EXPECT_EQ(Open(shelf, log)->GetInt("coins"), 3);
    EXPECT_EQ(log.ErrorCount(), 1);
}

// Each text fails for one reason. For instance, 2147483648 is one above the largest int, and 12abc
// starts with a valid number but doesn't end there. The names become part of the test names, so
// they may contain only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Store, TextPrefsDamage,
                         ::testing::Values(DamageCase{"NoType", "40"}, DamageCase{"UnknownType", "x:1"},
                                           DamageCase{"IntWithTail", "i:12abc"}, DamageCase{"IntTooLarge", "i:2147483648"},
                                           DamageCase{"EmptyInt", "i:"}, DamageCase{"FloatWithSpace", "f: 1.5"},
                                           DamageCase{"FloatWithTail", "f:1.5f"}, DamageCase{"Empty", ""}),
                         [](const auto& info) { return std::string(info.param.name); });

// Round 0 makes reading fail and round 1 makes writing fail, on a shelf that is otherwise empty.
// Both must be noticed during Open, before any value is set.
TEST(TextPrefsStore, AStorageThatCannotBeUsedKeepsPrefsInMemoryWithOneError) {
    for (int failing = 0; failing < 2; ++failing) {
        Shelf shelf;
        (failing == 0 ? shelf.readable : shelf.writable) = false;
        Log log;
        auto store = Open(shelf, log);
        EXPECT_FALSE(store->IsPersistent()) << failing;
        EXPECT_EQ(log.ErrorCount(), 1) << failing;
        EXPECT_NE(ShelfError(log).find("in memory only"), std::string::npos) << ShelfError(log);
        store->SetInt("coins", 2);
        EXPECT_EQ(store->GetInt("coins"), 2);
    }
    Log log;
    // No storage object at all is treated like one that fails.
    auto missing = TextPrefsStore::Open(nullptr, "no storage", "stamp", log);
    EXPECT_FALSE(missing->IsPersistent());
    EXPECT_EQ(log.ErrorCount(), 1);
}

TEST(TextPrefsStore, ARefusedWriteOrDeleteKeepsTheEarlierValueAndSaysSo) {
    Shelf shelf;
    Log log;
    auto store = Open(shelf, log);
    store->SetInt("coins", 10);
    // Refused only after one good write, so there is an earlier value to fall back on.
    shelf.writable = false;
    store->SetInt("coins", 99);
    EXPECT_EQ(store->GetInt("coins"), 10);
    EXPECT_EQ(log.ErrorCount(), 1);
    EXPECT_NE(ShelfError(log).find("'coins'"), std::string::npos);
    shelf.removable = false;
    store->DeleteKey("coins");
    EXPECT_EQ(store->GetInt("coins"), 10);
    EXPECT_EQ(log.ErrorCount(), 2);
    // The raw entry is checked too: neither the refused write nor the refused delete may have
    // touched it.
    EXPECT_EQ(shelf.entries.at("recess.prefs/coins"), "i:10");
}

}  // namespace

/*
 * Tests the two steps between a downloaded promotion feed and a store page: parsing the feed text
 * into entries, and turning an application identifier into a store link. Both reject bad input as
 * a whole, the parser with an empty list and an error text, the link builder with an empty string.
 * The tables pair each input with its expected result, so a new rule needs only a new row.
 */
#include <gtest/gtest.h>

#include <string>

#include "crosspromo/AllData.h"
#include "crosspromo/StoreLink.h"

namespace {

TEST(AllData, ReadsTheFeedInOrderWithDefaultsAndIgnoresOtherKeys) {
    AllData data;
    std::string error;
    // The first element carries an extra "rating" and the list an extra "version", which must not
    // fail the parse. The second leaves out several known keys to show their defaults.
    ASSERT_TRUE(AllData::FromJson(R"({"cp": [
        {"gameName": "Math Maze", "smallCpLink": "http://a/s.png", "largeCpLink": "http://a/l.png",
         "bundleID": "com.recess.mathmaze", "active": 0, "priority": 1, "rating": 5},
        {"gameName": "Bus Ride", "bundleID": "com.recess.busride"}
    ], "version": 3})",
                                  data, error))
        << error;
    ASSERT_EQ(data.cp.size(), 2u);
    EXPECT_EQ(data.cp[0].gameName, "Math Maze");
    EXPECT_EQ(data.cp[0].smallCpLink, "http://a/s.png");
    EXPECT_EQ(data.cp[0].largeCpLink, "http://a/l.png");
    EXPECT_EQ(data.cp[0].active, 0);
    EXPECT_EQ(data.cp[0].priority, 1);
    EXPECT_EQ(data.cp[1].bundleID, "com.recess.busride");
    EXPECT_EQ(data.cp[1].active, 1) << "an element without \"active\" counts as active";
    EXPECT_EQ(data.cp[1].priority, 0);
}

TEST(AllData, RejectsABadFeedWholeWithOneErrorText) {
    // 100000 open brackets would exhaust the call stack of a parser that recursed once per level
    // without a limit; the expected result is an ordinary error.
    std::string deep = R"({"cp": )" + std::string(100000, '[') + std::string(100000, ']') + "}";
    // The rows cover text that is not JSON, JSON of the wrong shape and values of the wrong type.
    // 4294967296 is 2^32 and would become 0 if cut to 32 bits, just as 1.5 would become 1 if
    // truncated. In the last row \xC3 opens a two-byte character, but \x28 cannot continue one.
    const std::pair<const char*, std::string> feeds[] = {
        {"not JSON", "<html><body>502 Bad Gateway</body></html>"},
        {"empty", ""},
        {"truncated", R"({"cp": [{"gameName": "A")"},
        {"100000 nested arrays", deep},
        {"no cp", R"({"games": []})"},
        {"a list at the top", R"([{"cp": []}])"},
        {"cp not a list", R"({"cp": {"gameName": "A"}})"},
        {"element not an object", R"({"cp": ["com.recess.a"]})"},
        {"name not a string", R"({"cp": [{"gameName": 7}]})"},
        {"link not a string", R"({"cp": [{"smallCpLink": ["http://a"]}]})"},
        {"active as text", R"({"cp": [{"active": "1"}]})"},
        {"priority as a fraction", R"({"cp": [{"priority": 1.5}]})"},
        {"active beyond an int", R"({"cp": [{"active": 4294967296}]})"},
        {"comments", "// feed\n{\"cp\": []}"},
        {"invalid UTF-8", "{\"cp\": [{\"gameName\": \"\xC3\x28\"}]}"},
    };
    for (const auto& [name, text] : feeds) {
        AllData data;
        // A leftover entry from before the call, to show that a failed parse empties the list
        // instead of leaving old data.
        data.cp.push_back({});
        std::string error;
        EXPECT_FALSE(AllData::FromJson(text, data, error)) << name;
        EXPECT_TRUE(data.cp.empty()) << name;
        EXPECT_FALSE(error.empty()) << name;
    }
}

TEST(StoreLink, AcceptsOnlyValidApplicationIdentifiers) {
    // An identifier needs at least two parts separated by dots, each beginning with a letter and
    // going on with letters, digits or underscores. A length of 127 + 1 + 127 = 255 is accepted
    // and 301 is not. The literal with \xA9 is split in two because the letters "ce" after it
    // would otherwise be read as more hex digits.
    const std::pair<std::string, bool> identifiers[] = {
        {"com.recess.mathmaze", true},
        {"a.b", true},
        {"org.School_Games.v2", true},
        {std::string(127, 'a') + "." + std::string(127, 'b'), true},
        {std::string(150, 'a') + "." + std::string(150, 'b'), false},  // 301 characters
        {"mathmaze", false},
        {"", false},
        {"com..recess", false},
        {"com.recess.", false},
        {".com.recess", false},
        {"com/recess.game", false},
        {"com.recess&referrer=x", false},
        {"com.recess.game?id=other", false},
        {"com.1recess", false},
        {"1com.recess", false},
        {"com._recess", false},
        {"com.recess-game", false},
        {"com.r\xC3\xA9" "cess", false},
        {"com.recess game", false},
        {"com.recess\n.game", false},
    };
    for (const auto& [identifier, valid] : identifiers) {
        EXPECT_EQ(StoreLink::IsValidIdentifier(identifier), valid) << identifier;
        // An identifier with '&' or '?' could add parameters to the link, so anything invalid
        // gives no link at all.
        EXPECT_EQ(StoreLink::For(identifier), valid ? "market://details?id=" + identifier : "") << identifier;
    }
}

TEST(StoreLink, PrintableEscapesControlAndNonAsciiBytesAndCapsTheLength) {
    // The newline is byte 0x0A and the accented letter is the two bytes C3 and A9, each of which
    // is escaped separately.
    EXPECT_EQ(StoreLink::Printable("a\nb\xC3\xA9"), "a\\x0Ab\\xC3\\xA9");
    // The cap counts the text before the dots, so a cap of 10 gives 13 characters.
    EXPECT_EQ(StoreLink::Printable(std::string(200, 'x'), 10), std::string(10, 'x') + "...");
}

}  // namespace

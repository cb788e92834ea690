#include <gtest/gtest.h>

#include <string>

#include "crosspromo/GameName.h"

namespace {

struct NameCase {
    std::string sent;
    std::string shown;
};

TEST(GameName, FeedNamesAreCleanedAndCutAtFortyCharacters) {
    const std::string e = "\xC3\xA9";  // é, two bytes
    std::string fortyOneAccents;
    for (int i = 0; i < 41; ++i) fortyOneAccents += e;
    const NameCase cases[] = {
        {"Rocket Racers", "Rocket Racers"},
        {"Rocket\r\nRacers\tXL", "Rocket Racers XL"},
        {"  \nBus Ride\n ", "Bus Ride"},
        {"Bell\x07\x1B" "Bus\x7F", "BellBus"},
        {"Caf\xC3\xA9 \xC2\x85Quiz", "Caf\xC3\xA9 Quiz"},  // a C1 control (NEL) goes too
        {"Bad\xFF\xC3 bytes\xED\xA0\x80", "Bad bytes"},   // stray, cut short and surrogate bytes
        {std::string(40, 'a') + "b", std::string(40, 'a')},
        {fortyOneAccents, fortyOneAccents.substr(0, 80)},  // characters, not bytes, and never half of one
        {"\n\t\x01", ""},
    };
    for (const NameCase& c : cases) EXPECT_EQ(GameName::FromFeed(c.sent), c.shown) << c.sent;
}

}  // namespace

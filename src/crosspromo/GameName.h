#pragma once
// A game's name as the feed sends it, made fit to show: line breaks and tabs become spaces, other
// control characters (and bytes that are not UTF-8) are dropped, surrounding spaces trimmed, and
// the name cut at MaxCharacters characters (code points, never inside one).
#include <cstddef>
#include <string>
#include <string_view>

class GameName {
public:
    static constexpr size_t MaxCharacters = 40;

    static std::string FromFeed(std::string_view name);
};

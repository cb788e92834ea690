#pragma once
// Splits UTF-8 text into its characters, so that text typed out one character at a time never shows
// half a character. A byte that does not start a well-formed sequence counts as one character.
#include <string>
#include <string_view>
#include <vector>

inline std::vector<std::string> Utf8Characters(std::string_view text) {
    std::vector<std::string> characters;
    size_t at = 0;
    while (at < text.size()) {
        const auto lead = static_cast<unsigned char>(text[at]);
        size_t length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 1;
        if (at + length > text.size()) length = 1;
        for (size_t i = 1; i < length; ++i) {
            if ((static_cast<unsigned char>(text[at + i]) & 0xC0) != 0x80) {
                length = 1;
                break;
            }
        }
        characters.emplace_back(text.substr(at, length));
        at += length;
    }
    return characters;
}

/*
 * Reads the name once from front to back, decoding one UTF-8 sequence at a time and copying
 * accepted ones whole, then trims both ends.
 */
#include "crosspromo/GameName.h"

#include <cstdint>

namespace {
// The length of the UTF-8 sequence starting at `at` and its code point; 0 when it is not well formed.
size_t Sequence(std::string_view text, size_t at, uint32_t& code) {
    auto byte = [&](size_t i) { return static_cast<unsigned char>(text[i]); };
    unsigned char lead = byte(at);
    size_t length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 0;
    if (length == 0 || at + length > text.size()) return 0;
    // The mask strips the length marker from the lead byte: for three bytes 0x7F >> 3 is 0x0F,
    // which leaves four payload bits.
    code = length == 1 ? lead : lead & (0x7F >> length);
    for (size_t i = 1; i < length; ++i) {
        if ((byte(at + i) & 0xC0) != 0x80) return 0;
        code = (code << 6) | (byte(at + i) & 0x3F);
    }
    // Smallest code point that needs each length, indexed by length; C0 80 decodes to 0, below
    // 0x80, so it is refused as overlong.
    static constexpr uint32_t least[] = {0, 0, 0x80, 0x800, 0x10000};
    if (code < least[length] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return 0;
    return length;
}
}  // namespace

std::string GameName::FromFeed(std::string_view name) {
    std::string out;
    size_t characters = 0;
    for (size_t at = 0; at < name.size() && characters < MaxCharacters;) {
        uint32_t code = 0;
        size_t length = Sequence(name, at, code);
        if (length == 0) {
            // Skipping a single byte lets a good sequence right behind a bad byte still be found.
            ++at;
            continue;
        }
        if (code == '\n' || code == '\r' || code == '\t') {
            // A break after a space adds nothing, so "A\r\nB" becomes "A B".
            if (!out.empty() && out.back() != ' ') {
                out += ' ';
                ++characters;
            }
        } else if (code == ' ' && out.empty()) {
        } else if (code >= 0x20 && !(code >= 0x7F && code <= 0x9F)) {
            out.append(name.substr(at, length));
            ++characters;
        }
        at += length;
    }
    size_t first = out.find_first_not_of(' ');
    if (first == std::string::npos) return "";
    return out.substr(first, out.find_last_not_of(' ') - first + 1);
}

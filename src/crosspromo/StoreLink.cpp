/*
 * Turns application identifiers into store links, opens them and reports the tap. OpenAndReport
 * asks For for a link, and For relies on IsValidIdentifier, so an empty link is the one sign of a
 * bad identifier.
 */
#include "crosspromo/StoreLink.h"

#include <cstdio>

#include "platform/engine/Engine.h"
#include "platform/sdk/GameAnalytics.h"

namespace {
bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
}  // namespace

// Walks the text one dot-separated segment at a time. "com.example" passes with 2 segments,
// "example" fails with 1, and "com." fails because the segment after the dot is empty.
bool StoreLink::IsValidIdentifier(std::string_view identifier) {
    if (identifier.empty() || identifier.size() > MaxIdentifierLength) return false;
    int segments = 0;
    size_t start = 0;
    for (;;) {
        size_t end = identifier.find('.', start);
        std::string_view segment = identifier.substr(start, end == std::string_view::npos ? end : end - start);
        if (segment.empty() || !IsLetter(segment.front())) return false;
        for (char c : segment) {
            if (!IsLetter(c) && !IsDigit(c) && c != '_') return false;
        }
        ++segments;
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    return segments >= 2;
}

std::string StoreLink::For(std::string_view identifier) {
    if (!IsValidIdentifier(identifier)) return "";
    return std::string(Prefix) + std::string(identifier);
}

// maxLength counts input bytes, not output: an escaped byte takes four characters, so 120 line
// feeds give 480. The backslash is escaped too, as \x5C, so that a literal "\x0A" in the text
// can't pass for an escaped line feed.
std::string StoreLink::Printable(std::string_view text, size_t maxLength) {
    std::string out;
    for (size_t i = 0; i < text.size() && i < maxLength; ++i) {
        // Without the unsigned cast, a byte such as 0xC3 could turn negative where char is signed
        // and print as FFFFFFC3.
        auto c = static_cast<unsigned char>(text[i]);
        if (c >= 0x20 && c < 0x7F && c != '\\') {
            out += static_cast<char>(c);
        } else {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\x%02X", c);
            out += escaped;
        }
    }
    if (text.size() > maxLength) out += "...";
    return out;
}

void StoreLink::OpenAndReport(Engine& engine, const std::string& identifier, const std::string& eventPrefix) {
    std::string link = For(identifier);
    if (link.empty()) {
        Debug::LogWarning(eventPrefix + " no store page for \"" + Printable(identifier) + "\"");
    } else {
        engine.App().OpenURL(link);
    }
    engine.GameAnalyticsService().NewErrorEvent(ErrorSeverity::Info, eventPrefix + identifier);
}

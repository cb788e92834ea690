#pragma once
// Store pages of other games. An application identifier from the feed is used only when it is a
// valid one: two or more dot-separated segments, each starting with an ASCII letter and holding
// only ASCII letters, digits and underscores, at most 255 characters in all. So nothing the feed
// sends can change what the link opens beyond the identifier itself.
#include <string>
#include <string_view>

class Engine;

class StoreLink {
public:
    static constexpr size_t MaxIdentifierLength = 255;
    static constexpr const char* Prefix = "market://details?id=";

    static bool IsValidIdentifier(std::string_view identifier);
    // The store page of the identifier; empty when it is not valid.
    static std::string For(std::string_view identifier);
    // A panel's tap: opens the store page (only for a valid identifier) and sends the game-analytics
    // error event (severity Info) `eventPrefix` + identifier.
    static void OpenAndReport(Engine& engine, const std::string& identifier, const std::string& eventPrefix);
    // Outside text made safe for one log line: control and non-ASCII bytes escaped, length capped.
    static std::string Printable(std::string_view text, size_t maxLength = 120);
};

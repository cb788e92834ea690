/*
 * Turns the feed text into CP entries in stages: nesting depth, JSON syntax, the shape of the
 * root, then each element's keys. The first failure sets the error text and ends the read. Entries
 * collect in a local list that reaches the output only after the last one passes, so a caller
 * never sees half a feed.
 */
#include "crosspromo/AllData.h"

#include <climits>

#include <nlohmann/json.hpp>

using json = nlohmann::json;

namespace {

// Nesting is measured before parsing, so no deeply nested text ever reaches the parser.
bool NestingWithin(std::string_view text, int maxDepth) {
    int depth = 0;
    bool inString = false, escaped = false;
    // Brackets inside strings are text, not nesting, so quotes and backslash escapes are followed
    // too: in "a\"[" the escaped quote does not end the string and the bracket is not counted.
    for (char c : text) {
        if (inString) {
            if (escaped) escaped = false;
            else if (c == '\\') escaped = true;
            else if (c == '"') inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            // Depth 16 passes with MaxDepth 16; the seventeenth open bracket fails at once.
            // Mismatched or surplus closing brackets are left for the parser to reject.
            if (++depth > maxDepth) return false;
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return true;
}

bool ReadString(const json& element, const char* key, std::string& out, std::string& error) {
    auto it = element.find(key);
    // A missing key succeeds and leaves the field's default, but a key that is present with null
    // fails the type test below.
    if (it == element.end()) return true;
    if (!it->is_string()) {
        error = std::string("\"") + key + "\" is not a string";
        return false;
    }
    out = it->get<std::string>();
    return true;
}

bool ReadInt(const json& element, const char* key, int& out, std::string& error) {
    auto it = element.find(key);
    if (it == element.end()) return true;
    // The unsigned case is compared as unsigned because a value above the int64_t range would wrap
    // if read as signed. 2147483647 passes, 2147483648 fails, and 1.0 fails because it is stored
    // as a float.
    bool fits = it->is_number_integer() &&
                (it->is_number_unsigned() ? it->get<uint64_t>() <= static_cast<uint64_t>(INT_MAX)
                                          : it->get<int64_t>() >= INT_MIN && it->get<int64_t>() <= INT_MAX);
    if (!fits) {
        error = std::string("\"") + key + "\" is not a whole number";
        return false;
    }
    out = static_cast<int>(it->get<int64_t>());
    return true;
}

}  // namespace

bool AllData::FromJson(std::string_view text, AllData& out, std::string& error) {
    out.cp.clear();
    if (!NestingWithin(text, MaxDepth)) {
        error = "nested deeper than " + std::to_string(MaxDepth) + " levels";
        return false;
    }
    // With exceptions off, a syntax error comes back as a discarded value; the last argument makes
    // comments in the text an error as well.
    json feed = json::parse(text.begin(), text.end(), nullptr, false, false);
    if (feed.is_discarded()) {
        error = "not valid JSON";
        return false;
    }
    if (!feed.is_object() || !feed.contains("cp")) {
        error = "no \"cp\" list";
        return false;
    }
    const json& list = feed["cp"];
    if (!list.is_array()) {
        error = "\"cp\" is not a list";
        return false;
    }
    std::vector<CP> entries;
    for (size_t i = 0; i < list.size(); ++i) {
        const json& element = list[i];
        CP entry;
        std::string problem;
        bool ok = element.is_object();
        if (!ok) problem = "is not an object";
        ok = ok && ReadString(element, "gameName", entry.gameName, problem) &&
             ReadString(element, "smallCpLink", entry.smallCpLink, problem) &&
             ReadString(element, "largeCpLink", entry.largeCpLink, problem) &&
             ReadString(element, "bundleID", entry.bundleID, problem) &&
             ReadInt(element, "active", entry.active, problem) && ReadInt(element, "priority", entry.priority, problem);
        if (!ok) {
            error = "cp[" + std::to_string(i) + "] " + problem;
            return false;
        }
        entries.push_back(std::move(entry));
    }
    out.cp = std::move(entries);
    return true;
}

/*
 * Parses JSON text with nlohmann::json and turns its exceptions into an error text and an empty
 * optional. The nesting is measured on the raw text first, so the parser is not started on input
 * deeper than MaxDepth. The plain and the ordered parse share ParseAs and differ only in the JSON
 * type. The parse that notes duplicates follows the document through a callback with a stack of
 * open containers, and the file reader loads the bytes and hands them to Parse.
 */
#include "platform/content/JsonReader.h"

#include <algorithm>
#include <fstream>
#include <set>
#include <sstream>

namespace {
// Escapes a key for use in a JSON pointer, where a bare slash would read as a step to a child:
// "a/b~c" becomes "a~1b~0c". Going character by character keeps the ~ written for a slash from
// being escaped again.
std::string EscapedToken(const std::string& key) {
    std::string out;
    for (char c : key) {
        if (c == '~') out += "~0";
        else if (c == '/') out += "~1";
        else out += c;
    }
    return out;
}

template <class Json>
std::optional<Json> ParseAs(std::string_view text, std::string& error, bool comments) {
    // The same `comments` value goes to the count and to the parser, so brackets inside a comment
    // are left out exactly when the parser skips that comment.
    if (JsonReader::NestingDepth(text, comments) > JsonReader::MaxDepth) {
        error = "nested deeper than " + std::to_string(JsonReader::MaxDepth) + " levels";
        return std::nullopt;
    }
    try {
        return Json::parse(text.begin(), text.end(), nullptr, true, comments);
    } catch (const nlohmann::json::exception& exception) {
        error = exception.what();
    } catch (const std::exception& exception) {
        // Covers failures that are not the library's own, such as std::bad_alloc.
        error = exception.what();
    }
    return std::nullopt;
}
}  // namespace

// Scans without building anything: "[[1], {}]" gives 2. The loop ends once the count reaches
// MaxDepth + 1, which is all a caller needs to refuse the text.
int JsonReader::NestingDepth(std::string_view text, bool comments) {
    int depth = 0;
    int deepest = 0;
    for (size_t i = 0; i < text.size() && deepest <= MaxDepth; ++i) {
        char c = text[i];
        if (c == '"') {
            for (++i; i < text.size() && text[i] != '"'; ++i) {
                // Steps over the escaped character, so \" does not end the string and brackets
                // after it stay uncounted.
                if (text[i] == '\\') ++i;
            }
        } else if (comments && c == '/' && i + 1 < text.size() && text[i + 1] == '/') {
            while (i < text.size() && text[i] != '\n') ++i;
        } else if (comments && c == '/' && i + 1 < text.size() && text[i + 1] == '*') {
            size_t end = text.find("*/", i + 2);
            // Stops on the closing slash, which the loop's own ++i then passes. An unclosed
            // comment ends the scan.
            i = end == std::string_view::npos ? text.size() : end + 1;
        } else if (c == '[' || c == '{') {
            deepest = std::max(deepest, ++depth);
        } else if ((c == ']' || c == '}') && depth > 0) {
            // A stray closing bracket is ignored; a depth below zero would hide nesting that
            // follows.
            --depth;
        }
    }
    return deepest;
}

std::optional<nlohmann::json> JsonReader::Parse(std::string_view text, std::string& error, bool comments) {
    return ParseAs<nlohmann::json>(text, error, comments);
}

std::optional<nlohmann::ordered_json> JsonReader::ParseOrdered(std::string_view text, std::string& error,
                                                               bool comments) {
    return ParseAs<nlohmann::ordered_json>(text, error, comments);
}

std::optional<nlohmann::json> JsonReader::ParseNotingDuplicates(std::string_view text, std::string& error,
                                                                std::vector<Duplicate>& duplicates) {
    if (NestingDepth(text, true) > MaxDepth) {
        error = "nested deeper than " + std::to_string(MaxDepth) + " levels";
        return std::nullopt;
    }
    // One frame for each container still open; `key` serves objects and `index` serves arrays when
    // the pointer of a child is built.
    struct Frame {
        bool object = false;
        std::string pointer;
        std::set<std::string> keys;
        std::string key;
        size_t index = 0;
    };
    std::vector<Frame> open;
    auto childPointer = [&open] {
        if (open.empty()) return std::string();
        const Frame& parent = open.back();
        // In {"children": [{}, {"a": 1, "a": 2}]} the second child gets "/children/1", since the
        // first one has moved the index from 0 to 1.
        return parent.pointer + "/" + (parent.object ? EscapedToken(parent.key) : std::to_string(parent.index));
    };
    using Event = nlohmann::json::parse_event_t;
    auto note = [&](int, Event event, nlohmann::json& parsed) {
        switch (event) {
            case Event::object_start:
            case Event::array_start: {
                std::string pointer = childPointer();
                open.push_back({event == Event::object_start, std::move(pointer), {}, {}, 0});
                break;
            }
            case Event::object_end:
            case Event::array_end:
                if (!open.empty()) open.pop_back();
                // A closed container counts as one element of the array around it; plain values
                // are counted in the value event.
                if (!open.empty() && !open.back().object) ++open.back().index;
                break;
            case Event::key:
                if (!open.empty() && parsed.is_string()) {
                    Frame& frame = open.back();
                    frame.key = parsed.get<std::string>();
                    // The insert fails for a key already seen in this object, so a key given three
                    // times is listed twice.
                    if (!frame.keys.insert(frame.key).second) duplicates.push_back({frame.pointer, frame.key});
                }
                break;
            case Event::value:
                if (!open.empty() && !open.back().object) ++open.back().index;
                break;
        }
        return true;
    };
    try {
        return nlohmann::json::parse(text.begin(), text.end(), note, true, true);
    } catch (const nlohmann::json::exception& exception) {
        error = exception.what();
    } catch (const std::exception& exception) {
        error = exception.what();
    }
    // The list would cover only the part before the error, so it is dropped.
    duplicates.clear();
    return std::nullopt;
}

std::optional<nlohmann::json> JsonReader::ParseFile(const std::filesystem::path& file, std::string& error,
                                                    bool comments) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        error = "cannot be read";
        return std::nullopt;
    }
    std::stringstream bytes;
    bytes << in.rdbuf();
    if (in.bad()) {
        error = "cannot be read";
        return std::nullopt;
    }
    // An empty file gets this far and fails in the parser, as empty text is no JSON.
    return Parse(bytes.str(), error, comments);
}

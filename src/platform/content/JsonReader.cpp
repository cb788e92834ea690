/*
 * Turns text or a file's bytes into a JSON value, or into nullopt with an error text. Both parse
 * methods share one template, so plain and order-keeping JSON obey the same limits, and ParseFile
 * hands its bytes to Parse. Brackets are counted first, so deep input is refused before the parser
 * sees it.
 */
#include "platform/content/JsonReader.h"

#include <algorithm>
#include <fstream>
#include <sstream>

namespace {
template <class Json>
std::optional<Json> ParseAs(std::string_view text, std::string& error, bool comments) {
    if (JsonReader::NestingDepth(text, comments) > JsonReader::MaxDepth) {
        error = "nested deeper than " + std::to_string(JsonReader::MaxDepth) + " levels";
        return std::nullopt;
    }
    try {
        return Json::parse(text.begin(), text.end(), nullptr, true, comments);
    } catch (const nlohmann::json::exception& exception) {
        error = exception.what();
    } catch (const std::exception& exception) {
        error = exception.what();
    }
    return std::nullopt;
}
}  // namespace

int JsonReader::NestingDepth(std::string_view text, bool comments) {
    int depth = 0;
    int deepest = 0;
    // Stops once the count passes the limit, so the result is at most MaxDepth + 1, which is
    // enough for the caller's comparison.
    for (size_t i = 0; i < text.size() && deepest <= MaxDepth; ++i) {
        char c = text[i];
        if (c == '"') {
            for (++i; i < text.size() && text[i] != '"'; ++i) {
                // Steps over the escaped character, so \" does not end the string and brackets
                // inside text stay uncounted.
                if (text[i] == '\\') ++i;
            }
        } else if (comments && c == '/' && i + 1 < text.size() && text[i + 1] == '/') {
            while (i < text.size() && text[i] != '\n') ++i;
        } else if (comments && c == '/' && i + 1 < text.size() && text[i + 1] == '*') {
            size_t end = text.find("*/", i + 2);
            // Lands on the closing slash, which the loop's ++i then passes; an unclosed comment
            // ends the scan.
            i = end == std::string_view::npos ? text.size() : end + 1;
        } else if (c == '[' || c == '{') {
            deepest = std::max(deepest, ++depth);
        } else if ((c == ']' || c == '}') && depth > 0) {
            // Stray closers must not push depth below zero, or they would hide later nesting:
            // "]][[" still counts 2.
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
    return Parse(bytes.str(), error, comments);
}

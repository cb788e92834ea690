#pragma once
// Reads outside bytes (content, settings, saved files, downloads) as JSON. Whatever the bytes, it
// returns a value or an error text and never throws: syntax errors, numbers out of range, bad
// UTF-8 and nesting deeper than MaxDepth are all errors, found before any value is built.
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

class JsonReader {
public:
    static constexpr int MaxDepth = 256;

    // `comments`: // and /* */ are allowed, as in authored content.
    static std::optional<nlohmann::json> Parse(std::string_view text, std::string& error, bool comments = true);
    static std::optional<nlohmann::ordered_json> ParseOrdered(std::string_view text, std::string& error,
                                                              bool comments = true);
    // A key an object holds twice: the JSON pointer of the object ("/children/2/overrides") and the key.
    struct Duplicate {
        std::string object, key;
    };
    // As Parse, and lists every key given twice in one object (the value read is the last one).
    static std::optional<nlohmann::json> ParseNotingDuplicates(std::string_view text, std::string& error,
                                                               std::vector<Duplicate>& duplicates);
    // nullopt with `error` set when the file cannot be read or parsed.
    static std::optional<nlohmann::json> ParseFile(const std::filesystem::path& file, std::string& error,
                                                   bool comments = true);
    // A whole number that fits an int / a finite number that fits a float; false, leaving `out`, otherwise.
    template <class Json> static bool ToInt(const Json& value, int& out);
    // The text at `key` of an object, or `fallback` when it is missing or not text (never throws).
    template <class Json>
    static std::string Text(const Json& object, const std::string& key, const std::string& fallback = "") {
        if (!object.is_object()) return fallback;
        auto it = object.find(key);
        return it != object.end() && it->is_string() ? it->template get<std::string>() : fallback;
    }
    template <class Json> static bool ToFloat(const Json& value, float& out);
    // The deepest nesting of arrays and objects, counted on the bytes; stops counting past MaxDepth.
    static int NestingDepth(std::string_view text, bool comments);
};

template <class Json>
bool JsonReader::ToInt(const Json& value, int& out) {
    if (value.is_number_unsigned()) {
        auto number = value.template get<std::uint64_t>();
        if (number > static_cast<std::uint64_t>(std::numeric_limits<int>::max())) return false;
        out = static_cast<int>(number);
        return true;
    }
    if (!value.is_number_integer()) return false;
    auto number = value.template get<std::int64_t>();
    if (number < std::numeric_limits<int>::min() || number > std::numeric_limits<int>::max()) return false;
    out = static_cast<int>(number);
    return true;
}

template <class Json>
bool JsonReader::ToFloat(const Json& value, float& out) {
    if (!value.is_number()) return false;
    double number = value.template get<double>();
    if (!std::isfinite(number) || std::fabs(number) > std::numeric_limits<float>::max()) return false;
    out = static_cast<float>(number);
    return true;
}

/*
 * Parses command numbers with from_chars, which ignores the locale. Float and Int parse through
 * the wider Double and Long and then check the range, and the caller's value is written only on
 * success.
 */
#include "app/headless/CommandNumbers.h"

#include <charconv>
#include <cmath>
#include <limits>

bool CommandNumbers::Double(const std::string& text, double& value) {
    if (text.empty()) return false;
    // from_chars would also take "inf" and "nan"; commands take plain decimals only.
    for (char c : text) {
        if (!std::isdigit(static_cast<unsigned char>(c)) && c != '.' && c != '-' && c != '+' && c != 'e' && c != 'E')
            return false;
    }
    const char* begin = text.data();
    // from_chars does not accept a leading plus, so it is stepped over.
    if (*begin == '+') ++begin;
    double parsed = 0;
    auto [end, error] = std::from_chars(begin, text.data() + text.size(), parsed);
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(parsed)) return false;
    value = parsed;
    return true;
}

bool CommandNumbers::Float(const std::string& text, float& value) {
    double parsed = 0;
    // Checked before narrowing: 1e39 is a finite double but beyond the largest float, about
    // 3.4e38.
    if (!Double(text, parsed) || std::fabs(parsed) > std::numeric_limits<float>::max()) return false;
    value = static_cast<float>(parsed);
    return true;
}

bool CommandNumbers::Long(const std::string& text, long& value, long low, long high) {
    long parsed = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), parsed);
    // Comparing end with the end of the text refuses trailing characters, as in "12a".
    if (text.empty() || error != std::errc() || end != text.data() + text.size() || parsed < low || parsed > high)
        return false;
    value = parsed;
    return true;
}

bool CommandNumbers::Int(const std::string& text, int& value) {
    long parsed = 0;
    if (!Long(text, parsed, std::numeric_limits<int>::min(), std::numeric_limits<int>::max())) return false;
    value = static_cast<int>(parsed);
    return true;
}

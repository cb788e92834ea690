#pragma once
// Numbers in runner commands: whole text only, finite, and within what the command's value can hold.
#include <string>

class CommandNumbers {
public:
    // A finite decimal number ("1", "-0.5", "2e3"); no "inf", "nan" or trailing text.
    static bool Double(const std::string& text, double& value);
    // A finite number that fits a float.
    static bool Float(const std::string& text, float& value);
    // A whole number within [low, high].
    static bool Long(const std::string& text, long& value, long low, long high);
    static bool Int(const std::string& text, int& value);
};

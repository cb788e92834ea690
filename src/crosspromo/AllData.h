#pragma once
// The cross-promotion feed: {"cp": [{"gameName", "smallCpLink", "largeCpLink", "bundleID",
// "active", "priority"}, ...]}. The bytes come from the network, so reading is strict: text that
// is not JSON, nesting deeper than MaxDepth, a missing "cp" or any known key of the wrong type
// rejects the whole feed with one error text. Other keys are ignored; missing ones keep defaults.
#include <string>
#include <string_view>
#include <vector>

#include "crosspromo/CP.h"

class AllData {
public:
    static constexpr int MaxDepth = 16;

    std::vector<CP> cp;

    // False, with `error` set and `out` left empty, when the feed is rejected.
    static bool FromJson(std::string_view text, AllData& out, std::string& error);
};

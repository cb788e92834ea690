#pragma once
// The web client's numeric settings and their ranges. A value that is not a number or lies outside
// its range is one error naming the setting, and the default is kept: a timeout of 0 would mean
// "none" to libcurl, and one too large for its milliseconds would be undefined.
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/net/WebLimits.h"

class WebSettings {
public:
    struct Range {
        const char* key;
        double least, most;
        double WebLimits::*field;
    };
    static constexpr Range Ranges[] = {
        {"webConnectTimeoutSeconds", 0.1, 600, &WebLimits::connectTimeoutSeconds},
        {"webRequestTimeoutSeconds", 0.1, 600, &WebLimits::requestTimeoutSeconds},
    };

    // The default limits the settings give; `errors` gets one line per setting out of range.
    static WebLimits Read(const nlohmann::json& settings, std::vector<std::string>& errors);
};

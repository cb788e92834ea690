#pragma once
// Plain records and enumerations of the main ad network: requests, errors, paid values, rewards,
// banner sizes and screen positions.
#include <cstdint>
#include <string>
#include <vector>

// A request for one advert. Empty for now: the game only ever builds the default one.
struct AdRequest {};

// Applied to every later request: devices listed here receive test adverts.
struct RequestConfiguration {
    std::vector<std::string> testDeviceIds;
};

struct AdInitializationStatus {
    bool ready = false;
    std::string description;
};

struct AdError {
    int code = 0;
    std::string message;
};

// The value of one paid impression, in millionths of the currency unit.
struct AdValue {
    int64_t valueMicros = 0;
    std::string currencyCode;
};

struct AdReward {
    std::string type;
    double amount = 0;
};

enum class BannerSize {
    Banner,           // full-width adaptive strip
    MediumRectangle,  // 300 x 250
};

enum class AdPosition { Top, Bottom, TopLeft, TopRight, BottomLeft, BottomRight, Center };

enum class ScreenOrientation { Portrait, LandscapeLeft, LandscapeRight };

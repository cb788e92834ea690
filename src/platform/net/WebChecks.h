#pragma once
// What every web client checks the same way, so the desktop's libcurl client and the browser's
// fetch client bound a request alike: the body cap counted as bytes arrive, timeouts in
// milliseconds, pictures decoded under the limits, and files replaced whole or not at all.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>

#include "platform/net/WebLimits.h"
#include "platform/net/WebRequest.h"

class WebChecks {
public:
    struct Take {
        size_t keep = 0;       // bytes of those arriving to keep
        bool overCap = false;  // the body is past the cap: the request fails
        bool cut = false;      // the body ends here, a success with what came
    };
    // `arriving` more bytes of a body after `received` were kept.
    static Take Arrive(size_t received, size_t arriving, const WebLimits& limits);
    static std::string TooLarge(const WebLimits& limits);

    // A timeout as whole milliseconds: at least 1, at most a day (settings are range-checked where read).
    static long Milliseconds(double seconds);

    static std::filesystem::path TemporaryFor(const std::filesystem::path& target);
    // Through a temporary beside it, so an earlier file survives a failed write.
    static bool WriteWhole(const std::filesystem::path& file, const std::string& bytes);

    static WebRequest::Result Picture(std::span<const uint8_t> bytes, const WebLimits& limits);
    // A picture from a local file (a cache) under the same limits, the body cap included.
    static WebRequest::Result ReadPicture(const std::filesystem::path& file, const WebLimits& limits);
};

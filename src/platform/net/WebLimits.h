#pragma once
// Bounds of one web request. Every request has them: the network is outside input.
#include <cstddef>

struct WebLimits {
    double connectTimeoutSeconds = 10;
    double requestTimeoutSeconds = 30;  // the whole request, redirects included
    long maxRedirects = 3;
    size_t maxBodyBytes = 256 * 1024;   // counted as the body arrives; more fails the request
    bool ignoreBodyBeyondCap = false;   // instead the request ends there, a success with what came
    int maxImageSide = 2048;            // texture requests: larger pictures are refused undecoded
    int fitImageSide = 0;               // texture requests: shrunk to fit this many pixels (0: as sent)
};

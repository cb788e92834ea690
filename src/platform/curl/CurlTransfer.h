#pragma once
// One bounded GET with libcurl, run to its end on the calling (worker) thread; used by CurlWebClient.
#include <atomic>
#include <filesystem>
#include <string>

#include "platform/net/WebLimits.h"
#include "platform/net/WebRequest.h"

class CurlTransfer {
public:
    // `multi` is the worker's curl multi handle; `stop` ends the transfer at its next wake-up.
    static WebRequest::Result Run(void* multi, const WebRequest& request, const WebLimits& limits,
                                  const std::atomic<bool>& stop);
};

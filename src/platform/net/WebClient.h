#pragma once
// The web client: plain GETs, GETs written to a file and GETs decoded as a texture. The front-end
// chooses it (EngineConfig::webClient): libcurl (CurlWebClient) or a test's fake.
//
// Its contract: no call ever waits on the network; each result is handed to the main thread
// through the engine's main-thread queue, never before the caller has its request to wait on.
// Every request is bounded by its WebLimits. A file download replaces the target only when
// complete, so an interrupted or failed download leaves an earlier file as it was.
#include <filesystem>
#include <memory>
#include <string>

#include "platform/net/WebLimits.h"
#include "platform/net/WebRequest.h"

class WebClient {
public:
    virtual ~WebClient() = default;

    // The limits a request starts from (the settings "webConnectTimeoutSeconds" and
    // "webRequestTimeoutSeconds").
    virtual const WebLimits& Defaults() const = 0;

    virtual std::shared_ptr<WebRequest> Get(const std::string& url, const WebLimits& limits) = 0;
    virtual std::shared_ptr<WebRequest> GetToFile(const std::string& url, const std::filesystem::path& file,
                                                  const WebLimits& limits) = 0;
    // With a cache file, the bytes of a picture that decoded are also written there (whole or not at all).
    virtual std::shared_ptr<WebRequest> GetTexture(const std::string& url, const WebLimits& limits,
                                                   const std::filesystem::path& cacheFile = {}) = 0;
    // A picture from a local file (such a cache), decoded under the same limits.
    virtual std::shared_ptr<WebRequest> ReadTexture(const std::filesystem::path& file, const WebLimits& limits) = 0;

    // Only http:// and https:// addresses are fetched.
    static bool IsAllowedAddress(const std::string& url);
};

#pragma once
// The web client on the browser's fetch. Requests run concurrently in the page; each result is
// posted to the main-thread queue, so none arrives before the caller holds its request.
//
// Limits as the libcurl client's, through the same WebChecks: a connect timeout (until the
// response's headers), a whole-request timeout, a body cap counted as bytes arrive (or the body cut
// there, a success), an error for an HTTP error status, http and https only. Redirects are the
// browser's to follow: it keeps them to http and https but does not let the page count them. A file
// download replaces its target (in the page's file system) only when complete; a decoded picture
// goes to its cache file whole.
//
// Destroying the client abandons what is in flight: late answers find no request and are dropped.
#include <map>

#include "platform/net/WebClient.h"

class MainThreadQueue;
struct EngineConfig;

class FetchWebClient : public WebClient {
public:
    // Gives each engine of `config` a fetch client whose default limits come from its settings.
    static void Choose(EngineConfig& config);

    explicit FetchWebClient(MainThreadQueue& mainThread, WebLimits defaults = {});
    ~FetchWebClient() override;
    FetchWebClient(const FetchWebClient&) = delete;
    FetchWebClient& operator=(const FetchWebClient&) = delete;

    const WebLimits& Defaults() const override { return _defaults; }

    std::shared_ptr<WebRequest> Get(const std::string& url, const WebLimits& limits) override;
    std::shared_ptr<WebRequest> GetToFile(const std::string& url, const std::filesystem::path& file,
                                          const WebLimits& limits) override;
    std::shared_ptr<WebRequest> GetTexture(const std::string& url, const WebLimits& limits,
                                           const std::filesystem::path& cacheFile = {}) override;
    std::shared_ptr<WebRequest> ReadTexture(const std::filesystem::path& file, const WebLimits& limits) override;

    // How many of `arriving` more body bytes request `id` keeps; -1 when they take it past its cap
    // (called from JavaScript as they arrive).
    static long Take(int id, size_t received, size_t arriving);
    // The page's answer to request `id` (called from JavaScript).
    static void Answer(int id, long status, const uint8_t* body, size_t size, const char* error, double seconds);

private:
    struct Pending {
        std::shared_ptr<WebRequest> request;
        WebLimits limits;
        bool overCap = false;
    };
    std::shared_ptr<WebRequest> Start(WebRequest::Kind kind, const std::string& url, const std::filesystem::path& file,
                                      const WebLimits& limits);
    void Finish(int id, long status, std::string body, std::string error, double seconds);

    MainThreadQueue& _mainThread;
    WebLimits _defaults;
    std::map<int, Pending> _pending;
};

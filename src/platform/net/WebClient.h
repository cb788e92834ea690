#pragma once
// The web client: plain GETs, GETs written to a file and GETs decoded as a texture. Requests run
// one at a time, in order, on a worker thread of their own (libcurl), so no frame ever waits on
// the network; each result is handed to the main thread through the engine's main-thread queue.
//
// Every request is bounded by its WebLimits: connect and whole-request timeouts, at most a few
// redirects, http and https only (also after a redirect), and a body cap counted as bytes arrive.
// A file download goes to a temporary file that replaces the target only when complete, so an
// interrupted or failed download leaves an earlier file as it was.
//
// Destroying the client (with its engine) stops the request in flight at once and joins the worker.
#include <atomic>
#include <condition_variable>
#include <deque>
#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "platform/engine/EngineService.h"
#include "platform/net/WebLimits.h"
#include "platform/net/WebRequest.h"

class Engine;
class MainThreadQueue;

class WebClient : public EngineService {
public:
    // The engine's client, made on first use; its default limits come from the settings
    // "webConnectTimeoutSeconds" and "webRequestTimeoutSeconds".
    static WebClient& Of(Engine& engine);

    explicit WebClient(MainThreadQueue& mainThread, WebLimits defaults = {});
    ~WebClient() override;

    const WebLimits& Defaults() const { return _defaults; }

    std::shared_ptr<WebRequest> Get(const std::string& url, const WebLimits& limits);
    std::shared_ptr<WebRequest> GetToFile(const std::string& url, const std::filesystem::path& file,
                                          const WebLimits& limits);
    // With a cache file, the bytes of a picture that decoded are also written there (whole or not at all).
    std::shared_ptr<WebRequest> GetTexture(const std::string& url, const WebLimits& limits,
                                           const std::filesystem::path& cacheFile = {});
    // A picture from a local file (such a cache), decoded on the worker under the same limits.
    std::shared_ptr<WebRequest> ReadTexture(const std::filesystem::path& file, const WebLimits& limits);

    // Only http:// and https:// addresses are fetched.
    static bool IsAllowedAddress(const std::string& url);

private:
    struct Job {
        std::shared_ptr<WebRequest> request;
        WebLimits limits;
    };
    std::shared_ptr<WebRequest> Enqueue(WebRequest::Kind kind, const std::string& url,
                                        const std::filesystem::path& file, const WebLimits& limits);
    void Work();

    MainThreadQueue& _mainThread;
    WebLimits _defaults;
    std::mutex _mutex;
    std::condition_variable _wake;
    std::deque<Job> _jobs;
    bool _stopping = false;
    std::atomic<bool> _stop{false};
    void* _multi = nullptr;  // the worker's curl multi handle, woken to stop a transfer
    std::thread _worker;
};

#pragma once
// The web client on libcurl. Requests run one at a time, in order, on a worker thread of their own,
// so no frame ever waits on the network; each result is posted to the main-thread queue.
//
// Limits: connect and whole-request timeouts, at most a few redirects, http and https only (also
// after a redirect), and a body cap counted as bytes arrive. A file download goes to a temporary
// file that replaces the target only when complete.
//
// Destroying the client (with its engine) stops the request in flight at once and joins the worker.
#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

#include "platform/net/WebClient.h"

class MainThreadQueue;
struct EngineConfig;

class CurlWebClient : public WebClient {
public:
    // Gives each engine of `config` a libcurl client whose default limits come from its settings
    // (one error line per setting out of range).
    static void Choose(EngineConfig& config);

    explicit CurlWebClient(MainThreadQueue& mainThread, WebLimits defaults = {});
    ~CurlWebClient() override;

    const WebLimits& Defaults() const override { return _defaults; }

    std::shared_ptr<WebRequest> Get(const std::string& url, const WebLimits& limits) override;
    std::shared_ptr<WebRequest> GetToFile(const std::string& url, const std::filesystem::path& file,
                                          const WebLimits& limits) override;
    std::shared_ptr<WebRequest> GetTexture(const std::string& url, const WebLimits& limits,
                                           const std::filesystem::path& cacheFile = {}) override;
    std::shared_ptr<WebRequest> ReadTexture(const std::filesystem::path& file, const WebLimits& limits) override;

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

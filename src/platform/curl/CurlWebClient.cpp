/*
 * Runs web requests and picture reads one at a time on a single worker thread. The public calls go
 * through Enqueue, which queues a job and hands back the request at once; Work takes the jobs in
 * order and posts each result to the main thread, where the request is completed. The mutex guards
 * the queue and `_stopping`, while `_stop` is read without it by a running transfer.
 */
#include "platform/curl/CurlWebClient.h"

#include <mutex>

#include <curl/curl.h>

#include "platform/content/ContentLibrary.h"
#include "platform/curl/CurlTransfer.h"
#include "platform/engine/Engine.h"
#include "platform/engine/MainThreadQueue.h"
#include "platform/net/WebChecks.h"
#include "platform/net/WebSettings.h"

void CurlWebClient::Choose(EngineConfig& config) {
    // Called later with the engine. Errors in the settings are logged, and the client is still
    // created with the limits that were read.
    config.webClient = [](Engine& engine) -> std::unique_ptr<WebClient> {
        std::vector<std::string> errors;
        WebLimits defaults = WebSettings::Read(engine.Content().Settings(), errors);
        for (const std::string& error : errors) engine.GetLog().Error(error);
        return std::make_unique<CurlWebClient>(engine.MainThread(), defaults);
    };
}

CurlWebClient::CurlWebClient(MainThreadQueue& mainThread, WebLimits defaults)
    : _mainThread(mainThread), _defaults(defaults) {
    // libcurl's global setup belongs to the process, so it runs once however many clients are
    // made, and before the first multi handle.
    static std::once_flag curlReady;
    std::call_once(curlReady, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
    _multi = curl_multi_init();
}

CurlWebClient::~CurlWebClient() {
    {
        // Set under the mutex, or the worker could test the flag, miss the notification and then
        // sleep for good.
        std::lock_guard lock(_mutex);
        _stopping = true;
    }
    // Ends a transfer in progress, while `_stopping` ends the wait for jobs; the wakeup below cuts
    // short a poll. Jobs still queued are dropped without being completed.
    _stop = true;
    _wake.notify_all();
    if (_multi) curl_multi_wakeup(static_cast<CURLM*>(_multi));
    // The worker uses the multi handle, so it has to be gone before the cleanup.
    if (_worker.joinable()) _worker.join();
    if (_multi) curl_multi_cleanup(static_cast<CURLM*>(_multi));
}

std::shared_ptr<WebRequest> CurlWebClient::Get(const std::string& url, const WebLimits& limits) {
    return Enqueue(WebRequest::Kind::Text, url, {}, limits);
}

std::shared_ptr<WebRequest> CurlWebClient::GetToFile(const std::string& url, const std::filesystem::path& file,
                                                     const WebLimits& limits) {
    return Enqueue(WebRequest::Kind::File, url, file, limits);
}

std::shared_ptr<WebRequest> CurlWebClient::GetTexture(const std::string& url, const WebLimits& limits,
                                                      const std::filesystem::path& cacheFile) {
    return Enqueue(WebRequest::Kind::PixelImage, url, cacheFile, limits);
}

std::shared_ptr<WebRequest> CurlWebClient::ReadTexture(const std::filesystem::path& file, const WebLimits& limits) {
    return Enqueue(WebRequest::Kind::PixelImageFile, file.string(), file, limits);
}

std::shared_ptr<WebRequest> CurlWebClient::Enqueue(WebRequest::Kind kind, const std::string& url,
                                                   const std::filesystem::path& file, const WebLimits& limits) {
    auto request = std::make_shared<WebRequest>(kind, url, file);
    bool local = kind == WebRequest::Kind::PixelImageFile;
    // A local picture skips the address check, but without a multi handle it is refused like the
    // rest.
    if ((!local && !IsAllowedAddress(url)) || !_multi) {
        WebRequest::Result refused;
        refused.error = _multi ? "only http and https addresses are fetched" : "the web client is not available";
        // Delivered like any other result: never before the caller starts waiting.
        _mainThread.Post([request, refused] { request->Complete(refused); });
        return request;
    }
    std::lock_guard lock(_mutex);
    _jobs.push_back({request, limits});
    // Started with the first job. The lock is held here, so two callers cannot both start a
    // worker.
    if (!_worker.joinable()) _worker = std::thread([this] { Work(); });
    _wake.notify_one();
    return request;
}

void CurlWebClient::Work() {
    for (;;) {
        Job job;
        {
            std::unique_lock lock(_mutex);
            // Testing the condition covers a job queued before the wait began and wakeups without
            // cause. Stopping wins over jobs still waiting.
            _wake.wait(lock, [this] { return _stopping || !_jobs.empty(); });
            if (_stopping) return;
            job = std::move(_jobs.front());
            _jobs.pop_front();
        }
        // Runs without the lock, so new requests can be queued during a long transfer.
        WebRequest::Result result = job.request->GetKind() == WebRequest::Kind::PixelImageFile
                                        ? WebChecks::ReadPicture(job.request->File(), job.limits)
                                        : CurlTransfer::Run(_multi, *job.request, job.limits, _stop);
        if (_stop) return;
        // Holds the request and a copy of the result, not `this`, so the callback does not depend
        // on the client still existing.
        _mainThread.Post([request = job.request, result] { request->Complete(result); });
    }
}

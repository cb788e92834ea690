/*
 * Turns each call for text, a file or a picture into a job and returns its request object at once,
 * still unfinished. Enqueue puts the job on a deque shared with a single worker thread; Work takes
 * jobs from the front, runs the transfer or local read outside the lock, and posts the result so
 * that Complete runs on the main thread. The mutex guards the deque and _stopping, while the
 * atomic _stop is handed to a running transfer. The destructor must end the worker before it frees
 * the curl handle.
 */
#include "platform/net/WebClient.h"

#include <fstream>
#include <mutex>
#include <span>

#include <curl/curl.h>

#include "platform/content/ContentLibrary.h"
#include "platform/engine/Engine.h"
#include "platform/engine/MainThreadQueue.h"
#include "platform/image/ImageDecoder.h"
#include "platform/net/CurlTransfer.h"
#include "platform/net/WebSettings.h"

namespace {

bool StartsWithNoCase(const std::string& text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (size_t i = 0; i < prefix.size(); ++i) {
        char c = text[i];
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if (c != prefix[i]) return false;
    }
    return true;
}

WebRequest::Result ReadPicture(const std::filesystem::path& file, const WebLimits& limits) {
    WebRequest::Result result;
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        result.error = "cannot read " + file.string();
        return result;
    }
    // One byte more than the cap is asked for, so a file that is too large shows itself without
    // its size being queried: with a cap of 262144, reading 262145 bytes means refusal, and
    // exactly 262144 passes.
    std::string bytes(limits.maxBodyBytes + 1, '\0');
    in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    bytes.resize(static_cast<size_t>(in.gcount()));
    if (bytes.size() > limits.maxBodyBytes) {
        result.error = file.string() + " is larger than " + std::to_string(limits.maxBodyBytes) + " bytes";
        return result;
    }
    result.bytesReceived = bytes.size();
    auto span = std::span(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
    ImageDecoder::Result image = ImageDecoder::Decode(span, limits.maxImageSide, limits.fitImageSide);
    result.texture = std::move(image.texture);
    result.error = std::move(image.error);
    return result;
}

}  // namespace

WebClient& WebClient::Of(Engine& engine) {
    if (auto* client = engine.Service<WebClient>()) return *client;
    std::vector<std::string> errors;
    WebLimits defaults = WebSettings::Read(engine.Content().Settings(), errors);
    for (const std::string& error : errors) engine.GetLog().Error(error);
    return engine.AddService(std::make_unique<WebClient>(engine.MainThread(), defaults));
}

WebClient::WebClient(MainThreadQueue& mainThread, WebLimits defaults) : _mainThread(mainThread), _defaults(defaults) {
    // libcurl's global setup belongs to the process, not to one client, so further clients skip
    // it.
    static std::once_flag curlReady;
    std::call_once(curlReady, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
    _multi = curl_multi_init();
}

WebClient::~WebClient() {
    {
        // Set under the lock so the worker cannot check its wait condition, miss the change and
        // then sleep through the notify.
        std::lock_guard lock(_mutex);
        _stopping = true;
    }
    _stop = true;
    _wake.notify_all();
    // The worker may be waiting inside curl rather than on _wake, so both are woken before the
    // join. The handle is freed only after the join, as the worker uses it until then.
    if (_multi) curl_multi_wakeup(static_cast<CURLM*>(_multi));
    if (_worker.joinable()) _worker.join();
    if (_multi) curl_multi_cleanup(static_cast<CURLM*>(_multi));
}

bool WebClient::IsAllowedAddress(const std::string& url) {
    return StartsWithNoCase(url, "http://") || StartsWithNoCase(url, "https://");
}

std::shared_ptr<WebRequest> WebClient::Get(const std::string& url, const WebLimits& limits) {
    return Enqueue(WebRequest::Kind::Text, url, {}, limits);
}

std::shared_ptr<WebRequest> WebClient::GetToFile(const std::string& url, const std::filesystem::path& file,
                                                 const WebLimits& limits) {
    return Enqueue(WebRequest::Kind::File, url, file, limits);
}

std::shared_ptr<WebRequest> WebClient::GetTexture(const std::string& url, const WebLimits& limits,
                                                  const std::filesystem::path& cacheFile) {
    return Enqueue(WebRequest::Kind::PixelImage, url, cacheFile, limits);
}

std::shared_ptr<WebRequest> WebClient::ReadTexture(const std::filesystem::path& file, const WebLimits& limits) {
    return Enqueue(WebRequest::Kind::PixelImageFile, file.string(), file, limits);
}

std::shared_ptr<WebRequest> WebClient::Enqueue(WebRequest::Kind kind, const std::string& url,
                                               const std::filesystem::path& file, const WebLimits& limits) {
    auto request = std::make_shared<WebRequest>(kind, url, file);
    bool local = kind == WebRequest::Kind::PixelImageFile;
    // A local picture carries its path as the url, so the address check is skipped for it; a
    // missing multi handle refuses it all the same.
    if ((!local && !IsAllowedAddress(url)) || !_multi) {
        WebRequest::Result refused;
        refused.error = _multi ? "only http and https addresses are fetched" : "the web client is not available";
        // Delivered like any other result: never before the caller starts waiting.
        _mainThread.Post([request, refused] { request->Complete(refused); });
        return request;
    }
    std::lock_guard lock(_mutex);
    _jobs.push_back({request, limits});
    // The thread starts with the first accepted job, so a client that is never asked for anything
    // has none. The lock keeps two callers from both starting it.
    if (!_worker.joinable()) _worker = std::thread([this] { Work(); });
    _wake.notify_one();
    return request;
}

void WebClient::Work() {
    for (;;) {
        Job job;
        {
            std::unique_lock lock(_mutex);
            _wake.wait(lock, [this] { return _stopping || !_jobs.empty(); });
            // Stopping wins over waiting jobs: those still queued are dropped and their requests
            // stay not done.
            if (_stopping) return;
            job = std::move(_jobs.front());
            _jobs.pop_front();
        }
        WebRequest::Result result = job.request->GetKind() == WebRequest::Kind::PixelImageFile
                                        ? ReadPicture(job.request->File(), job.limits)
                                        : CurlTransfer::Run(_multi, *job.request, job.limits, _stop);
        // A result that finishes during shutdown is not posted.
        if (_stop) return;
        _mainThread.Post([request = job.request, result] { request->Complete(result); });
    }
}

/*
 * Runs web requests on the browser's fetch and completes them through the main-thread queue. Start
 * files a request in _pending under an id and passes the id to JavaScript, which calls Take as the
 * body arrives and Answer at the end. Both are static, so they reach the client through the global
 * live and give up when the client or the id is gone. Finish removes the entry, turns the body
 * into text, a file or a picture, and posts the result. ReadTexture needs no fetch and reads its
 * file directly.
 */
#include "platform/web/FetchWebClient.h"

#include <span>

#include <emscripten.h>

#include "platform/content/ContentLibrary.h"
#include "platform/engine/Engine.h"
#include "platform/engine/MainThreadQueue.h"
#include "platform/net/WebChecks.h"
#include "platform/net/WebSettings.h"

namespace fs = std::filesystem;

// The body cap is the shared one: each chunk asks recess_fetch_take how much of it to keep (-1: the
// body is past the cap and the request fails), the declared length first.
// clang-format off
EM_JS(void, recess_fetch_start, (int id, const char* address, double connectMs, double totalMs), {
    const url = UTF8ToString(address);
    const started = performance.now();
    const control = new AbortController();
    let why = "";
    const stop = (reason) => { if (!why) why = reason; control.abort(); };
    const total = setTimeout(() => stop("the request timed out"), totalMs);
    const connect = setTimeout(() => stop("the connection timed out"), connectMs);
    const answer = (status, bytes, error) => {
        clearTimeout(total);
        clearTimeout(connect);
        const body = bytes && bytes.length ? _malloc(bytes.length) : 0;
        if (body) HEAPU8.set(bytes, body);
        const size = lengthBytesUTF8(error) + 1;
        const text = _malloc(size);
        stringToUTF8(error, text, size);
        _recess_fetch_answer(id, status, body, bytes ? bytes.length : 0, text, (performance.now() - started) / 1000);
        if (body) _free(body);
        _free(text);
    };
    (async () => {
        let status = 0;
        try {
            // The signal lets either timer abort the fetch, including a later read of the body.
            const response = await fetch(url, {signal: control.signal, redirect: "follow", cache: "no-store", credentials: "omit"});
            // fetch resolves once the headers are in, so the connect timer ends here while the
            // total timer keeps running over the body.
            clearTimeout(connect);
            status = response.status;
            if (!response.ok) { control.abort(); answer(status, null, "The requested URL returned error: " + status); return; }
            // An absent header gives 0 and an unreadable one NaN; both skip the check below and
            // leave the cap to the chunks.
            const declared = Number(response.headers.get("content-length"));
            // The error stays empty because Take has marked the request as over its cap, and
            // Finish supplies the message.
            if (declared > 0 && _recess_fetch_take(id, 0, declared) < 0) { control.abort(); answer(status, null, ""); return; }
            const reader = response.body.getReader();
            const parts = [];
            let received = 0;
            for (;;) {
                const {done, value} = await reader.read();
                if (done) break;
                const keep = _recess_fetch_take(id, received, value.length);
                if (keep < 0) { reader.cancel(); answer(status, null, ""); return; }
                parts.push(keep < value.length ? value.subarray(0, keep) : value);
                received += keep;
                // Keeping less than the chunk means the body is cut here, as a success: if 10
                // bytes of a 30-byte chunk are kept, those 10 are added and reading stops.
                if (keep < value.length) { reader.cancel(); break; }
            }
            const bytes = new Uint8Array(received);
            // Parts of 3 and 5 bytes land at offsets 0 and 3.
            let at = 0;
            for (const part of parts) { bytes.set(part, at); at += part.length; }
            answer(status, bytes, "");
        } catch (e) {
            // After a timeout, why holds the timer's reason, which says more than the abort
            // exception.
            answer(status, null, why || ("the request failed: " + (e && e.message ? e.message : e)));
        }
    })();
});
// clang-format on

namespace {
FetchWebClient* live = nullptr;  // the page has one engine, hence one client, at a time
// Shared by successive clients and not restarted, so a late answer meant for a destroyed client
// cannot match a request of the next one.
int nextId = 1;
}  // namespace

// EMSCRIPTEN_KEEPALIVE and C linkage keep the function callable from the JavaScript above by its
// plain name. Sizes travel as double, the type of a JavaScript number.
extern "C" EMSCRIPTEN_KEEPALIVE double recess_fetch_take(int id, double received, double arriving) {
    return static_cast<double>(FetchWebClient::Take(id, static_cast<size_t>(received), static_cast<size_t>(arriving)));
}

extern "C" EMSCRIPTEN_KEEPALIVE void recess_fetch_answer(int id, double status, const uint8_t* body, double size,
                                                          const char* error, double seconds) {
    FetchWebClient::Answer(id, static_cast<long>(status), body, static_cast<size_t>(size), error, seconds);
}

void FetchWebClient::Choose(EngineConfig& config) {
    config.webClient = [](Engine& engine) -> std::unique_ptr<WebClient> {
        std::vector<std::string> errors;
        WebLimits defaults = WebSettings::Read(engine.Content().Settings(), errors);
        // Errors in the settings are logged and the client is still made, with the limits Read
        // returned.
        for (const std::string& error : errors) engine.GetLog().Error(error);
        return std::make_unique<FetchWebClient>(engine.MainThread(), defaults);
    };
}

FetchWebClient::FetchWebClient(MainThreadQueue& mainThread, WebLimits defaults)
    : _mainThread(mainThread), _defaults(defaults) {
    live = this;
}

FetchWebClient::~FetchWebClient() {
    // If a newer client has already taken over, it must stay live when the older one goes.
    if (live == this) live = nullptr;
}

std::shared_ptr<WebRequest> FetchWebClient::Get(const std::string& url, const WebLimits& limits) {
    return Start(WebRequest::Kind::Text, url, {}, limits);
}

std::shared_ptr<WebRequest> FetchWebClient::GetToFile(const std::string& url, const fs::path& file,
                                                      const WebLimits& limits) {
    return Start(WebRequest::Kind::File, url, file, limits);
}

std::shared_ptr<WebRequest> FetchWebClient::GetTexture(const std::string& url, const WebLimits& limits,
                                                       const fs::path& cacheFile) {
    return Start(WebRequest::Kind::PixelImage, url, cacheFile, limits);
}

// The file is read during this call; only the completion waits for the queue.
std::shared_ptr<WebRequest> FetchWebClient::ReadTexture(const fs::path& file, const WebLimits& limits) {
    auto request = std::make_shared<WebRequest>(WebRequest::Kind::PixelImageFile, file.string(), file);
    WebRequest::Result result = WebChecks::ReadPicture(file, limits);
    _mainThread.Post([request, result] { request->Complete(result); });
    return request;
}

std::shared_ptr<WebRequest> FetchWebClient::Start(WebRequest::Kind kind, const std::string& url, const fs::path& file,
                                                  const WebLimits& limits) {
    auto request = std::make_shared<WebRequest>(kind, url, file);
    if (!IsAllowedAddress(url)) {
        WebRequest::Result refused;
        refused.error = "only http and https addresses are fetched";
        // Even a refusal goes through the queue, so the caller holds the request before it
        // completes. It gets no id and no pending entry.
        _mainThread.Post([request, refused] { request->Complete(refused); });
        return request;
    }
    const int id = nextId++;
    // Must be in place before JavaScript gets the id, since callbacks with an unknown id are
    // dropped.
    _pending[id] = {request, limits, false};
    recess_fetch_start(id, url.c_str(), static_cast<double>(WebChecks::Milliseconds(limits.connectTimeoutSeconds)),
                       static_cast<double>(WebChecks::Milliseconds(limits.requestTimeoutSeconds)));
    return request;
}

long FetchWebClient::Take(int id, size_t received, size_t arriving) {
    if (!live) return -1;
    auto found = live->_pending.find(id);
    if (found == live->_pending.end()) return -1;
    const WebChecks::Take take = WebChecks::Arrive(received, arriving, found->second.limits);
    if (take.overCap) {
        // The -1 cannot tell JavaScript why, so the reason is kept here for Finish.
        found->second.overCap = true;
        return -1;
    }
    return static_cast<long>(take.keep);
}

void FetchWebClient::Answer(int id, long status, const uint8_t* body, size_t size, const char* error, double seconds) {
    if (!live) return;
    // Copies body and error, because JavaScript frees both buffers as soon as the callback
    // returns. A null body becomes an empty string.
    live->Finish(id, status, body ? std::string(reinterpret_cast<const char*>(body), size) : std::string(),
                 error ? error : "", seconds);
}

void FetchWebClient::Finish(int id, long status, std::string body, std::string error, double seconds) {
    auto found = _pending.find(id);
    if (found == _pending.end()) return;
    // Holds the request after its entry is erased, which keeps the reference taken below valid.
    Pending pending = std::move(found->second);
    _pending.erase(found);
    WebRequest::Result result;
    result.responseCode = status;
    result.seconds = seconds;
    // Read before the body is moved into the result below.
    result.bytesReceived = body.size();
    result.error = pending.overCap ? WebChecks::TooLarge(pending.limits) : std::move(error);
    const WebRequest& request = *pending.request;
    // On an error the body is ignored, so neither the target file nor the cache file is touched.
    if (result.error.empty()) {
        switch (request.GetKind()) {
            case WebRequest::Kind::Text: result.text = std::move(body); break;
            case WebRequest::Kind::File:
                // A failed write turns a successful fetch into an error, though responseCode keeps
                // the server's status.
                if (!WebChecks::WriteWhole(request.File(), body)) result.error = "cannot write " + request.File().string();
                break;
            case WebRequest::Kind::PixelImage: {
                WebRequest::Result picture = WebChecks::Picture(
                    std::span(reinterpret_cast<const uint8_t*>(body.data()), body.size()), pending.limits);
                // Only these two fields are taken over, so the status, time and byte count set
                // above survive.
                result.texture = std::move(picture.texture);
                result.error = std::move(picture.error);
                // Caches the bytes as received, and only once they have decoded. A failed cache
                // write does not fail the request.
                if (result.texture && !request.File().empty()) WebChecks::WriteWhole(request.File(), body);
                break;
            }
            // Does not come up here, since ReadTexture completes that kind without Start.
            case WebRequest::Kind::PixelImageFile: break;
        }
    }
    // The captured shared_ptr keeps the request alive until the queue runs, even if the caller has
    // let go of it.
    _mainThread.Post([request = pending.request, result] { request->Complete(result); });
}

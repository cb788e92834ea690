#include "platform/web/FetchWebClient.h"

#include <fstream>
#include <span>

#include <emscripten.h>

#include "platform/content/ContentLibrary.h"
#include "platform/engine/Engine.h"
#include "platform/engine/MainThreadQueue.h"
#include "platform/image/ImageDecoder.h"
#include "platform/net/WebSettings.h"

namespace fs = std::filesystem;

// clang-format off
EM_JS(void, recess_fetch_start, (int id, const char* address, double connectMs, double totalMs, double cap, int cutAtCap), {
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
            const response = await fetch(url, {signal: control.signal, redirect: "follow", cache: "no-store", credentials: "omit"});
            clearTimeout(connect);
            status = response.status;
            if (!response.ok) { control.abort(); answer(status, null, "The requested URL returned error: " + status); return; }
            const reader = response.body.getReader();
            const parts = [];
            let received = 0;
            for (;;) {
                const {done, value} = await reader.read();
                if (done) break;
                if (received + value.length > cap) {
                    reader.cancel();
                    if (!cutAtCap) { answer(status, null, "the response is larger than " + cap + " bytes"); return; }
                    parts.push(value.subarray(0, cap - received));
                    received = cap;
                    break;
                }
                parts.push(value);
                received += value.length;
            }
            const bytes = new Uint8Array(received);
            let at = 0;
            for (const part of parts) { bytes.set(part, at); at += part.length; }
            answer(status, bytes, "");
        } catch (e) {
            answer(status, null, why || ("the request failed: " + (e && e.message ? e.message : e)));
        }
    })();
});
// clang-format on

namespace {
FetchWebClient* live = nullptr;  // the page has one engine, hence one client, at a time
int nextId = 1;

double Milliseconds(double seconds) { return seconds > 0.001 ? std::min(seconds, 86400.0) * 1000.0 : 1.0; }

bool WriteWhole(const fs::path& file, const std::string& bytes) {
    std::error_code ec;
    if (file.has_parent_path()) fs::create_directories(file.parent_path(), ec);
    fs::path temporary = file.parent_path() / ("." + file.filename().string() + ".download");
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        if (!out.write(bytes.data(), static_cast<std::streamsize>(bytes.size())) || !out.flush()) {
            fs::remove(temporary, ec);
            return false;
        }
    }
    fs::rename(temporary, file, ec);
    if (ec) fs::remove(temporary, ec);
    return !ec;
}

WebRequest::Result Picture(const std::string& bytes, const WebLimits& limits) {
    WebRequest::Result result;
    auto span = std::span(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
    ImageDecoder::Result image = ImageDecoder::Decode(span, limits.maxImageSide, limits.fitImageSide);
    result.texture = std::move(image.texture);
    result.error = std::move(image.error);
    return result;
}
}  // namespace

extern "C" EMSCRIPTEN_KEEPALIVE void recess_fetch_answer(int id, double status, const uint8_t* body, double size,
                                                          const char* error, double seconds) {
    FetchWebClient::Answer(id, static_cast<long>(status), body, static_cast<size_t>(size), error, seconds);
}

void FetchWebClient::Choose(EngineConfig& config) {
    config.webClient = [](Engine& engine) -> std::unique_ptr<WebClient> {
        std::vector<std::string> errors;
        WebLimits defaults = WebSettings::Read(engine.Content().Settings(), errors);
        for (const std::string& error : errors) engine.GetLog().Error(error);
        return std::make_unique<FetchWebClient>(engine.MainThread(), defaults);
    };
}

FetchWebClient::FetchWebClient(MainThreadQueue& mainThread, WebLimits defaults)
    : _mainThread(mainThread), _defaults(defaults) {
    live = this;
}

FetchWebClient::~FetchWebClient() {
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

std::shared_ptr<WebRequest> FetchWebClient::ReadTexture(const fs::path& file, const WebLimits& limits) {
    auto request = std::make_shared<WebRequest>(WebRequest::Kind::PixelImageFile, file.string(), file);
    WebRequest::Result result;
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        result.error = "cannot read " + file.string();
    } else {
        std::string bytes(limits.maxBodyBytes + 1, '\0');
        in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        bytes.resize(static_cast<size_t>(in.gcount()));
        if (bytes.size() > limits.maxBodyBytes) {
            result.error = file.string() + " is larger than " + std::to_string(limits.maxBodyBytes) + " bytes";
        } else {
            result = Picture(bytes, limits);
            result.bytesReceived = bytes.size();
        }
    }
    _mainThread.Post([request, result] { request->Complete(result); });
    return request;
}

std::shared_ptr<WebRequest> FetchWebClient::Start(WebRequest::Kind kind, const std::string& url, const fs::path& file,
                                                  const WebLimits& limits) {
    auto request = std::make_shared<WebRequest>(kind, url, file);
    if (!IsAllowedAddress(url)) {
        WebRequest::Result refused;
        refused.error = "only http and https addresses are fetched";
        _mainThread.Post([request, refused] { request->Complete(refused); });
        return request;
    }
    const int id = nextId++;
    _pending[id] = {request, limits};
    recess_fetch_start(id, url.c_str(), Milliseconds(limits.connectTimeoutSeconds),
                       Milliseconds(limits.requestTimeoutSeconds), static_cast<double>(limits.maxBodyBytes),
                       limits.ignoreBodyBeyondCap ? 1 : 0);
    return request;
}

void FetchWebClient::Answer(int id, long status, const uint8_t* body, size_t size, const char* error, double seconds) {
    if (!live) return;
    live->Finish(id, status, body ? std::string(reinterpret_cast<const char*>(body), size) : std::string(),
                 error ? error : "", seconds);
}

void FetchWebClient::Finish(int id, long status, std::string body, std::string error, double seconds) {
    auto found = _pending.find(id);
    if (found == _pending.end()) return;
    Pending pending = std::move(found->second);
    _pending.erase(found);
    WebRequest::Result result;
    result.responseCode = status;
    result.seconds = seconds;
    result.bytesReceived = body.size();
    result.error = std::move(error);
    const WebRequest& request = *pending.request;
    if (result.error.empty()) {
        switch (request.GetKind()) {
            case WebRequest::Kind::Text: result.text = std::move(body); break;
            case WebRequest::Kind::File:
                if (!WriteWhole(request.File(), body)) result.error = "cannot write " + request.File().string();
                break;
            case WebRequest::Kind::PixelImage: {
                WebRequest::Result picture = Picture(body, pending.limits);
                result.texture = std::move(picture.texture);
                result.error = std::move(picture.error);
                if (result.texture && !request.File().empty()) WriteWhole(request.File(), body);
                break;
            }
            case WebRequest::Kind::PixelImageFile: break;
        }
    }
    _mainThread.Post([request = pending.request, result] { request->Complete(result); });
}

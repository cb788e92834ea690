/*
 * Carries out one web request from start to result. Run sets up a libcurl easy handle, drives it
 * through the worker's multi handle and lets OnBody collect the body in a Sink, either in memory
 * or in a temporary file. Once the transfer ends, the flags in the Sink and libcurl's code
 * together decide whether it failed. Only then is the body delivered according to the kind of
 * request: as text, as a file renamed into place, or as a decoded picture.
 */
#include "platform/curl/CurlTransfer.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>
#include <span>
#include <system_error>

#include <curl/curl.h>

#include "platform/net/WebChecks.h"

namespace fs = std::filesystem;

namespace {

// Shared by OnBody and Run for one transfer. The body goes to `file` when it is set and to
// `memory` otherwise. The flags tell Run why OnBody broke off, since libcurl reports each case as
// the same write error.
struct Sink {
    const WebLimits* limits = nullptr;
    std::string* memory = nullptr;
    std::FILE* file = nullptr;
    size_t received = 0;
    bool overCap = false;
    bool truncated = false;  // the rest of the body was not wanted
    bool writeFailed = false;
};

// libcurl 7.88 does not apply its own size limit to chunked bodies, so the cap is counted here.
size_t OnBody(char* data, size_t size, size_t count, void* user) {
    auto& sink = *static_cast<Sink*>(user);
    // Judged against the bytes kept so far, before anything of this block is stored.
    const WebChecks::Take take = WebChecks::Arrive(sink.received, size * count, *sink.limits);
    if (take.overCap) {
        sink.overCap = true;
        return CURL_WRITEFUNC_ERROR;
    }
    if (take.cut) sink.truncated = true;
    if (sink.file) {
        if (std::fwrite(data, 1, take.keep, sink.file) != take.keep) {
            sink.writeFailed = true;
            return CURL_WRITEFUNC_ERROR;
        }
    } else {
        sink.memory->append(data, take.keep);
    }
    sink.received += take.keep;
    // libcurl ends the transfer on the error value. When a body is cut, that is intended: if 40 of
    // 100 bytes are kept, those 40 are already stored and counted, and Run treats the write error
    // as success.
    return sink.truncated ? CURL_WRITEFUNC_ERROR : size * count;
}

struct EasyDeleter {
    void operator()(CURL* easy) const { curl_easy_cleanup(easy); }
};

}  // namespace

WebRequest::Result CurlTransfer::Run(void* multiHandle, const WebRequest& request, const WebLimits& limits,
                                     const std::atomic<bool>& stop) {
    auto started = std::chrono::steady_clock::now();
    WebRequest::Result result;
    // Each way out goes through here, so the elapsed time is filled in for failures too; an empty
    // text means success.
    auto finish = [&](std::string error) {
        result.error = std::move(error);
        result.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
        return result;
    };

    Sink sink;
    sink.limits = &limits;
    std::string body;
    sink.memory = &body;
    fs::path temporary;
    if (request.GetKind() == WebRequest::Kind::File) {
        // The body is written beside the real name and renamed at the end, so an aborted transfer
        // does not leave half a file under request.File().
        temporary = WebChecks::TemporaryFor(request.File());
        std::error_code ec;
        // The error code is not looked at: if the folder is missing, the fopen below fails and
        // reports it.
        fs::create_directories(request.File().parent_path(), ec);
        sink.file = std::fopen(temporary.c_str(), "wb");
        if (!sink.file) return finish("cannot write " + temporary.string());
    }
    // Does nothing when no file is open, so the error path can call it for any kind of request.
    auto discardFile = [&] {
        if (!sink.file) return;
        std::fclose(sink.file);
        sink.file = nullptr;
        std::error_code ec;
        fs::remove(temporary, ec);
    };

    std::unique_ptr<CURL, EasyDeleter> easy(curl_easy_init());
    if (!easy) {
        discardFile();
        return finish("the web client could not start a request");
    }
    // Zeroed, so an empty first character later means that libcurl left no text of its own.
    char errorText[CURL_ERROR_SIZE] = {};
    CURL* e = easy.get();
    curl_easy_setopt(e, CURLOPT_URL, request.Url().c_str());
    // Transfers run on a worker thread, where libcurl must not use signals for its timeouts.
    curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
    // Redirects are followed, so the schemes they may lead to are limited as well.
    curl_easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(e, CURLOPT_MAXREDIRS, limits.maxRedirects);
    curl_easy_setopt(e, CURLOPT_CONNECTTIMEOUT_MS, WebChecks::Milliseconds(limits.connectTimeoutSeconds));
    curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, WebChecks::Milliseconds(limits.requestTimeoutSeconds));
    // A status of 400 or above becomes an error, so the body of an error page is not delivered as
    // the result.
    curl_easy_setopt(e, CURLOPT_FAILONERROR, 1L);
    // Lets libcurl refuse a body whose announced size is over the cap. Left unset when the excess
    // is to be ignored, because such a body should be cut and not refused.
    if (!limits.ignoreBodyBeyondCap)
        curl_easy_setopt(e, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(limits.maxBodyBytes));
    curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, OnBody);
    curl_easy_setopt(e, CURLOPT_WRITEDATA, &sink);
    curl_easy_setopt(e, CURLOPT_ERRORBUFFER, errorText);
    curl_easy_setopt(e, CURLOPT_USERAGENT, "Recess");

    auto* multi = static_cast<CURLM*>(multiHandle);
    curl_multi_add_handle(multi, e);
    CURLcode code = CURLE_OK;
    bool stopped = false;
    for (;;) {
        int running = 0;
        curl_multi_perform(multi, &running);
        // Tested before `stop`, so a transfer that has just finished keeps its result.
        if (running == 0) {
            int left = 0;
            while (CURLMsg* message = curl_multi_info_read(multi, &left)) {
                if (message->msg == CURLMSG_DONE && message->easy_handle == e) code = message->data.result;
            }
            break;
        }
        if (stop.load()) {
            stopped = true;
            break;
        }
        // Sleeps until there is network activity, a curl_multi_wakeup or one second has passed, so
        // a stop is noticed within about a second even without the wakeup.
        curl_multi_poll(multi, nullptr, 0, 1000, nullptr);
    }
    // The multi handle serves the next request too, and the easy handle has to leave it before
    // being cleaned up.
    curl_multi_remove_handle(multi, e);
    curl_easy_getinfo(e, CURLINFO_RESPONSE_CODE, &result.responseCode);
    result.bytesReceived = sink.received;

    std::string error;
    // The order matters: a stopped transfer still has CURLE_OK, and the cap and disk failures
    // arrive as a plain write error, so our own flags are asked before libcurl's code.
    if (stopped) {
        error = "the request was stopped";
    } else if (sink.overCap || code == CURLE_FILESIZE_EXCEEDED) {
        error = WebChecks::TooLarge(limits);
    } else if (sink.writeFailed) {
        error = "cannot write " + temporary.string();
    } else if (code != CURLE_OK && !(sink.truncated && code == CURLE_WRITE_ERROR)) {
        error = errorText[0] ? errorText : curl_easy_strerror(code);
    }
    if (!error.empty()) {
        discardFile();
        return finish(error);
    }

    switch (request.GetKind()) {
        case WebRequest::Kind::Text:
            result.text = std::move(body);
            break;
        case WebRequest::Kind::File: {
            // Closing flushes the last bytes and can fail on a full disk, so the rename waits for
            // it to succeed.
            bool closed = std::fclose(sink.file) == 0;
            sink.file = nullptr;
            std::error_code ec;
            if (closed) fs::rename(temporary, request.File(), ec);
            if (!closed || ec) {
                fs::remove(temporary, ec);
                return finish("cannot write " + request.File().string());
            }
            break;
        }
        case WebRequest::Kind::PixelImage: {
            WebRequest::Result picture =
                WebChecks::Picture(std::span(reinterpret_cast<const uint8_t*>(body.data()), body.size()), limits);
            if (!picture.texture) return finish(picture.error);
            result.texture = std::move(picture.texture);
            // The bytes are cached as received, and only after they decoded as a picture. The
            // outcome of the write does not affect the request.
            if (!request.File().empty()) WebChecks::WriteWhole(request.File(), body);
            break;
        }
        case WebRequest::Kind::PixelImageFile:  // read by the client, never fetched
            break;
    }
    return finish("");
}

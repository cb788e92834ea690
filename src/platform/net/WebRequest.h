#pragma once
// One GET made through the WebClient, as the main thread sees it. Its result arrives on the main
// thread (through the engine's main-thread queue) all at once; until then IsDone() is false. A
// routine awaits it with `Until done([request] { return request->IsDone(); }); co_await done;`.
#include <cstddef>
#include <filesystem>
#include <memory>
#include <string>

#include "platform/image/PixelImage.h"

class WebRequest {
public:
    // PixelImageFile: a picture read from a local file (a cache), on the same worker and terms.
    enum class Kind { Text, File, PixelImage, PixelImageFile };

    struct Result {
        std::string error;        // empty when the request succeeded
        long responseCode = 0;    // the last response's HTTP status, 0 without one
        std::string text;         // Kind::Text: the body
        std::shared_ptr<PixelImage> texture;  // Kind::PixelImage(File): the decoded picture
        size_t bytesReceived = 0; // body bytes accepted (never more than the cap)
        double seconds = 0;       // wall time the request took
    };

    WebRequest(Kind kind, std::string url, std::filesystem::path file)
        : _kind(kind), _url(std::move(url)), _file(std::move(file)) {}

    Kind GetKind() const { return _kind; }
    const std::string& Url() const { return _url; }
    const std::filesystem::path& File() const { return _file; }

    bool IsDone() const { return _done; }
    bool Succeeded() const { return _done && _result.error.empty(); }
    const std::string& Error() const { return _result.error; }
    long ResponseCode() const { return _result.responseCode; }
    const std::string& Text() const { return _result.text; }
    const std::shared_ptr<PixelImage>& GetTexture() const { return _result.texture; }
    size_t BytesReceived() const { return _result.bytesReceived; }
    double Seconds() const { return _result.seconds; }

    // Main thread only (the client's posted completion).
    void Complete(Result result) {
        _result = std::move(result);
        _done = true;
    }

private:
    Kind _kind;
    std::string _url;
    std::filesystem::path _file;
    Result _result;
    bool _done = false;
};

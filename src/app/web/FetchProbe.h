#pragma once
// Requests made through the engine's web client from the page's console or a test
// (`recessFetch(kind, url, limits)` in shell/bridge.js), to see the browser's fetch under given
// limits as the game's own requests meet it.
#include <map>
#include <memory>
#include <string>

class Engine;
class WebRequest;

class FetchProbe {
public:
    explicit FetchProbe(Engine& engine) : _engine(engine) {}

    // `kind`: "text", "file", "picture" or "cached" (a picture read from a file). `options` is JSON:
    // any of connect, request (seconds), cap (bytes), cut, maxSide, fitSide, and file (a path in the
    // page's file system). Returns the request's id; bad options are reported by Result.
    int Start(const std::string& kind, const std::string& url, const std::string& options);
    // JSON of the finished request (error, status, bytes, text, width, height, file: the file's
    // contents afterwards), or "" while it runs; a finished request is forgotten once read.
    std::string Result(int id);

private:
    Engine& _engine;
    std::map<int, std::shared_ptr<WebRequest>> _requests;
    std::map<int, std::string> _refused;
    int _next = 1;
};

/*
 * Starts web requests by kind and hands their outcome back later as JSON, under a numeric id.
 * Start files each id either with the running requests or with the refusals, and Result looks in
 * both. The caller polls Result with that id until it gets a non-empty string, which also removes
 * the entry.
 */
#include "app/web/FetchProbe.h"

#include <fstream>
#include <iterator>

#include <nlohmann/json.hpp>

#include "platform/engine/Engine.h"
#include "platform/net/WebClient.h"

namespace {
// Reads in binary so the bytes arrive unchanged. A file that cannot be opened gives "", the same
// as an empty one.
std::string FileText(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return "";
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}
}  // namespace

int FetchProbe::Start(const std::string& kind, const std::string& url, const std::string& options) {
    // The id is taken before anything is checked, so a refused request has one to report its error
    // under.
    const int id = _next++;
    // With exceptions off, malformed text parses to a discarded value, which fails the object test
    // just like an array or a number.
    nlohmann::json given = nlohmann::json::parse(options, nullptr, false);
    if (!given.is_object()) {
        _refused[id] = "the options are not a JSON object";
        return id;
    }
    WebClient& web = _engine.Web();
    WebLimits limits = web.Defaults();
    // A missing key keeps the client's default limit; a key of the wrong type throws, and its
    // message becomes the refusal.
    try {
        limits.connectTimeoutSeconds = given.value("connect", limits.connectTimeoutSeconds);
        limits.requestTimeoutSeconds = given.value("request", limits.requestTimeoutSeconds);
        limits.maxBodyBytes = given.value("cap", limits.maxBodyBytes);
        limits.ignoreBodyBeyondCap = given.value("cut", limits.ignoreBodyBeyondCap);
        limits.maxImageSide = given.value("maxSide", limits.maxImageSide);
        limits.fitImageSide = given.value("fitSide", limits.fitImageSide);
    } catch (const nlohmann::json::exception& e) {
        _refused[id] = std::string("bad options: ") + e.what();
        return id;
    }
    const std::filesystem::path file = given.value("file", "");
    if (kind == "text") {
        _requests[id] = web.Get(url, limits);
    } else if (kind == "file") {
        _requests[id] = web.GetToFile(url, file, limits);
    } else if (kind == "picture") {
        _requests[id] = web.GetTexture(url, limits, file);
    } else if (kind == "cached") {
        _requests[id] = web.ReadTexture(file, limits);
    } else {
        _refused[id] = "no request kind '" + kind + "'";
    }
    return id;
}

std::string FetchProbe::Result(int id) {
    nlohmann::json out;
    if (auto refused = _refused.find(id); refused != _refused.end()) {
        out["error"] = refused->second;
        _refused.erase(refused);
        return out.dump();
    }
    auto found = _requests.find(id);
    if (found == _requests.end()) return nlohmann::json{{"error", "no such request"}}.dump();
    const WebRequest& request = *found->second;
    // An unfinished request stays in the map, so the same id can be asked again.
    if (!request.IsDone()) return "";
    out["error"] = request.Error();
    out["status"] = request.ResponseCode();
    out["bytes"] = request.BytesReceived();
    out["text"] = request.Text();
    out["width"] = request.GetTexture() ? request.GetTexture()->width : 0;
    out["height"] = request.GetTexture() ? request.GetTexture()->height : 0;
    if (!request.File().empty()) out["file"] = FileText(request.File());
    // Erased only after the last use of `request`, which refers to an object this map entry may be
    // the last to own.
    _requests.erase(found);
    // Body text need not be valid UTF-8; the replace handler substitutes bad bytes where the
    // default would throw.
    return out.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

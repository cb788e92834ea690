/*
 * Runs the game on a web client that opens no sockets, to show that cross-promotion works through
 * the WebClient interface alone. The fake looks each address up in a FakeWeb, notes that it was
 * asked for, and posts the answer to the main-thread queue, so it arrives while frames run. The
 * tests install it through the engine's options, drive the menu with headless commands and compare
 * the dumped state with the addresses that were asked for.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/headless/GameCommands.h"
#include "app/headless/HeadlessRunner.h"
#include "platform/content/ContentLibrary.h"
#include "platform/engine/Engine.h"
#include "platform/engine/MainThreadQueue.h"
#include "platform/net/WebClient.h"
#include "support/TestEngine.h"

namespace {

using json = nlohmann::json;

// The pages and pictures a fake web answers with, and every address it was asked for.
struct FakeWeb {
    // Keyed by the full address. Both text and file requests are answered from here.
    std::map<std::string, std::string> pages;
    std::map<std::string, PixelImage> pictures;
    // Kept in order and with duplicates, so a retry would show up as a second entry.
    std::vector<std::string> asked;
};

// A web client of the test's own: no socket, no thread. Every answer comes later through the
// main-thread queue, as the interface promises; an address it does not know is a 404.
class FakeWebClient : public WebClient {
public:
    // Both are held by reference and must outlive the client. The tests declare the FakeWeb before
    // the engine for this reason.
    FakeWebClient(MainThreadQueue& mainThread, FakeWeb& web) : _mainThread(mainThread), _web(web) {}

    const WebLimits& Defaults() const override { return _defaults; }

    std::shared_ptr<WebRequest> Get(const std::string& url, const WebLimits&) override {
        return Answer(WebRequest::Kind::Text, url, {});
    }
    std::shared_ptr<WebRequest> GetToFile(const std::string& url, const std::filesystem::path& file,
                                          const WebLimits&) override {
        return Answer(WebRequest::Kind::File, url, file);
    }
    std::shared_ptr<WebRequest> GetTexture(const std::string& url, const WebLimits&,
                                           const std::filesystem::path&) override {
        // The last path is ignored, so nothing this client serves is stored as a cached picture.
        return Answer(WebRequest::Kind::PixelImage, url, {});
    }
    std::shared_ptr<WebRequest> ReadTexture(const std::filesystem::path& file, const WebLimits&) override {
        // Answer has no branch for this kind, so reading a picture from disk always ends as a 404,
        // and the file's path is noted among the asked addresses.
        return Answer(WebRequest::Kind::PixelImageFile, file.string(), file);
    }

private:
    std::shared_ptr<WebRequest> Answer(WebRequest::Kind kind, const std::string& url, const std::filesystem::path& file) {
        // Noted before the lookup, so addresses without an answer are listed too.
        _web.asked.push_back(url);
        auto request = std::make_shared<WebRequest>(kind, url, file);
        WebRequest::Result result;
        auto page = _web.pages.find(url);
        auto picture = _web.pictures.find(url);
        if (kind == WebRequest::Kind::PixelImage && picture != _web.pictures.end()) {
            result.responseCode = 200;
            // Each request gets its own copy, so changes made to the texture do not reach the
            // FakeWeb.
            result.texture = std::make_shared<PixelImage>(picture->second);
        } else if (kind == WebRequest::Kind::Text && page != _web.pages.end()) {
            result.responseCode = 200;
            result.text = page->second;
        } else if (kind == WebRequest::Kind::File && page != _web.pages.end()) {
            result.responseCode = 200;
            // The stream closes at the end of this statement, so the whole file is on disk before
            // the request completes.
            std::ofstream(file, std::ios::binary) << page->second;
        } else {
            result.responseCode = 404;
            result.error = "not found";
        }
        // Completing here directly would finish the request before the caller had received it. The
        // queued function holds a shared pointer, which keeps the request alive until it is
        // answered, even if the caller lets go of it.
        _mainThread.Post([request, result] { request->Complete(result); });
        return request;
    }

    MainThreadQueue& _mainThread;
    FakeWeb& _web;
    WebLimits _defaults;
};

PixelImage Picture(int width, int height) {
    // Four bytes per pixel, so an 8x4 picture holds 128 bytes.
    return {width, height, std::vector<uint8_t>(static_cast<size_t>(width * height * 4), 200)};
}

TEST(FakeWebClient, TheFeedItServesReachesTheMenuTileAndItsStorePage) {
    FakeWeb web;
    const std::string site = "https://promo.test";
    web.pages[site + "/online"] = "ok";
    web.pictures[site + "/large.png"] = Picture(8, 4);
    web.pictures[site + "/small.png"] = Picture(2, 2);
    json entry = {{"gameName", "Quiz Quest"}, {"bundleID", "org.quizquest.game"},
                  {"largeCpLink", site + "/large.png"}, {"smallCpLink", site + "/small.png"}};
    web.pages[site + "/cp.json"] = json{{"cp", {entry}}}.dump();

    // The client is made by a function that receives the engine, because it needs that engine's
    // main-thread queue.
    TestEngine engine{TestEngine::Options{.bundledContent = true, .webClient = [&web](Engine& e) {
                                              return std::make_unique<FakeWebClient>(e.MainThread(), web);
                                          }}};
    engine->Content().OverrideSetting("links", "crossPromotionFeed", site + "/cp.json");
    engine->Content().OverrideSetting("links", "connectionCheck", site + "/online");
    ASSERT_TRUE(engine.Start());
    std::ostringstream out;
    HeadlessRunner runner(engine.Get(), out);
    AddGameCommands(runner);
    // The menu came up before the feed: showing it again picks the downloaded entry.
    for (const char* line : {"crosspromo wait 20", "wait 7", "ad close", "frames 2", "click Chapter 1", "frames 2",
                             "click BackButton", "frames 2"})
        runner.Execute(line);
    // A snapshot taken before the tap; going through text makes it independent of the runner.
    json shown = json::parse(runner.Dump().dump());
    runner.Execute("click CPTile");
    runner.Execute("frames 2");
    json tapped = json::parse(runner.Dump().dump());

    // A command that fails only raises the runner's error count, so this is checked first, with
    // the output that explains it.
    ASSERT_EQ(runner.ErrorCount(), 0) << out.str();
    // Comparing the whole list fixes the order, connection check, feed, large picture, small
    // picture, and shows that each was requested once.
    EXPECT_EQ(web.asked, (std::vector<std::string>{site + "/online", site + "/cp.json", site + "/large.png",
                                                   site + "/small.png"}));
    EXPECT_EQ(shown["crossPromo"]["state"], "done");
    EXPECT_EQ(shown["crossPromo"]["entries"], json::parse(R"([{"gameName": "Quiz Quest", "bundleID": "org.quizquest.game",
                                                               "large": true, "small": true, "priority": 0}])"));
    EXPECT_EQ(shown["crossPromo"]["tiles"], json::array({"org.quizquest.game"}));
    EXPECT_EQ(tapped["opened"], json::array({"market://details?id=org.quizquest.game"}));
}

TEST(FakeWebClient, WhenItAnswersNothingTheGameRunsOfflineWithoutASingleRetry) {
    // Left empty, so every address is a 404, including the connection check, and the handler goes
    // offline.
    FakeWeb web;
    TestEngine engine{TestEngine::Options{.bundledContent = true, .webClient = [&web](Engine& e) {
                                              return std::make_unique<FakeWebClient>(e.MainThread(), web);
                                          }}};
    engine->Content().OverrideSetting("links", "connectionCheck", "https://promo.test/online");
    ASSERT_TRUE(engine.Start());
    std::ostringstream out;
    HeadlessRunner runner(engine.Get(), out);
    AddGameCommands(runner);
    runner.Execute("crosspromo wait 20");
    runner.Execute("wait 7");
    json dump = json::parse(runner.Dump().dump());

    ASSERT_EQ(runner.ErrorCount(), 0) << out.str();
    EXPECT_EQ(dump["crossPromo"]["state"], "offline");
    // The check is made once, and neither the feed nor a picture is requested after it fails.
    EXPECT_EQ(web.asked, std::vector<std::string>{"https://promo.test/online"});
    EXPECT_TRUE(engine.Logged("Internet Not Available"));
    EXPECT_EQ(dump["crossPromo"]["tiles"].size(), 1u) << "the tile falls back on the bundled games";
}

}  // namespace

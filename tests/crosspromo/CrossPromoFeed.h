#pragma once
// A running game (bundled content) whose cross-promotion addresses point at a loopback server
// the test scripts, and helpers to let frames run while the downloads move on in real time.
#include <chrono>
#include <filesystem>
#include <string>
#include <thread>

#include <nlohmann/json.hpp>

#include "crosspromo/CPHandler.h"
#include "platform/content/ContentLibrary.h"
#include "support/ImageFixtures.h"
#include "support/LoopbackServer.h"
#include "support/TestEngine.h"

struct CrossPromoFeed {
    // A data folder of the test's own lets a second game start on what the first one left.
    explicit CrossPromoFeed(std::filesystem::path dataFolder = {})
        : engine(TestEngine::Options{.bundledContent = true, .dataFolder = std::move(dataFolder)}) {}

    LoopbackServer server;
    TestEngine engine;

    // A feed element whose pictures are served at /<id>/large.png and /<id>/small.png.
    nlohmann::json Element(const std::string& name, const std::string& bundleID, int priority = 0) {
        std::string base = "/" + std::to_string(_images++);
        server.Serve(base + "/large.png", ImageFixtures::Png(8, 4), "image/png");
        server.Serve(base + "/small.png", ImageFixtures::Png(2, 2), "image/png");
        return {{"gameName", name}, {"bundleID", bundleID}, {"priority", priority},
                {"largeCpLink", server.Url(base + "/large.png")}, {"smallCpLink", server.Url(base + "/small.png")}};
    }

    // Serves the feed (and a connection check unless `online` is false) and starts the game.
    void Start(const std::string& feed, bool online = true) {
        Prepare(feed, online);
        ASSERT_TRUE(engine.Start());
    }
    // The same, leaving the start to the test (after more settings).
    void Prepare(const std::string& feed, bool online = true) {
        server.Serve("/online", "ok", "text/plain");
        server.Serve("/cp.json", feed);
        engine->Content().OverrideSetting("links", "crossPromotionFeed", server.Url("/cp.json"));
        std::string check = online ? server.Url("/online")
                                   : "http://127.0.0.1:" + std::to_string(LoopbackServer::ClosedPort()) + "/online";
        engine->Content().OverrideSetting("links", "connectionCheck", check);
        engine->Content().OverrideSetting("web", "webRequestTimeoutSeconds", "5");
    }

    CPHandler& Handler() { return *CPHandler::Instance; }

    // Frames (with a millisecond of real time after each) until `done` holds or 20 s have passed.
    template <class F>
    bool RunUntil(F done) {
        auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            engine.Frames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }
    bool Settle() {
        return RunUntil([this] {
            auto state = CPHandler::Instance ? CPHandler::Instance->GetState() : CPHandler::State::Idle;
            return state == CPHandler::State::Done || state == CPHandler::State::Failed ||
                   state == CPHandler::State::Offline;
        });
    }

private:
    int _images = 0;
};

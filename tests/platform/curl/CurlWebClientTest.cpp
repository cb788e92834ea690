/*
 * Runs the curl web client against a small server on the same machine and checks its promises:
 * results arrive through the main-thread queue, faults end in time with an error, and failed
 * downloads leave earlier files alone. A request goes out on CurlWebClient, and Pump then drains
 * the queue until the request reports itself done. No result shows before that draining, so a test
 * that does not pump sees an unfinished request. The server's routes play the faults: silence,
 * trickling, endless redirects and cut replies.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "platform/engine/MainThreadQueue.h"
#include "platform/curl/CurlWebClient.h"
#include "support/ImageFixtures.h"
#include "support/LoopbackServer.h"
#include "support/TestEngine.h"

namespace fs = std::filesystem;

namespace {
// Stands in for the engine's frames: drains the main-thread queue until the request is done.
struct Pump {
    MainThreadQueue queue;
    long frames = 0;
    double seconds = 0;

    // Gives up after `limit` seconds without failing the test, so callers have to check the
    // request themselves. `seconds` is only updated while waiting; a request already done on entry
    // leaves the earlier value.
    void Until(const std::shared_ptr<WebRequest>& request, double limit = 40) {
        auto start = std::chrono::steady_clock::now();
        while (!request->IsDone()) {
            queue.Drain();
            ++frames;
            seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
            if (seconds > limit) break;
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    }
};

// Two seconds for a whole request, so that the fault cases can demand an end within three.
WebLimits Quick() {
    WebLimits limits;
    limits.connectTimeoutSeconds = 1;
    limits.requestTimeoutSeconds = 2;
    return limits;
}

std::string FileText(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

TEST(WebClient, DeliversTheBodyOnTheMainThreadOnly) {
    LoopbackServer server;
    server.Serve("/hello", "hello there", "text/plain");
    Pump pump;
    CurlWebClient client(pump.queue);
    auto request = client.Get(server.Url("/hello"), Quick());
    // Gives the reply ample time to arrive from the local server, so that the request is
    // unfinished only because nobody has drained the queue.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    EXPECT_FALSE(request->IsDone()) << "nothing arrives before the main thread drains its queue";
    pump.Until(request);
    ASSERT_TRUE(request->Succeeded()) << request->Error();
    EXPECT_EQ(request->Text(), "hello there");
    EXPECT_EQ(request->ResponseCode(), 200);
}

struct Fault {
    const char* path;
    WebLimits limits;
    const char* errorPart;
    double endsWithin;  // seconds
};

TEST(WebClient, EveryFaultEndsInTimeWithAnErrorAndAtMostTheCapRead) {
    LoopbackServer server;
    server.Route("/silent", [](LoopbackServer::Reply& reply) { reply.Sleep(60); });
    // A byte every 0.1 s keeps the connection busy, and the promised 1000 bytes would take 100 s,
    // so only a limit on the whole request ends it.
    server.Route("/trickle", [](LoopbackServer::Reply& reply) {
        if (!reply.Send("HTTP/1.1 200 OK\r\nContent-Length: 1000\r\n\r\n")) return;
        while (reply.Send("x") && reply.Sleep(0.1)) {}
    });
    // Chunked, so no total size is announced and the client has to count what arrives. Each chunk
    // is 0x10000 = 65536 bytes, and 1600 of them make 100 MiB; Send returning false ends the loop
    // once the client has hung up.
    server.Route("/huge", [](LoopbackServer::Reply& reply) {
        if (!reply.Send("HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n")) return;
        std::string chunk = "10000\r\n" + std::string(0x10000, 'a') + "\r\n";
        for (int i = 0; i < 1600 && reply.Send(chunk); ++i) {}  // 100 MiB
        reply.Send("0\r\n\r\n");
    });
    server.Route("/loop", [&server](LoopbackServer::Reply& reply) {
        reply.Status(302, "", "Location: " + server.Url("/loop") + "\r\n");
    });
    // The first address is plain http, so the scheme has to be checked again for the redirect's
    // target.
    server.Route("/to-file", [](LoopbackServer::Reply& reply) {
        reply.Status(302, "", "Location: file:///etc/passwd\r\n");
    });
    server.Route("/broken", [](LoopbackServer::Reply& reply) { reply.Status(500, "oops"); });
    WebLimits capped = Quick();
    // 256 * 1024 = 262144, the number the error message below must contain.
    capped.maxBodyBytes = 256 * 1024;
    const Fault faults[] = {
        {"/silent", Quick(), "timed out", 3},
        {"/trickle", Quick(), "timed out", 3},
        {"/huge", capped, "larger than 262144 bytes", 3},
        {"/loop", Quick(), "redirects", 3},
        {"/to-file", Quick(), "file", 3},
        {"/broken", Quick(), "500", 3},
    };
    Pump pump;
    CurlWebClient client(pump.queue);
    for (const Fault& fault : faults) {
        auto request = client.Get(server.Url(fault.path), fault.limits);
        pump.Until(request);
        ASSERT_TRUE(request->IsDone()) << fault.path;
        EXPECT_FALSE(request->Succeeded()) << fault.path;
        EXPECT_NE(request->Error().find(fault.errorPart), std::string::npos) << fault.path << ": " << request->Error();
        EXPECT_LT(pump.seconds, fault.endsWithin) << fault.path;
        EXPECT_LE(request->BytesReceived(), fault.limits.maxBodyBytes) << fault.path;
        // What did arrive, such as "oops" or the trickled bytes, must not pass for a body.
        EXPECT_TRUE(request->Text().empty()) << fault.path;
    }
    EXPECT_EQ(server.HitCount("/loop"), 4) << "the first request and three redirects";
}

TEST(WebClient, FetchesOnlyHttpAndHttpsAddresses) {
    Pump pump;
    CurlWebClient client(pump.queue);
    // The last two have no scheme at all and are refused with the same message.
    for (const char* url : {"file:///etc/passwd", "ftp://127.0.0.1/x", "gopher://127.0.0.1/", "", "/etc/passwd"}) {
        auto request = client.Get(url, Quick());
        pump.Until(request);
        EXPECT_FALSE(request->Succeeded()) << url;
        EXPECT_EQ(request->Error(), "only http and https addresses are fetched") << url;
    }
    // Schemes are compared without regard to case.
    EXPECT_TRUE(WebClient::IsAllowedAddress("HTTPS://127.0.0.1/"));
}

TEST(WebClient, AFileDownloadReplacesTheFileOnlyWhenComplete) {
    LoopbackServer server;
    server.Serve("/feed", R"({"cp": []})");
    server.Route("/broken", [](LoopbackServer::Reply& reply) { reply.Status(500, "partial garbage"); });
    // Promises 100 bytes and sends 8, so the status is 200 and only the length shows that the body
    // is incomplete.
    server.Route("/cut", [](LoopbackServer::Reply& reply) {
        reply.Send("HTTP/1.1 200 OK\r\nContent-Length: 100\r\n\r\n{\"cp\": [");  // then the connection drops
    });
    fs::path folder = TestEngine::MakeTempFolder("web-file");
    fs::path file = folder / "cp.json";
    Pump pump;
    CurlWebClient client(pump.queue);
    // Puts a good file in place first, which the two failing downloads must then leave as it is.
    auto first = client.GetToFile(server.Url("/feed"), file, Quick());
    pump.Until(first);
    ASSERT_TRUE(first->Succeeded()) << first->Error();
    EXPECT_EQ(FileText(file), R"({"cp": []})");
    for (const char* path : {"/broken", "/cut"}) {
        auto failed = client.GetToFile(server.Url(path), file, Quick());
        pump.Until(failed);
        EXPECT_FALSE(failed->Succeeded()) << path;
        EXPECT_EQ(FileText(file), R"({"cp": []})") << path << ": the earlier feed survives";
    }
    int left = 0;
    // Adds one for each entry that is not the feed itself.
    for (auto& entry : fs::directory_iterator(folder)) left += entry.path() != file;
    EXPECT_EQ(left, 0) << "no temporary file is left behind";
    fs::remove_all(folder);
}

TEST(WebClient, ATextureDownloadDecodesThePictureOrFails) {
    LoopbackServer server;
    std::string png = ImageFixtures::Png(4, 3);
    server.Serve("/a.png", png, "image/png");
    // A PNG ends in a 12-byte IEND chunk, so losing 20 bytes also damages the chunk before it.
    server.Serve("/cut.png", png.substr(0, png.size() - 20), "image/png");
    // Declares ten billion pixels, about 40 GB at four bytes each, so it has to fail without being
    // decoded at that size.
    server.Serve("/huge.png", ImageFixtures::PngDeclaring(100000, 100000), "image/png");
    server.Serve("/page.png", "<html></html>", "text/html");
    Pump pump;
    CurlWebClient client(pump.queue);
    auto good = client.GetTexture(server.Url("/a.png"), Quick());
    pump.Until(good);
    ASSERT_TRUE(good->Succeeded()) << good->Error();
    EXPECT_EQ(good->GetTexture()->width, 4);
    EXPECT_EQ(good->GetTexture()->height, 3);
    for (const char* path : {"/cut.png", "/huge.png", "/page.png", "/missing.png"}) {
        auto bad = client.GetTexture(server.Url(path), Quick());
        pump.Until(bad);
        EXPECT_FALSE(bad->Succeeded()) << path;
        EXPECT_FALSE(bad->GetTexture()) << path;
        EXPECT_FALSE(bad->Error().empty()) << path;
    }
}

TEST(WebClient, DestroyingTheClientStopsARequestInFlightAtOnce) {
    LoopbackServer server;
    server.Route("/silent", [](LoopbackServer::Reply& reply) { reply.Sleep(60); });
    // Declared outside the block so that the queue outlives the client that refers to it.
    MainThreadQueue queue;
    auto start = std::chrono::steady_clock::now();
    {
        CurlWebClient client(queue);
        // Default limits rather than Quick(), so that the two-second timeout cannot be what ends
        // the request.
        auto request = client.Get(server.Url("/silent"), WebLimits{});
        // Lets the request get under way, so that the client is destroyed in the middle of it.
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
    }
    // Far below the server's 60 s: a busy machine stretches the join, a waited-out request does not end early.
    EXPECT_LT(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(), 10.0);
}
}  // namespace

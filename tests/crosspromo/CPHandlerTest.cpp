/*
 * Runs the cross-promotion handler against a local server, from the feed download through the
 * pictures to the choice of an entry. CrossPromoFeed supplies the server and the engine; a test
 * builds elements, starts with a feed text, waits for Settle() and then inspects the handler's
 * state, its downloaded entries, the log and the server's hit counts. Two cases leave that path:
 * one holds a picture back to look at the handler halfway, and the last one fills the entries by
 * hand to measure the selection odds.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <vector>

#include "crosspromo/CrossPromoFeed.h"

namespace {

using json = nlohmann::json;

std::string Feed(const std::vector<json>& elements) {
    // Begun as an array, so that an empty vector would still give a list and not null.
    json list = json::array();
    for (const json& element : elements) list.push_back(element);
    return json{{"cp", list}}.dump();
}

TEST(CPHandler, DownloadsTheUsableEntriesInFeedOrderAndSkipsTheRest) {
    CrossPromoFeed feed;
    // Elements are numbered as they are made, and their picture paths carry that number: Sleepy is
    // 0, Recess 1, and then, since a braced list is evaluated from left to right, Math Maze 2, Odd
    // 3 and Bus Ride 4.
    json inactive = feed.Element("Sleepy", "com.recess.sleepy");
    inactive["active"] = 0;
    json own = feed.Element("Recess", "com.recess.schoollife");
    feed.Start(Feed({feed.Element("Math Maze", "com.recess.mathmaze"), inactive, own,
                     feed.Element("Odd", "com.recess&referrer=x"), feed.Element("Bus Ride", "com.recess.busride", 1)}));
    ASSERT_TRUE(feed.Settle());
    CPHandler& handler = feed.Handler();
    EXPECT_EQ(handler.GetState(), CPHandler::State::Done);
    // Two of five remain: the inactive entry, the game itself and the invalid identifier drop out,
    // and the others keep the feed's order.
    ASSERT_EQ(handler.cpDownloadedData.size(), 2u);
    EXPECT_EQ(handler.cpDownloadedData[0].bundleID, "com.recess.mathmaze");
    EXPECT_EQ(handler.cpDownloadedData[1].gameName, "Bus Ride");
    EXPECT_EQ(handler.cpDownloadedData[1].priority, 1);
    for (const CPDownloadData& entry : handler.cpDownloadedData) {
        ASSERT_TRUE(entry.largeCP && entry.smallCP) << entry.bundleID;
        // The widths 8 and 2 tell the pictures apart, so a swap of large and small would fail.
        EXPECT_EQ(entry.largeCP->texture->width, 8);
        EXPECT_EQ(entry.smallCP->texture->width, 2);
        EXPECT_FALSE(entry.isCurrentGame);
    }
    // Paths 0, 1 and 3 belong to the skipped entries. Their hit counts prove that they were left
    // out before any download, not dropped afterwards.
    for (const char* skipped : {"/0/large.png", "/0/small.png", "/1/large.png", "/3/large.png"})
        EXPECT_EQ(feed.server.HitCount(skipped), 0) << skipped << " was downloaded";
    EXPECT_TRUE(feed.engine.Logged("Internet Available"));
    EXPECT_TRUE(feed.engine.LoggedContaining("skipped: not a valid bundleID \"com.recess&referrer=x\""));
    EXPECT_TRUE(std::filesystem::exists(feed.engine.DataFolder() / "cp.json"));
    EXPECT_TRUE(handler.GetCrossPromotion().has_value());
}

TEST(CPHandler, AFeedOfOnlyThisGameLeavesNothingToPromote) {
    CrossPromoFeed feed;
    // The game is recognised by its bundleID, and a priority of 1 does not exempt it.
    feed.Start(Feed({feed.Element("Recess", "com.recess.schoollife", 1)}));
    ASSERT_TRUE(feed.Settle());
    EXPECT_EQ(feed.Handler().GetState(), CPHandler::State::Done);
    EXPECT_TRUE(feed.Handler().cpDownloadedData.empty());
    EXPECT_FALSE(feed.Handler().GetCrossPromotion().has_value());
    EXPECT_EQ(feed.server.HitCount("/0/large.png"), 0);
}

TEST(CPHandler, AMissingPictureLogsItsErrorAndStopsPromotionForTheRun) {
    CrossPromoFeed feed;
    json first = feed.Element("Math Maze", "com.recess.mathmaze");
    first["smallCpLink"] = feed.server.Url("/gone.png");
    feed.Start(Feed({first, feed.Element("Bus Ride", "com.recess.busride")}));
    ASSERT_TRUE(feed.Settle());
    CPHandler& handler = feed.Handler();
    // The entry stays in the list with its large picture and an empty small one; the failed
    // download does not stop the next entry from being added.
    ASSERT_EQ(handler.cpDownloadedData.size(), 2u);
    EXPECT_TRUE(handler.cpDownloadedData[0].largeCP);
    EXPECT_FALSE(handler.cpDownloadedData[0].smallCP);
    EXPECT_TRUE(feed.engine.LoggedContaining("404"));
    EXPECT_TRUE(feed.engine.Logged("TempSprite is Null"));
    // One incomplete entry is enough for the call to give nothing, although another entry follows
    // it.
    EXPECT_FALSE(handler.GetCrossPromotion().has_value());
    EXPECT_TRUE(feed.engine.Logged("Data is not downloaded Yet"));
}

TEST(CPHandler, WithoutAConnectionItReportsOnceAndFetchesNothing) {
    CrossPromoFeed feed;
    feed.Start(Feed({feed.Element("Math Maze", "com.recess.mathmaze")}), false);
    ASSERT_TRUE(feed.Settle());
    EXPECT_EQ(feed.Handler().GetState(), CPHandler::State::Offline);
    EXPECT_TRUE(feed.engine.Logged("Internet Not Available"));
    // The feed is not requested once the connection check has failed.
    EXPECT_EQ(feed.server.HitCount("/cp.json"), 0);
    // Polled, because the analytics line may reach its file some time after the handler has
    // settled.
    bool reported = feed.RunUntil([&] {
        for (const std::string& line : feed.engine.ReadLines("analytics/game.jsonl")) {
            json event = json::parse(line);
            // value() with a default lets events without these keys pass by instead of throwing.
            if (event.value("message", "") == "Internet Not Available" && event.value("severity", "") == "Debug")
                return true;
        }
        return false;
    });
    EXPECT_TRUE(reported);
}

TEST(CPHandler, ABadFeedEndsWithoutEntriesAndOneLine) {
    // Text that is not JSON, a name of the wrong type and a feed without "cp" must all end the
    // same way, each on a fresh engine.
    for (const char* text : {"<html>oops</html>", R"({"cp": [{"gameName": 3}]})", R"({"other": []})"}) {
        CrossPromoFeed feed;
        feed.Start(text);
        ASSERT_TRUE(feed.Settle()) << text;
        EXPECT_EQ(feed.Handler().GetState(), CPHandler::State::Failed) << text;
        EXPECT_TRUE(feed.Handler().cpDownloadedData.empty()) << text;
        int lines = 0;
        // starts_with gives a bool, which adds 1 for each matching line.
        for (const LogEntry& entry : feed.engine.LogEntries()) lines += entry.text.starts_with("Cross-promotion feed");
        EXPECT_EQ(lines, 1) << text;
    }
}

TEST(CPHandler, AFailedFeedDownloadIsAnErrorAndKeepsTheEarlierFeedFile) {
    CrossPromoFeed feed;
    // The stream is a temporary, so the file is closed and complete at the end of this statement,
    // before the engine starts.
    std::ofstream(feed.engine.DataFolder() / "cp.json") << R"({"cp": []})";
    // Set up by hand instead of through feed.Start, so that the feed answers 500 while the
    // connection check succeeds; otherwise the handler would end as Offline.
    feed.server.Route("/cp.json", [](LoopbackServer::Reply& reply) { reply.Status(500, "down"); });
    feed.server.Serve("/online", "ok", "text/plain");
    feed.engine->Content().OverrideSetting("links", "crossPromotionFeed", feed.server.Url("/cp.json"));
    feed.engine->Content().OverrideSetting("links", "connectionCheck", feed.server.Url("/online"));
    ASSERT_TRUE(feed.engine.Start());
    ASSERT_TRUE(feed.Settle());
    EXPECT_EQ(feed.Handler().GetState(), CPHandler::State::Failed);
    bool error = false;
    for (const LogEntry& entry : feed.engine.LogEntries())
        error = error || (entry.level == LogLevel::Error && entry.text.find("500") != std::string::npos);
    EXPECT_TRUE(error);
    std::ifstream in(feed.engine.DataFolder() / "cp.json");
    // The error reply must not have replaced the earlier file, not even with its own body.
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), R"({"cp": []})");
}

TEST(CPHandler, ACallMidDownloadSeesOnlyTheCompleteEntries) {
    CrossPromoFeed feed;
    // Atomic, because the reply waits on it while the test goes on running.
    std::atomic<bool> release{false};
    json second = feed.Element("Art Club", "com.recess.artclub", 1);
    std::string png = ImageFixtures::Png(8, 4);
    feed.server.Route("/held.png", [&release, png](LoopbackServer::Reply& reply) {
        // The wait ends when the test releases it or when Sleep returns false.
        while (!release && reply.Sleep(0.01)) {}
        reply.Status(200, png);
    });
    second["largeCpLink"] = feed.server.Url("/held.png");
    feed.Start(Feed({feed.Element("Math Maze", "com.recess.mathmaze"), second, feed.Element("Bus Ride", "com.recess.busride")}));
    // Once the held picture has been requested, the first entry is complete, the second is under
    // way and the third has not been added.
    ASSERT_TRUE(feed.RunUntil([&] { return feed.server.HitCount("/held.png") == 1; }));
    feed.engine.Frames(5);
    CPHandler& handler = feed.Handler();
    EXPECT_EQ(handler.GetState(), CPHandler::State::Downloading);
    ASSERT_EQ(handler.cpDownloadedData.size(), 1u);
    // Art Club has priority 1, so if it were visible it would win about nine draws in ten. Fifty
    // draws without it show that a half-loaded entry takes no part.
    for (int i = 0; i < 50; ++i) {
        auto chosen = handler.GetCrossPromotion();
        ASSERT_TRUE(chosen.has_value());
        EXPECT_EQ(chosen->bundleID, "com.recess.mathmaze");
    }
    release = true;
    ASSERT_TRUE(feed.Settle());
    // After the release the remaining two entries arrive as usual.
    EXPECT_EQ(handler.cpDownloadedData.size(), 3u);
}

// The priority rule on entries put in place directly: no download is involved.
std::map<std::string, int> Draw(CPHandler& handler, const std::vector<int>& priorities, Sprite& sprite, int draws) {
    // Replaces whatever the handler holds, so successive calls do not affect each other.
    handler.cpDownloadedData.clear();
    for (size_t i = 0; i < priorities.size(); ++i) {
        CPDownloadData entry;
        // Index 0 becomes "gamea", 1 "gameb" and so on, which is how the counts are looked up
        // later.
        entry.bundleID = "com.recess.game" + std::string(1, static_cast<char>('a' + i));
        entry.priority = priorities[i];
        // Both pictures are set because an entry without them would make the choice come back
        // empty. The caller's sprite has to outlive the draws.
        entry.largeCP = &sprite;
        entry.smallCP = &sprite;
        handler.cpDownloadedData.push_back(entry);
    }
    std::map<std::string, int> counts;
    // The result is dereferenced unchecked, which relies on at least one entry and on all of them
    // being complete.
    for (int i = 0; i < draws; ++i) ++counts[handler.GetCrossPromotion()->bundleID];
    return counts;
}

TEST(CPHandler, ThePriorityEntryIsChosenEightyPercentPlusItsShareOfTheRest) {
    TestEngine engine(TestEngine::Options{.bundledContent = true});
    // The connection check goes to a closed port, so the handler fetches no feed and adds no
    // entries of its own during the draws.
    engine->Content().OverrideSetting("links", "connectionCheck", "http://127.0.0.1:" +
                                      std::to_string(LoopbackServer::ClosedPort()) + "/");
    ASSERT_TRUE(engine.Start());
    engine.Frames(2);
    Sprite sprite;
    const int draws = 20000;
    auto two = Draw(*CPHandler::Instance, {0, 1}, sprite, draws);
    // With two entries the priority one gets 0.8 directly and half of the remaining 0.2, so 0.9.
    // Over 20000 draws the standard deviation is about 0.002, so the tolerance of 0.02 leaves
    // ample room for chance.
    EXPECT_NEAR(two["com.recess.gameb"] / double(draws), 0.9, 0.02);
    // A priority of 2 is not treated as a priority: all three entries share equally.
    auto three = Draw(*CPHandler::Instance, {0, 2, 0}, sprite, draws);
    for (const char* id : {"com.recess.gamea", "com.recess.gameb", "com.recess.gamec"})
        EXPECT_NEAR(three[id] / double(draws), 1.0 / 3, 0.02) << id;
    // With four entries the first gets 0.8 + 0.2 / 4 = 0.85. The second also has priority 1 but
    // does not share in the 0.8.
    auto first = Draw(*CPHandler::Instance, {1, 1, 0, 0}, sprite, draws);
    EXPECT_NEAR(first["com.recess.gamea"] / double(draws), 0.85, 0.02) << "the first priority entry is preferred";
}

}  // namespace

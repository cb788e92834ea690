/*
 * Runs a real game against a loopback server and checks what the cross-promotion handler ends up
 * with: its state, its entries, its log lines, the files it keeps and the addresses it asked for.
 * A test usually builds elements, wraps them with Feed, starts the game and calls Settle before
 * reading the handler, because the downloads move on only while frames run. A test that needs more
 * settings calls Prepare, overrides them and then starts the engine itself. Draw skips the
 * downloads and fills the handler's list directly, so that the choice between entries can be
 * measured alone.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <fstream>
#include <map>
#include <vector>

#include "crosspromo/CrossPromoFeed.h"
#include "crosspromo/CrossPromoContentCheck.h"
#include "platform/net/WebClient.h"

namespace {

using json = nlohmann::json;

// The list starts as json::array(), so no elements gives {"cp":[]}, a valid empty feed, where a
// default json would give null.
std::string Feed(const std::vector<json>& elements) {
    json list = json::array();
    for (const json& element : elements) list.push_back(element);
    return json{{"cp", list}}.dump();
}

TEST(CPHandler, DownloadsTheUsableEntriesInFeedOrderAndSkipsTheRest) {
    CrossPromoFeed feed;
    // Element numbers its picture folders in call order: Sleepy gets /0, Recess /1, then Math Maze
    // /2, Odd /3 and Bus Ride /4, since a braced list is evaluated from left to right. The hit
    // counts below rely on these numbers.
    json inactive = feed.Element("Sleepy", "com.recess.sleepy");
    inactive["active"] = 0;
    json own = feed.Element("Recess", "com.recess.schoollife");
    feed.Start(Feed({feed.Element("Math Maze", "com.recess.mathmaze"), inactive, own,
                     feed.Element("Odd", "com.recess&referrer=x"), feed.Element("Bus Ride", "com.recess.busride", 1)}));
    ASSERT_TRUE(feed.Settle());
    CPHandler& handler = feed.Handler();
    EXPECT_EQ(handler.GetState(), CPHandler::State::Done);
    ASSERT_EQ(handler.cpDownloadedData.size(), 2u);
    EXPECT_EQ(handler.cpDownloadedData[0].bundleID, "com.recess.mathmaze");
    EXPECT_EQ(handler.cpDownloadedData[1].gameName, "Bus Ride");
    EXPECT_EQ(handler.cpDownloadedData[1].priority, 1);
    // The served pictures are 8x4 and 2x2, so these widths also show that large and small were not
    // swapped and that small pictures are not scaled up.
    for (const CPDownloadData& entry : handler.cpDownloadedData) {
        ASSERT_TRUE(entry.largeCP && entry.smallCP) << entry.bundleID;
        EXPECT_EQ(entry.largeCP->texture->width, 8);
        EXPECT_EQ(entry.smallCP->texture->width, 2);
        EXPECT_FALSE(entry.isCurrentGame);
    }
    for (const char* skipped : {"/0/large.png", "/0/small.png", "/1/large.png", "/3/large.png"})
        EXPECT_EQ(feed.server.HitCount(skipped), 0) << skipped << " was downloaded";
    EXPECT_TRUE(feed.engine.Logged("Internet Available"));
    EXPECT_TRUE(feed.engine.LoggedContaining("skipped: not a valid bundleID \"com.recess&referrer=x\""));
    EXPECT_TRUE(std::filesystem::exists(feed.engine.DataFolder() / "cp.json"));
    EXPECT_TRUE(handler.GetCrossPromotion().has_value());
}

// A feed whose entries are all skipped still counts as a good feed, hence Done and not Failed.
// Priority 1 does not bring the game's own entry back, and the caller gets an empty optional.
TEST(CPHandler, AFeedOfOnlyThisGameLeavesNothingToPromote) {
    CrossPromoFeed feed;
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
    // Nothing is served at /gone.png, so the large picture of this entry arrives and the small one
    // fails.
    first["smallCpLink"] = feed.server.Url("/gone.png");
    feed.Start(Feed({first, feed.Element("Bus Ride", "com.recess.busride")}));
    ASSERT_TRUE(feed.Settle());
    CPHandler& handler = feed.Handler();
    // The entry with the failed picture stays in the list with a null smallCP, so code that walks
    // the list has to check both pointers.
    ASSERT_EQ(handler.cpDownloadedData.size(), 2u);
    EXPECT_TRUE(handler.cpDownloadedData[0].largeCP);
    EXPECT_FALSE(handler.cpDownloadedData[0].smallCP);
    EXPECT_TRUE(feed.engine.LoggedContaining("404"));
    EXPECT_TRUE(feed.engine.Logged("TempSprite is Null"));
    // The list is not empty here, yet nothing is offered: one entry lacking a picture holds back
    // the whole choice.
    EXPECT_FALSE(handler.GetCrossPromotion().has_value());
    EXPECT_TRUE(feed.engine.Logged("Data is not downloaded Yet"));
}

TEST(CPHandler, WithoutAConnectionItReportsOnceAndFetchesNothing) {
    CrossPromoFeed feed;
    feed.Start(Feed({feed.Element("Math Maze", "com.recess.mathmaze")}), false);
    ASSERT_TRUE(feed.Settle());
    EXPECT_EQ(feed.Handler().GetState(), CPHandler::State::Offline);
    EXPECT_TRUE(feed.engine.Logged("Internet Not Available"));
    EXPECT_EQ(feed.server.HitCount("/cp.json"), 0);
    // The event is looked for while frames keep running, because the handler being settled does
    // not mean the analytics line is already in the file. The empty defaults let events without a
    // message or severity pass by without an exception.
    bool reported = feed.RunUntil([&] {
        for (const std::string& line : feed.engine.ReadLines("analytics/game.jsonl")) {
            json event = json::parse(line);
            if (event.value("message", "") == "Internet Not Available" && event.value("severity", "") == "Debug")
                return true;
        }
        return false;
    });
    EXPECT_TRUE(reported);
}

TEST(CPHandler, ABadFeedEndsWithoutEntriesAndOneLine) {
    // The three texts fail at different depths: not JSON at all, JSON whose element has a number
    // for a name and lacks the other fields, and JSON without the "cp" list. Each gets a new game,
    // so the log lines counted below belong to one text only.
    for (const char* text : {"<html>oops</html>", R"({"cp": [{"gameName": 3}]})", R"({"other": []})"}) {
        CrossPromoFeed feed;
        feed.Start(text);
        ASSERT_TRUE(feed.Settle()) << text;
        EXPECT_EQ(feed.Handler().GetState(), CPHandler::State::Failed) << text;
        EXPECT_TRUE(feed.Handler().cpDownloadedData.empty()) << text;
        int lines = 0;
        for (const LogEntry& entry : feed.engine.LogEntries()) lines += entry.text.starts_with("Cross-promotion feed");
        EXPECT_EQ(lines, 1) << text;
    }
}

TEST(CPHandler, AFailedFeedDownloadIsAnErrorAndKeepsTheEarlierFeedFile) {
    CrossPromoFeed feed;
    // The temporary stream closes at the end of this statement, so the earlier feed is on disk
    // before the game starts.
    std::ofstream(feed.engine.DataFolder() / "cp.json") << R"({"cp": []})";
    // The setup is written out here instead of calling Prepare because /cp.json has to answer with
    // a 500, while the connection check must still succeed for the feed to be requested at all.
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
    // The comparison is of the whole text: a failed download must neither empty the earlier file
    // nor put the body of the error reply in it.
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), R"({"cp": []})");
}

TEST(CPHandler, ACallMidDownloadSeesOnlyTheCompleteEntries) {
    CrossPromoFeed feed;
    // Shared between the test and the route's handler, which keeps reading it while it holds back
    // the reply; that is why it is atomic.
    std::atomic<bool> release{false};
    json second = feed.Element("Art Club", "com.recess.artclub", 1);
    std::string png = ImageFixtures::Png(8, 4);
    feed.server.Route("/held.png", [&release, png](LoopbackServer::Reply& reply) {
        // The wait ends when the test sets release, or when Sleep returns false.
        while (!release && reply.Sleep(0.01)) {}
        reply.Status(200, png);
    });
    second["largeCpLink"] = feed.server.Url("/held.png");
    feed.Start(Feed({feed.Element("Math Maze", "com.recess.mathmaze"), second, feed.Element("Bus Ride", "com.recess.busride")}));
    // Once the held picture has been requested, the first entry is finished and the second is
    // stuck halfway. The extra frames give the handler a chance to add the unfinished entry too
    // early.
    ASSERT_TRUE(feed.RunUntil([&] { return feed.server.HitCount("/held.png") == 1; }));
    feed.engine.Frames(5);
    CPHandler& handler = feed.Handler();
    EXPECT_EQ(handler.GetState(), CPHandler::State::Downloading);
    ASSERT_EQ(handler.cpDownloadedData.size(), 1u);
    // Art Club has priority 1, so if it were already in the list it would win about nine draws in
    // ten. Fifty draws in a row for Math Maze therefore rule it out, where a single draw could
    // pass by luck.
    for (int i = 0; i < 50; ++i) {
        auto chosen = handler.GetCrossPromotion();
        ASSERT_TRUE(chosen.has_value());
        EXPECT_EQ(chosen->bundleID, "com.recess.mathmaze");
    }
    release = true;
    ASSERT_TRUE(feed.Settle());
    EXPECT_EQ(handler.cpDownloadedData.size(), 3u);
}

// The priority rule on entries put in place directly: no download is involved.
std::map<std::string, int> Draw(CPHandler& handler, const std::vector<int>& priorities, Sprite& sprite, int draws) {
    // Clearing first lets one handler serve several draws. The priorities must not be empty,
    // because the result of GetCrossPromotion is dereferenced below without a check.
    handler.cpDownloadedData.clear();
    for (size_t i = 0; i < priorities.size(); ++i) {
        CPDownloadData entry;
        // The letter follows the position: index 0 is com.recess.gamea, index 1 is
        // com.recess.gameb. The counts are looked up by these names.
        entry.bundleID = "com.recess.game" + std::string(1, static_cast<char>('a' + i));
        entry.priority = priorities[i];
        // Both pointers have to be set, since an entry without a picture stops the choice. One
        // sprite can stand for all of them because only the IDs are counted, but it must outlive
        // the draws.
        entry.largeCP = &sprite;
        entry.smallCP = &sprite;
        handler.cpDownloadedData.push_back(entry);
    }
    std::map<std::string, int> counts;
    for (int i = 0; i < draws; ++i) ++counts[handler.GetCrossPromotion()->bundleID];
    return counts;
}

TEST(CPHandler, ThePriorityEntryIsChosenEightyPercentPlusItsShareOfTheRest) {
    TestEngine engine(TestEngine::Options{.bundledContent = true});
    // The connection check goes to a closed port, so the handler ends up offline and no download
    // changes the list while the draws run.
    engine->Content().OverrideSetting("links", "connectionCheck", "http://127.0.0.1:" +
                                      std::to_string(LoopbackServer::ClosedPort()) + "/");
    ASSERT_TRUE(engine.Start());
    engine.Frames(2);
    Sprite sprite;
    // With 20000 draws the standard deviation of a share is at most about 0.0033, so the tolerance
    // of 0.02 leaves some six of them and a random failure is very unlikely.
    const int draws = 20000;
    // The priority entry wins 80% outright and shares the other 20% evenly with the rest: 0.8 +
    // 0.2 / 2 = 0.9.
    auto two = Draw(*CPHandler::Instance, {0, 1}, sprite, draws);
    EXPECT_NEAR(two["com.recess.gameb"] / double(draws), 0.9, 0.02);
    // Only the value 1 marks a priority entry. A 2 counts as an ordinary entry, so the three share
    // the draws equally.
    auto three = Draw(*CPHandler::Instance, {0, 2, 0}, sprite, draws);
    for (const char* id : {"com.recess.gamea", "com.recess.gameb", "com.recess.gamec"})
        EXPECT_NEAR(three[id] / double(draws), 1.0 / 3, 0.02) << id;
    // With two entries at priority 1 the first in the list takes the 80%: 0.8 + 0.2 / 4 = 0.85.
    // The second gets only its even share of 0.05.
    auto first = Draw(*CPHandler::Instance, {1, 1, 0, 0}, sprite, draws);
    EXPECT_NEAR(first["com.recess.gamea"] / double(draws), 0.85, 0.02) << "the first priority entry is preferred";
}

// A feed of `games` games whose two pictures are the same `side` x `side` PNG.
std::string LargeFeed(CrossPromoFeed& feed, int games, int side) {
    std::string png = ImageFixtures::Png(side, side);
    std::vector<json> elements;
    for (int i = 0; i < games; ++i) {
        // Each game has addresses of its own, though the bytes are the same, so that HitCount can
        // tell which games were downloaded.
        std::string base = "/big/" + std::to_string(i);
        feed.server.Serve(base + "/large.png", png, "image/png");
        feed.server.Serve(base + "/small.png", png, "image/png");
        // There is no "priority" key here, which the feed allows.
        elements.push_back({{"gameName", "Game " + std::to_string(i)}, {"bundleID", "com.recess.game" + std::to_string(i)},
                            {"largeCpLink", feed.server.Url(base + "/large.png")},
                            {"smallCpLink", feed.server.Url(base + "/small.png")}});
    }
    return Feed(elements);
}

int LinesStartingWith(const TestEngine& engine, const std::string& start) {
    int lines = 0;
    // starts_with gives a bool, which adds 1 or 0. Entries of every level are counted.
    for (const LogEntry& entry : engine.LogEntries()) lines += entry.text.starts_with(start);
    return lines;
}

TEST(CPHandler, LargePicturesAreDecodedToTheirShownSizeAndStayUnderTheCap) {
    CrossPromoFeed feed;
    // At full size one such picture would take 2048 * 2048 * 4 bytes, or 16 MiB, so two of them
    // would already fill the 32 MiB cap. All 16 games fit only because the pictures are reduced:
    // at no more than 1.25 MiB per entry they need at most 20 MiB.
    feed.Start(LargeFeed(feed, 16, 2048));
    ASSERT_TRUE(feed.Settle());
    CPHandler& handler = feed.Handler();
    ASSERT_EQ(handler.cpDownloadedData.size(), 16u);
    size_t bytes = 0;
    for (const CPDownloadData& entry : handler.cpDownloadedData) {
        ASSERT_TRUE(entry.largeCP && entry.smallCP) << entry.bundleID;
        EXPECT_EQ(entry.largeCP->texture->width, CPHandler::LargePictureSide);
        EXPECT_EQ(entry.smallCP->texture->height, CPHandler::SmallPictureSide);
        bytes += entry.largeCP->texture->rgba.size() + entry.smallCP->texture->rgba.size();
    }
    // The handler's own total must equal the bytes held in the decoded textures, because the cap
    // is judged by that total.
    EXPECT_EQ(handler.PictureBytes(), bytes);
    EXPECT_EQ(handler.PictureBytesCap(), 32u * 1024 * 1024) << "the bundled setting";
    EXPECT_LE(bytes, handler.PictureBytesCap());
    EXPECT_EQ(LinesStartingWith(feed.engine, "Cross-promotion pictures would pass"), 0);
}

TEST(CPHandler, PastThePictureCapTheRemainingEntriesAreNotDownloaded) {
    CrossPromoFeed feed;
    feed.Prepare(LargeFeed(feed, 6, 1024));
    // The override has to come after Prepare and before the engine starts, so that the handler
    // runs with it.
    feed.engine->Content().OverrideSetting("crosspromo", "crossPromotionPictureBytes", std::to_string(3 * 1024 * 1024));
    ASSERT_TRUE(feed.engine.Start());
    ASSERT_TRUE(feed.Settle());
    CPHandler& handler = feed.Handler();
    // Each entry may take 1.25 MiB: two fit in 3 MiB, a third might not.
    EXPECT_EQ(handler.cpDownloadedData.size(), 2u);
    EXPECT_LE(handler.PictureBytes(), 3u * 1024 * 1024);
    // The limit is applied before a request is made, so the third game's first picture is never
    // asked for. The sixth is not asked for either: reaching the cap ends the downloads and does
    // not just skip one entry.
    EXPECT_EQ(feed.server.HitCount("/big/2/large.png"), 0);
    EXPECT_EQ(feed.server.HitCount("/big/5/small.png"), 0);
    EXPECT_EQ(LinesStartingWith(feed.engine, "Cross-promotion pictures would pass 3145728 bytes"), 1);
    EXPECT_TRUE(handler.GetCrossPromotion().has_value()) << "the entries within the cap are promoted";
}

TEST(CPHandler, NamesFromTheFeedAreCutAndCleanedBeforeTheyAreShown) {
    CrossPromoFeed feed;
    json spilling = feed.Element(std::string(300, 'W'), "com.recess.wide");
    // The newline turns into a space, while the bell and escape characters vanish. What followed
    // the escape is ordinary text and stays, which is why "[2J" appears in the expected name.
    json broken = feed.Element("Rocket\nRacers\x07\x1B[2J", "com.recess.rocket");
    feed.Start(Feed({spilling, broken}));
    ASSERT_TRUE(feed.Settle());
    ASSERT_EQ(feed.Handler().cpDownloadedData.size(), 2u);
    EXPECT_EQ(feed.Handler().cpDownloadedData[0].gameName, std::string(40, 'W'));
    EXPECT_EQ(feed.Handler().cpDownloadedData[1].gameName, "Rocket Racers[2J");
}

TEST(CPHandler, FailureLinesNameTheRequestTheyCameFrom) {
    {
        CrossPromoFeed feed;
        json rocket = feed.Element("Rocket Racers", "com.recess.rocket");
        const std::string gone = feed.server.Url("/gone.png");
        rocket["smallCpLink"] = gone;
        feed.Start(Feed({rocket}));
        ASSERT_TRUE(feed.Settle());
        // Picture 1 is the large one and picture 2 the small one. The line carries the game's name
        // and the address as well as the reply code.
        EXPECT_TRUE(feed.engine.Logged("picture 2 of 'Rocket Racers' (" + gone + "): 404"));
    }
    CrossPromoFeed slow;
    // The reply sleeps for 30 seconds, far beyond the half second allowed below, so the request
    // can only end by its timeout.
    slow.server.Route("/slow.json", [](LoopbackServer::Reply& reply) { reply.Sleep(30); });
    slow.Prepare("{}");
    slow.engine->Content().OverrideSetting("links", "crossPromotionFeed", slow.server.Url("/slow.json"));
    // This replaces the 5 seconds that Prepare sets, so it has to come after that call.
    slow.engine->Content().OverrideSetting("web", "webRequestTimeoutSeconds", "0.5");
    ASSERT_TRUE(slow.engine.Start());
    ASSERT_TRUE(slow.Settle());
    // The expected text stops before the elapsed time, which differs from run to run.
    const std::string line = "feed " + slow.server.Url("/slow.json") + ": Operation timed out after ";
    bool named = false;
    for (const LogEntry& entry : slow.engine.LogEntries())
        named = named || (entry.level == LogLevel::Error && entry.text.starts_with(line));
    EXPECT_TRUE(named) << "error: " << line << "...";
}

TEST(CPHandler, ALargeAnswerToTheConnectionCheckStillMeansOnline) {
    CrossPromoFeed feed;
    feed.Prepare(Feed({feed.Element("Math Maze", "com.recess.mathmaze")}));
    feed.server.Route("/portal", [](LoopbackServer::Reply& reply) {
        // The promised length is exactly what the loop sends: 128 chunks of 65536 bytes are
        // 8388608. The loop also stops as soon as a Send fails, for instance when the client hangs
        // up early.
        if (!reply.Send("HTTP/1.1 200 OK\r\nContent-Length: 8388608\r\n\r\n")) return;
        std::string chunk(65536, 'p');
        for (int i = 0; i < 128 && reply.Send(chunk); ++i) {}
    });
    feed.engine->Content().OverrideSetting("links", "connectionCheck", feed.server.Url("/portal"));
    ASSERT_TRUE(feed.engine.Start());
    ASSERT_TRUE(feed.Settle());
    EXPECT_TRUE(feed.engine.Logged("Internet Available"));
    EXPECT_EQ(feed.Handler().GetState(), CPHandler::State::Done);
}

// Runs one game start on `data` and lets the feed settle.
void StartOn(const std::filesystem::path& data, const std::function<std::string(CrossPromoFeed&)>& feedText,
             bool online, const std::function<void(CrossPromoFeed&)>& check) {
    // The game lives only inside this function, so it is gone before the next one starts on the
    // same folder. The feed text comes from a callback because its elements must be registered on
    // this game's own server. A failed ASSERT leaves this function only, not the calling test.
    CrossPromoFeed feed(data);
    feed.Start(feedText(feed), online);
    ASSERT_TRUE(feed.Settle());
    check(feed);
}

TEST(CPHandler, AnOfflineStartShowsTheLastGoodFeedsGamesFromTheCache) {
    const std::filesystem::path data = TestEngine::MakeTempFolder("recess-cp-cache");
    auto good = [](CrossPromoFeed& feed) {
        return Feed({feed.Element("Math Maze", "com.recess.mathmaze"), feed.Element("Bus Ride", "com.recess.busride", 1)});
    };
    StartOn(data, good, true, [](CrossPromoFeed& feed) { EXPECT_EQ(feed.Handler().cpDownloadedData.size(), 2u); });
    std::ifstream kept(data / "cp.json");
    const std::string goodFeed(std::istreambuf_iterator<char>(kept), {});

    // A good download of a bad feed: the last good feed stays, and its games are shown.
    StartOn(data, [](CrossPromoFeed&) { return std::string("<html>maintenance</html>"); }, true, [&](CrossPromoFeed& feed) {
        // The state tells how this run's download went, not whether there is anything to show: it
        // is Failed while two cached games are available.
        EXPECT_EQ(feed.Handler().GetState(), CPHandler::State::Failed);
        EXPECT_EQ(feed.Handler().cpDownloadedData.size(), 2u);
        std::ifstream in(data / "cp.json");
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), goodFeed);
    });

    StartOn(data, good, false, [](CrossPromoFeed& feed) {
        CPHandler& handler = feed.Handler();
        EXPECT_EQ(handler.GetState(), CPHandler::State::Offline);
        EXPECT_EQ(feed.server.HitCount("/cp.json"), 0);
        ASSERT_EQ(handler.cpDownloadedData.size(), 2u);
        EXPECT_EQ(handler.cpDownloadedData[1].gameName, "Bus Ride");
        for (const CPDownloadData& entry : handler.cpDownloadedData) {
            ASSERT_TRUE(entry.largeCP && entry.smallCP) << entry.bundleID;
            EXPECT_EQ(entry.largeCP->texture->width, 8);
        }
        EXPECT_TRUE(handler.GetCrossPromotion().has_value());
    });

    // A cached picture gone or spoilt leaves out its game only.
    std::filesystem::path pictures = data / "cp-pictures";
    std::vector<std::filesystem::path> files;
    for (const auto& item : std::filesystem::directory_iterator(pictures)) files.push_back(item.path());
    // Two games with two pictures each make four files, and the later starts have added none.
    EXPECT_EQ(files.size(), 4u);
    // A directory is listed in no particular order, so sorting makes the choice of the file to
    // spoil repeatable.
    std::sort(files.begin(), files.end());
    std::ofstream(files[0], std::ios::trunc) << "not a picture";
    StartOn(data, good, false, [](CrossPromoFeed& feed) {
        EXPECT_EQ(feed.Handler().cpDownloadedData.size(), 1u);
        // Unlike a picture that fails to download, a spoilt cached one removes its entry from the
        // list, so the other game can still be promoted.
        EXPECT_TRUE(feed.Handler().GetCrossPromotion().has_value());
    });
    std::error_code ec;
    std::filesystem::remove_all(data, ec);
}

TEST(CPHandler, WithNothingCachedAnOfflineStartHasNoEntries) {
    CrossPromoFeed feed;
    // The folder holds a readable feed but no stored pictures, so its entry is left out instead of
    // being listed without them.
    std::ofstream(feed.engine.DataFolder() / "cp.json") << R"({"cp": [{"gameName": "Math Maze", "bundleID": "com.recess.mathmaze",
        "largeCpLink": "http://127.0.0.1:1/l.png", "smallCpLink": "http://127.0.0.1:1/s.png"}]})";
    feed.Start(Feed({}), false);
    ASSERT_TRUE(feed.Settle());
    EXPECT_EQ(feed.Handler().GetState(), CPHandler::State::Offline);
    EXPECT_TRUE(feed.Handler().cpDownloadedData.empty());
    EXPECT_FALSE(feed.Handler().GetCrossPromotion().has_value());
}

struct SettingCase {
    // Values are kept as text, since that is how settings are overridden. When accepted is false,
    // one error and the default value are expected.
    const char* file;
    const char* key;
    const char* value;
    bool accepted;
};

TEST(CPHandler, NumericSettingsOutOfTheirRangeAreOneErrorNamingThemAndTheDefaultIsUsed) {
    // The cases lie on and beyond the limits: 600 seconds is accepted and 601 refused, 0.1
    // accepted and 0.0005 refused. For the picture bytes, 0 and 1 TiB are refused and 1 MiB is
    // accepted.
    const SettingCase cases[] = {
        {"web", "webRequestTimeoutSeconds", "0.0005", false}, {"web", "webRequestTimeoutSeconds", "1e300", false},
        {"web", "webConnectTimeoutSeconds", "601", false},    {"web", "webConnectTimeoutSeconds", "-3", false},
        {"web", "webRequestTimeoutSeconds", "0.1", true},     {"web", "webConnectTimeoutSeconds", "600", true},
        {"crosspromo", "crossPromotionPictureBytes", "0", false},
        {"crosspromo", "crossPromotionPictureBytes", "1099511627776", false},
        {"crosspromo", "crossPromotionPictureBytes", "1048576", true},
    };
    for (const SettingCase& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " = " + c.value);
        CrossPromoFeed feed;
        feed.Prepare(Feed({}), false);
        // Prepare sets webRequestTimeoutSeconds to 5 itself, so the value under test must be
        // written after it.
        feed.engine->Content().OverrideSetting(c.file, c.key, c.value);
        ASSERT_TRUE(feed.engine.Start());
        ASSERT_TRUE(feed.Settle());
        const std::string named = std::string("settings: \"") + c.key + "\" is ";
        int errors = 0;
        for (const LogEntry& entry : feed.engine.LogEntries())
            errors += entry.level == LogLevel::Error && entry.text.starts_with(named);
        EXPECT_EQ(errors, c.accepted ? 0 : 1);
        // The content check counts it too.
        EXPECT_EQ(CrossPromoContentCheck::Run(*feed.engine), c.accepted ? 0 : 1);
        if (std::string(c.file) == "web") {
            const WebLimits& limits = WebClient::Of(*feed.engine).Defaults();
            double used = std::string(c.key) == "webRequestTimeoutSeconds" ? limits.requestTimeoutSeconds
                                                                          : limits.connectTimeoutSeconds;
            // An accepted value must arrive unchanged; a refused one falls back to 30 seconds for
            // the request and 10 for the connection. A connect timeout of "601" is therefore
            // expected to read 10.
            EXPECT_EQ(used, c.accepted ? std::stod(c.value) : std::string(c.key) == "webRequestTimeoutSeconds" ? 30 : 10);
        } else {
            EXPECT_EQ(feed.Handler().PictureBytesCap(), c.accepted ? std::stoull(c.value) : 32u * 1024 * 1024);
        }
    }
}

}  // namespace

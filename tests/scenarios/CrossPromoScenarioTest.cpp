/*
 * Runs the game headless from a script and checks the cross promotion as the player meets it: a
 * tile in the menu and an interstitial panel with an install button. Each script prints a state
 * dump at chosen moments, and the tests read those dumps by position together with the recorded
 * analytics lines. One run gets its feed and pictures from a loopback server, one is pointed at a
 * closed port, and the last passes bad settings and expects the run to end before its script
 * prints a dump.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include <nlohmann/json.hpp>

#include "support/HeadlessRun.h"
#include "support/ImageFixtures.h"
#include "support/LoopbackServer.h"

namespace {

using json = nlohmann::json;

// The offline test accepts any bundle id from this set, because the test does not fix which of the
// three a run shows.
const std::set<std::string> Fallbacks = {"com.recess.mathmaze", "com.recess.artclub", "com.recess.busride"};


// The value is searched for with its quotes, so it has to be a whole JSON string: "Online_CP" does
// not match inside "Interstitial_CP:org.quizquest.game". Call it only after the run, as it reads
// the finished analytics file.
bool Reported(const HeadlessRun& run, const std::string& value) {
    for (const std::string& line : run.DataLines("analytics/game.jsonl"))
        if (line.find("\"" + value + "\"") != std::string::npos) return true;
    return false;
}

TEST(CrossPromoScenario, DownloadedEntriesReachTheTileAndTheInterstitialWhoseButtonOpensTheStore) {
    LoopbackServer server;
    server.Serve("/online", "ok", "text/plain");
    server.Serve("/large.png", ImageFixtures::Png(64, 32), "image/png");
    server.Serve("/small.png", ImageFixtures::Jpeg(16, 16), "image/jpeg");
    // Each address is taken from the running server, so the feed must be built after the server
    // exists. The small picture is JPEG data behind a .png path.
    json entry = {{"gameName", "Quiz Quest"}, {"bundleID", "org.quizquest.game"},
                  {"largeCpLink", server.Url("/large.png")}, {"smallCpLink", server.Url("/small.png")}};
    // The inner braces make a list, so the feed is an object whose "cp" holds an array of one
    // entry.
    server.Serve("/cp.json", json{{"cp", {entry}}}.dump());
    HeadlessRun run = HeadlessRun::Script(
        "crosspromo wait 20\nwait 7\nad close\nframes 2\ndump\n"
        // the menu came up before the pictures: showing it again picks the downloaded entry
        "click Chapter 1\nframes 2\nclick BackButton\nframes 2\ndump\n"
        "click PromoButton\nframes 2\ndump\n"
        "click CPInstallButton\nframes 2\ndump\n"
        "click CPTile\nframes 2\ndump\n",
        "--setting links.connectionCheck=" + server.Url("/online") +
            " --setting links.crossPromotionFeed=" + server.Url("/cp.json"));
    EXPECT_EQ(run.status, 0) << run.errors;
    // Stops the test here when a dump is missing, since the checks below index up to dumps[4].
    ASSERT_EQ(run.dumps.size(), 5u) << run.errors;
    json promo = run.dumps[0]["crossPromo"];
    EXPECT_EQ(promo["state"], "done");
    EXPECT_EQ(promo["entries"], json::parse(R"([{"gameName": "Quiz Quest", "bundleID": "org.quizquest.game",
                                                 "large": true, "small": true, "priority": 0}])"));
    // This is the second dump, taken after going into Chapter 1 and back, when the menu is shown
    // again with the pictures loaded.
    EXPECT_EQ(run.dumps[1]["crossPromo"]["tiles"], json::array({"org.quizquest.game"}));

    EXPECT_EQ(run.dumps[2]["crossPromo"]["interstitial"], json::parse(R"({"bundleID": "org.quizquest.game", "online": true})"));
    // While the panel is open the game time stands still and the banner is hidden. The next dump
    // checks that the install button closes the panel and sets the time scale back to 1.
    EXPECT_EQ(run.dumps[2]["timeScale"], 0);
    EXPECT_EQ(run.dumps[2]["ads"]["banner"], false);

    EXPECT_TRUE(run.dumps[3]["crossPromo"]["interstitial"].is_null());
    EXPECT_EQ(run.dumps[3]["timeScale"], 1);
    EXPECT_EQ(run.dumps[3]["opened"], json::array({"market://details?id=org.quizquest.game"}));
    EXPECT_TRUE(Reported(run, "Online_CP"));
    EXPECT_TRUE(Reported(run, "Interstitial_CP:org.quizquest.game"));

    // The opened list builds up over the run: one store address after the install button, two
    // after the tile.
    EXPECT_EQ(run.dumps[4]["opened"].back(), "market://details?id=org.quizquest.game");
    EXPECT_EQ(run.dumps[4]["opened"].size(), 2u);
    EXPECT_TRUE(Reported(run, "Single_CP:org.quizquest.game"));
    EXPECT_EQ(run.dumps[4]["crossPromo"]["tiles"].size(), 1u) << "the tile stays after a tap";
}

TEST(CrossPromoScenario, WithNoServerThePanelsShowFallbacksAndTheGameRunsOn) {
    // Nothing listens on this port, so both the connection check and the feed request fail without
    // needing an outside network.
    std::string nowhere = "http://127.0.0.1:" + std::to_string(LoopbackServer::ClosedPort());
    HeadlessRun run = HeadlessRun::Script(
        "crosspromo wait 20\nwait 7\nad close\nframes 2\ndump\n"
        "click PromoButton\nframes 2\ndump\n"
        "click CPInfoButton\nwait 1\ndump\n"
        "click CPCloseButton\nwait 1\ndump\n",
        "--setting links.connectionCheck=" + nowhere + "/online --setting links.crossPromotionFeed=" + nowhere + "/cp.json");
    EXPECT_EQ(run.status, 0) << run.errors;
    ASSERT_EQ(run.dumps.size(), 4u) << run.errors;
    EXPECT_EQ(run.dumps[0]["crossPromo"]["state"], "offline");
    EXPECT_EQ(run.dumps[0]["scene"], "MainMenu");
    ASSERT_EQ(run.dumps[0]["crossPromo"]["tiles"].size(), 1u);
    EXPECT_TRUE(Fallbacks.count(run.dumps[0]["crossPromo"]["tiles"][0]));

    json shown = run.dumps[1]["crossPromo"]["interstitial"];
    ASSERT_TRUE(shown.is_object());
    EXPECT_EQ(shown["online"], false);
    EXPECT_TRUE(Fallbacks.count(shown["bundleID"]));
    EXPECT_EQ(run.dumps[1]["timeScale"], 0);
    EXPECT_TRUE(Reported(run, "Offline_CP"));
    EXPECT_TRUE(Reported(run, "Internet Not Available"));

    // The script waits a second between these two dumps, so equal times show that the game clock
    // did not move. After the close button the same wait has to move it.
    EXPECT_EQ(run.dumps[2]["t"], run.dumps[1]["t"]) << "the game is paused behind the panel";
    EXPECT_TRUE(run.dumps[3]["crossPromo"]["interstitial"].is_null());
    EXPECT_EQ(run.dumps[3]["timeScale"], 1);
    EXPECT_GT(run.dumps[3]["t"].get<double>(), run.dumps[2]["t"].get<double>());
    EXPECT_EQ(run.dumps[3]["ads"]["banner"], true);
    EXPECT_TRUE(run.dumps[3]["opened"].empty());
}

TEST(CrossPromoScenario, AnUnknownSettingIsOneClearError) {
    // Three ways to be wrong: an unknown key under a known prefix, an unknown prefix, and a known
    // key whose value is a word where a number of seconds belongs.
    for (const char* option : {"--setting links.nope=1", "--setting nofile.key=1", "--setting web.webRequestTimeoutSeconds=soon"}) {
        HeadlessRun run = HeadlessRun::Script("dump\n", option);
        EXPECT_NE(run.status, 0) << option;
        // An empty dump list shows that the run ended before the script's only command took
        // effect.
        EXPECT_TRUE(run.dumps.empty()) << option;
        EXPECT_NE(run.errors.find("--setting"), std::string::npos) << option << ": " << run.errors;
    }
}

}  // namespace

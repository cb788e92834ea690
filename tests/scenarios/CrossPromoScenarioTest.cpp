/*
 * Plays the headless game from the main menu with its cross promotion pointed at a local server,
 * at a port where nobody listens, or at broken settings. A script clicks through the menu tile and
 * the interstitial panel and sets a mark before each dump, and the test looks the dumps up by mark
 * afterwards. Links the game opened come from the dumps, while reported events come from the
 * analytics file of the run. Served paths have to be in place before the script starts, because
 * the game fetches its feed and pictures during the run.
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

// Without a feed the tile and the panel may each show any of these, so the offline test asks for
// membership and not for a certain one.
const std::set<std::string> Fallbacks = {"com.recess.mathmaze", "com.recess.artclub", "com.recess.busride"};


// The value is searched with its quotes, so it must be a complete JSON string: "Online_CP" isn't
// found inside a longer value. Which field holds it does not matter.
bool Reported(const HeadlessRun& run, const std::string& value) {
    for (const std::string& line : run.DataLines("analytics/game.jsonl"))
        if (line.find("\"" + value + "\"") != std::string::npos) return true;
    return false;
}

TEST(CrossPromoScenario, DownloadedEntriesReachTheTileAndTheInterstitialWhoseButtonOpensTheStore) {
    // Has to live until the run is over, as the game connects to it while the script plays.
    LoopbackServer server;
    server.Serve("/online", "ok", "text/plain");
    server.Serve("/large.png", ImageFixtures::Png(64, 32), "image/png");
    // A JPEG under a name that ends in .png: the picture has to load all the same, which the
    // "small": true further down confirms.
    server.Serve("/small.png", ImageFixtures::Jpeg(16, 16), "image/jpeg");
    json entry = {{"gameName", "Quiz Quest"}, {"bundleID", "org.quizquest.game"},
                  {"largeCpLink", server.Url("/large.png")}, {"smallCpLink", server.Url("/small.png")}};
    // The inner braces make "cp" a list with one entry, the shape the feed needs.
    server.Serve("/cp.json", json{{"cp", {entry}}}.dump());
    HeadlessRun run = HeadlessRun::Script(
        "crosspromo wait 20\nwait 7\nad close\nframes 2\nmark downloaded\ndump\n"
        // the menu came up before the pictures: showing it again picks the downloaded entry
        "click Chapter 1\nframes 2\nclick BackButton\nframes 2\nmark menu again\ndump\n"
        "click PromoButton\nframes 2\nmark panel\ndump\n"
        "click CPInstallButton\nframes 2\nmark installed\ndump\n"
        "click CPTile\nframes 2\nmark tile tapped\ndump\n",
        "--setting links.connectionCheck=" + server.Url("/online") +
            " --setting links.crossPromotionFeed=" + server.Url("/cp.json"));
    EXPECT_EQ(run.status, 0) << run.errors;
    json promo = run.At("downloaded")["crossPromo"];
    EXPECT_EQ(promo["state"], "done");
    // Compared as a whole: one entry, both of its pictures loaded, and a priority of 0 although
    // the feed gives none.
    EXPECT_EQ(promo["entries"], json::parse(R"([{"gameName": "Quiz Quest", "bundleID": "org.quizquest.game",
                                                 "large": true, "small": true, "priority": 0}])"));
    EXPECT_EQ(run.At("menu again")["crossPromo"]["tiles"], json::array({"org.quizquest.game"}));

    EXPECT_EQ(run.At("panel")["crossPromo"]["interstitial"], json::parse(R"({"bundleID": "org.quizquest.game", "online": true})"));
    // The open panel stops game time and hides the banner; the install button has to set time
    // going again.
    EXPECT_EQ(run.At("panel")["timeScale"], 0);
    EXPECT_EQ(run.At("panel")["ads"]["banner"], false);

    EXPECT_TRUE(run.At("installed")["crossPromo"]["interstitial"].is_null());
    EXPECT_EQ(run.At("installed")["timeScale"], 1);
    // Exactly one link, so opening the panel or coming back to the menu opened nothing by itself.
    EXPECT_EQ(run.At("installed")["opened"], json::array({"market://details?id=org.quizquest.game"}));
    EXPECT_TRUE(Reported(run, "Online_CP"));
    EXPECT_TRUE(Reported(run, "Interstitial_CP:org.quizquest.game"));

    EXPECT_EQ(run.At("tile tapped")["opened"].back(), "market://details?id=org.quizquest.game");
    // The list grows over the run and both links are the same, so only the size proves that the
    // tap on the tile opened the store a second time.
    EXPECT_EQ(run.At("tile tapped")["opened"].size(), 2u);
    EXPECT_TRUE(Reported(run, "Single_CP:org.quizquest.game"));
    EXPECT_EQ(run.At("tile tapped")["crossPromo"]["tiles"].size(), 1u) << "the tile stays after a tap";
}

TEST(CrossPromoScenario, WithNoServerThePanelsShowFallbacksAndTheGameRunsOn) {
    // A local port with no listener makes the connection fail without depending on the network of
    // the machine.
    std::string nowhere = "http://127.0.0.1:" + std::to_string(LoopbackServer::ClosedPort());
    HeadlessRun run = HeadlessRun::Script(
        "crosspromo wait 20\nwait 7\nad close\nframes 2\nmark offline\ndump\n"
        "click PromoButton\nframes 2\nmark panel\ndump\n"
        "click CPInfoButton\nwait 1\nmark info\ndump\n"
        "click CPCloseButton\nwait 1\nmark closed\ndump\n",
        "--setting links.connectionCheck=" + nowhere + "/online --setting links.crossPromotionFeed=" + nowhere + "/cp.json");
    EXPECT_EQ(run.status, 0) << run.errors;
    EXPECT_EQ(run.At("offline")["crossPromo"]["state"], "offline");
    EXPECT_EQ(run.At("offline")["scene"], "MainMenu");
    // Must hold before the first tile is read on the next line.
    ASSERT_EQ(run.At("offline")["crossPromo"]["tiles"].size(), 1u);
    EXPECT_TRUE(Fallbacks.count(run.At("offline")["crossPromo"]["tiles"][0]));

    json shown = run.At("panel")["crossPromo"]["interstitial"];
    // With no panel open this is null, and the fields read below would mean nothing.
    ASSERT_TRUE(shown.is_object());
    EXPECT_EQ(shown["online"], false);
    EXPECT_TRUE(Fallbacks.count(shown["bundleID"]));
    EXPECT_EQ(run.At("panel")["timeScale"], 0);
    EXPECT_TRUE(Reported(run, "Offline_CP"));
    EXPECT_TRUE(Reported(run, "Internet Not Available"));

    // The script waits 1 between these two marks, so equal times show that the game clock stood
    // still.
    EXPECT_EQ(run.At("info")["t"], run.At("panel")["t"]) << "the game is paused behind the panel";
    EXPECT_TRUE(run.At("closed")["crossPromo"]["interstitial"].is_null());
    EXPECT_EQ(run.At("closed")["timeScale"], 1);
    // The same wait after closing does move the clock.
    EXPECT_GT(run.At("closed")["t"].get<double>(), run.At("info")["t"].get<double>());
    EXPECT_EQ(run.At("closed")["ads"]["banner"], true);
    // Neither the info button nor the close button may lead to the store.
    EXPECT_TRUE(run.At("closed")["opened"].empty());
}

TEST(CrossPromoScenario, AnUnknownSettingIsOneClearError) {
    // Three ways to get it wrong: an unknown key in a known file, an unknown file, and text where
    // a number belongs.
    for (const char* option : {"--setting links.nope=1", "--setting nofile.key=1", "--setting web.webRequestTimeoutSeconds=soon"}) {
        HeadlessRun run = HeadlessRun::Script("dump\n", option);
        EXPECT_NE(run.status, 0) << option;
        // The script asks for a dump, so having none shows that the game stopped before playing
        // it.
        EXPECT_TRUE(run.dumps.empty()) << option;
        EXPECT_NE(run.errors.find("--setting"), std::string::npos) << option << ": " << run.errors;
    }
}

}  // namespace

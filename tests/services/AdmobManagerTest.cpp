/*
 * Drives the ad manager against simulated networks and checks its log lines, its analytics events
 * and what the simulation shows. StartAds brings up the scene with the second network silent, so
 * the adverts come from the network under test, and each test then moves game time on in frames or
 * seconds to let loads and shows finish. Since the log keeps growing, tests note its size before
 * an action and look at the lines added after it. Interstitials, banners and rewarded adverts are
 * covered in turn.
 */
#include "services/AdmobManager.h"

#include <algorithm>
#include <gtest/gtest.h>

#include "platform/sim/AdSimulation.h"
#include "services/AdTestScene.h"
#include "services/Callbacks.h"

namespace {
using namespace adtest;

// One starting situation for the interstitial tiers: which units fail their first load, and what
// should be loaded, shown and logged as a result.
struct WaterfallCase {
    const char* name;
    nlohmann::json units;                 // load outcomes per tier
    std::vector<std::string> loads;       // load lines, in order
    std::string shownPlacement;
    std::vector<std::string> showLines;   // the show's lines, in order
};

class Waterfall : public testing::TestWithParam<WaterfallCase> {};

TEST_P(Waterfall, FallsThroughToTheFirstFilledTierShowsItAndRestartsAtCustomAfterTheClose) {
    const WaterfallCase& c = GetParam();
    TestEngine engine;
    ASSERT_TRUE(StartAds(engine, Network(true, c.units), Silent()));
    // The simulated start and each load take 0.1 s, so even four tiers in a row add up to about
    // 0.5 s of latency.
    engine.Seconds(1.5);
    std::vector<std::string> loadLines = {"Admob LoadInterstitial_Custom", "Admob LoadManualInterstitial",
                                          "Admob LoadInterstitial_Medium", "Admob LoadInterstitial_All"};
    // Other log lines are filtered out, but the comparison is exact: a tier loaded twice, or one
    // tried below the first filled one, fails it.
    EXPECT_EQ(Only(engine, loadLines), c.loads);
    ASSERT_TRUE(AdmobManager::Instance->IsInterstitialReady());

    // Marks the end of the log, so that lines from loading are not mistaken for lines of the show.
    size_t before = Lines(engine).size();
    AdmobManager::Instance->ShowInterstitial();
    engine.Frames(2);  // the network reports the advert open on a later frame
    auto shown = Lines(engine);
    std::vector<std::string> after(shown.begin() + before, shown.end());
    // Each line is looked up separately, so other lines may stand among them.
    for (const std::string& line : c.showLines) EXPECT_NE(std::find(after.begin(), after.end(), line), after.end()) << line;
    auto events = Sent(engine, "analytics/game.jsonl", "Interstitial_");
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0]["placement"], c.shownPlacement);
    EXPECT_EQ(events[0]["sdk"], "admob");

    // The advert stays up for one second, so after these few frames it is still showing and
    // CloseShowing has something to close.
    engine.Frames(2);
    ASSERT_TRUE(AdSimulation::Of(engine.Get()).ShowingAd().has_value());
    before = Lines(engine).size();
    AdSimulation::Of(engine.Get()).CloseShowing();
    // Just one load line may follow the close. The search starts over at Custom and does not stay
    // with the tier that was shown.
    engine.Frames(3);
    // Custom's own sequence is used up, so it now fills.
    EXPECT_EQ(Only(engine, loadLines, before), std::vector<std::string>{"Admob LoadInterstitial_Custom"});
    // Enough for the 0.1 s load. A count of one means that Custom failed the first time and filled
    // the second.
    engine.Seconds(0.5);
    EXPECT_EQ(Count(engine, "Admob _interstitialCustom AdLoaded event received:"), 1u);
}

// A unit given this fails its first load; once the sequence is used up, the network's default
// applies and it fills.
const nlohmann::json Fail = {{"sequence", {"failed:3"}}};

// The tiers go by different names in different places: High is loaded with the line
// "LoadManualInterstitial", and All is reported as "Interstitial_Simple". The last argument turns
// each case's name into part of the test name, so names must be unique and made of letters, digits
// or underscores.
INSTANTIATE_TEST_SUITE_P(
    Tiers, Waterfall,
    testing::Values(
        WaterfallCase{"High", {{"cust", Fail}},
                      {"Admob LoadInterstitial_Custom", "Admob LoadManualInterstitial"}, "Interstitial_High",
                      {"Admob Show Interstitial:True", "True Show_Interstitial_Admob_Interstitial_High",
                       "Admob Show High ECPM_Interstitial_2"}},
        WaterfallCase{"Medium", {{"cust", Fail}, {"high", Fail}},
                      {"Admob LoadInterstitial_Custom", "Admob LoadManualInterstitial", "Admob LoadInterstitial_Medium"},
                      "Interstitial_Medium",
                      {"Admob Show Interstitial:True", "True Show_Interstitial_Admob_Interstitial_Medium",
                       "Admob Show Med ECPM_Interstitial_1"}},
        // The lowest tier logs before it reports.
        WaterfallCase{"All", {{"cust", Fail}, {"high", Fail}, {"med", Fail}},
                      {"Admob LoadInterstitial_Custom", "Admob LoadManualInterstitial", "Admob LoadInterstitial_Medium",
                       "Admob LoadInterstitial_All"},
                      "Interstitial_Simple",
                      {"Admob Show Interstitial:True", "Admob Show Interstitial Simple",
                       "True Show_Interstitial_Admob_Interstitial_Simple"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(AdmobManager, AllTiersFailingStopsAtAllAndAShowWithNothingLoadedRestartsAtCustom) {
    TestEngine engine;
    ASSERT_TRUE(StartAds(engine, Network(false), Silent()));
    engine.Seconds(3);
    std::vector<std::string> loadLines = {"Admob LoadInterstitial_Custom", "Admob LoadManualInterstitial",
                                          "Admob LoadInterstitial_Medium", "Admob LoadInterstitial_All"};
    EXPECT_EQ(Only(engine, loadLines), loadLines);  // each once: a failed All is not retried by itself
    EXPECT_EQ(Count(engine, "Admob _interstitialAll Ad Failed event received:"), 1u);
    EXPECT_FALSE(AdmobManager::Instance->IsInterstitialReady());

    size_t before = Lines(engine).size();
    AdmobManager::Instance->ShowInterstitial();
    auto lines = Lines(engine);
    // Read before any frame has run, so ShowInterstitial itself starts the new search. Nothing
    // else may be logged by the call.
    EXPECT_EQ(std::vector<std::string>(lines.begin() + before, lines.end()),
              (std::vector<std::string>{"Admob Show Interstitial:False", "Admob LoadInterstitial_Custom"}));
    engine.Frames(3);
    EXPECT_FALSE(AdSimulation::Of(engine.Get()).ShowingAd().has_value());
    // A show that had nothing to show must not be counted as an impression by either analytics
    // sink.
    EXPECT_TRUE(Sent(engine, "analytics/game.jsonl", "Interstitial").empty());
    EXPECT_TRUE(Sent(engine, "analytics/app.jsonl", "Interstitial").empty());
}

TEST(AdmobManager, BeforeInitialisationShowsDoNothingAndLogNothing) {
    TestEngine engine;
    nlohmann::json slow = Network(true);
    // The network's start takes far longer than the test runs. StartAds still succeeds because it
    // waits for analytics, not for the ad network.
    slow["initDelay"] = 100.0;
    ASSERT_TRUE(StartAds(engine, slow, Silent()));
    size_t before = Lines(engine).size();
    AdmobManager::Instance->ShowInterstitial();
    AdmobManager::Instance->ShowRewardedAd();
    engine.Frames(5);
    // The whole log is counted, so a line from any source during these frames fails the test.
    EXPECT_EQ(Lines(engine).size(), before);
    EXPECT_FALSE(AdSimulation::Of(engine.Get()).ShowingAd().has_value());
}

TEST(AdmobManager, TheFirstStandardBannerRequestLoadsWithoutAShowAndTheSecondShows) {
    TestEngine engine;
    ASSERT_TRUE(StartAds(engine, Network(true), Silent()));
    AdSimulation& simulation = AdSimulation::Of(engine.Get());
    EXPECT_FALSE(AdmobManager::Instance->IsBannerReady());

    size_t before = Lines(engine).size();
    AdmobManager::Instance->ShowBanner("banner");
    auto lines = Lines(engine);
    // Asking for the standard banner first hides the rectangle one, then finds no view and
    // requests one. The exact comparison keeps this order.
    EXPECT_EQ(std::vector<std::string>(lines.begin() + before, lines.end()),
              (std::vector<std::string>{"Admob HideRectBanner", "Admob ShowBanner:False", "Admob RequestBanner",
                                        "Admob LoadBanner"}));
    EXPECT_TRUE(AdmobManager::Instance->IsBannerReady());  // the view exists before it has loaded
    engine.Seconds(0.3);
    EXPECT_TRUE(engine.Logged("Admob HandleAdLoadedBanner event received"));
    // The banner appears by itself once it has loaded; ShowBanner has not been called again.
    EXPECT_TRUE(simulation.IsBannerVisible(BannerSize::Banner));

    AdmobManager::Instance->HideBanner();
    EXPECT_FALSE(simulation.IsBannerVisible(BannerSize::Banner));
    // Hiding keeps the view, so this call shows the existing one. The request count of one below
    // confirms that nothing is loaded again.
    AdmobManager::Instance->ShowBanner("banner");
    EXPECT_TRUE(engine.Logged("Admob ShowBanner:True"));
    EXPECT_TRUE(simulation.IsBannerVisible(BannerSize::Banner));
    EXPECT_EQ(Count(engine, "Admob RequestBanner"), 1u);

    // One load gives one paid event; hiding the banner and showing it again adds none.
    auto paid = Sent(engine, "analytics/app.jsonl", "ad_impression");
    ASSERT_EQ(paid.size(), 1u);
    // Parameters in their order, the value in micro-units.
    EXPECT_EQ(engine.ReadLines("analytics/app.jsonl").back().substr(engine.ReadLines("analytics/app.jsonl").back().find("\"params\"")),
              R"("params":{"ad_platform":"admob","ad_source":"admob","ad_unit_name":"ban","ad_format":"banner","value":2500.0,"currency":"USD"}})");
}

TEST(AdmobManager, RectangleBannerAskedForTwiceBeforeLoadingKeepsOnlyTheLastView) {
    TestEngine engine;
    ASSERT_TRUE(StartAds(engine, Network(true), Silent()));
    AdmobManager::Instance->ShowBanner("rectBanner");
    AdmobManager::Instance->ShowBanner("rectBanner");
    // Unlike the standard banner, the rectangle is not ready until it has loaded, so the second
    // call finds nothing to show and requests again.
    EXPECT_EQ(Count(engine, "Admob RequestRectBanner"), 2u);
    EXPECT_EQ(Count(engine, "Admob ShowRectBanner:False"), 2u);
    engine.Seconds(0.3);
    // Two requests but one loaded event: the first view is dropped before its load arrives. Were
    // it kept, there would also be a second paid event.
    EXPECT_EQ(Count(engine, "Admob HandleAdLoadedRectBanner event received"), 1u);
    EXPECT_TRUE(AdSimulation::Of(engine.Get()).IsBannerVisible(BannerSize::MediumRectangle));
    AdmobManager::Instance->ShowBanner("rectBanner");
    EXPECT_TRUE(engine.Logged("Admob ShowRectBanner:True"));
    // With a loaded view in place, the third call shows it and the count stays at two.
    EXPECT_EQ(Count(engine, "Admob RequestRectBanner"), 2u);
    auto paid = Sent(engine, "analytics/app.jsonl", "ad_impression");
    ASSERT_EQ(paid.size(), 1u);
    EXPECT_EQ(paid[0]["params"]["ad_unit_name"], "rect");
    EXPECT_EQ(paid[0]["params"]["ad_format"], "rectBanner");
}

TEST(AdmobManager, RewardedWatchedToTheEndPaysOnceAndClosedEarlyPaysNothing) {
    TestEngine engine;
    ASSERT_TRUE(StartAds(engine, Network(true), Silent()));
    engine.Seconds(0.5);
    ASSERT_TRUE(AdmobManager::Instance->IsRewardedAdReady());
    int gifts = 0;
    int id = Callbacks::OnGift.Add([&] { ++gifts; });
    // Names what the advert pays for. The reward event is expected to carry it as its placement.
    Callbacks::AdType = "Gift";

    AdmobManager::Instance->ShowRewardedAd();
    EXPECT_TRUE(engine.Logged("Admob ShowRewardedAd:True"));
    EXPECT_FALSE(engine.Logged("True Show_RewardedVideo_Admob_Rewarded_Simple"));  // not before it shows
    // The network opens the advert on a later frame, and the show is reported then and not at the
    // call.
    engine.Frames(2);
    EXPECT_TRUE(engine.Logged("True Show_RewardedVideo_Admob_Rewarded_Simple"));
    // Longer than the one second the advert stays up, so it runs to its end and closes by itself.
    engine.Seconds(1.5);
    EXPECT_EQ(gifts, 1);
    auto lines = Only(engine, {"Admob HandleRewardedAdRewarded event received for 1 Reward",
                               "Admob HandleRewardedAdClosed event received"});
    // The reward has to arrive before the close.
    EXPECT_EQ(lines, (std::vector<std::string>{"Admob HandleRewardedAdRewarded event received for 1 Reward",
                                               "Admob HandleRewardedAdClosed event received"}));
    auto rewarded = Sent(engine, "analytics/game.jsonl", "RewardReceived");
    ASSERT_EQ(rewarded.size(), 1u);
    EXPECT_EQ(rewarded[0]["placement"], "Gift");
    auto paid = Sent(engine, "analytics/app.jsonl", "rewardedVideo");
    ASSERT_EQ(paid.size(), 1u);
    EXPECT_EQ(paid[0]["params"]["ad_unit_name"], "rew");

    // The test asks for no load, so the manager must have fetched the next advert itself after the
    // close.
    engine.Seconds(0.5);
    ASSERT_TRUE(AdmobManager::Instance->IsRewardedAdReady());
    AdmobManager::Instance->ShowRewardedAd();
    engine.Frames(2);
    // Closed two frames after the call, well before the second is over.
    ASSERT_TRUE(AdSimulation::Of(engine.Get()).CloseShowing());
    // Waits past the advert's full length, so a reward that came late would be noticed too.
    engine.Seconds(1.5);
    EXPECT_EQ(gifts, 1);
    EXPECT_EQ(Count(engine, "Admob HandleRewardedAdClosed event received"), 2u);
    // The handler refers to the local counter, and OnGift is shared beyond this test, so leaving
    // the handler in place would let a later gift write to a variable that no longer exists.
    Callbacks::OnGift.Remove(id);
}

}  // namespace

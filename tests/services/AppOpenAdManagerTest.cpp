/*
 * Checks when the app-open advert shows: about six seconds after the start if it has loaded, and
 * when the application returns from a pause. Two things hold a return back: the static
 * isInterstialAdPresent flag, which a shown interstitial leaves set for one return, and a toggle
 * that refuses a second return within a second. The second network is silent throughout, so the
 * adverts come from the main one. Results are read from the simulation, the log and the analytics
 * file.
 */
#include "services/AppOpenAdManager.h"

#include <gtest/gtest.h>

#include "platform/sim/AdSimulation.h"
#include "services/AdTestScene.h"
#include "services/AdsCaller.h"

namespace {
using namespace adtest;

struct FirstShowCase {
    const char* name;
    double loadLatency;
    bool shows;
};

class FirstShow : public testing::TestWithParam<FirstShowCase> {};

TEST_P(FirstShow, AtSixSecondsShowsTheLoadedAdvertOrLogsThatThereIsNone) {
    TestEngine engine;
    // A latency of 1 s is over well before the six-second attempt, while 7 s leaves it with no
    // advert.
    nlohmann::json units = {{"open", {{"loadLatency", GetParam().loadLatency}}}};
    ASSERT_TRUE(StartAds(engine, Network(true, units), Silent(), "", false));
    AdSimulation& simulation = AdSimulation::Of(engine.Get());
    // The two waits end at 5.9 s and 6.1 s, on either side of the attempt, so showing too early
    // fails as well.
    engine.Seconds(5.9);
    EXPECT_FALSE(simulation.ShowingAd().has_value());
    engine.Seconds(0.2);
    auto showing = simulation.ShowingAd();
    EXPECT_EQ(showing.has_value(), GetParam().shows);
    if (GetParam().shows) {
        EXPECT_EQ(showing->format, "appOpen");
        EXPECT_EQ(Only(engine, {"End Request  ", "appOpen toggle:True", "paused:True", "AppOpenAd presented."}),
                  (std::vector<std::string>{"End Request  ", "appOpen toggle:True", "paused:True", "AppOpenAd presented."}));
        auto shown = Sent(engine, "analytics/game.jsonl", "AppOpen");
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(shown[0]["type"], "Playable");
        EXPECT_EQ(shown[0]["sdk"], "Admob");
    } else {
        EXPECT_TRUE(engine.Logged("AppOpenAd  ad == null"));
        EXPECT_FALSE(engine.Logged("End Request  "));
    }
}

INSTANTIATE_TEST_SUITE_P(Loads, FirstShow,
                         testing::Values(FirstShowCase{"LoadedInTime", 1.0, true},
                                         FirstShowCase{"StillLoading", 7.0, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(AppOpenAdManager, TheReturnAfterAnInterstitialIsSwallowedOnceAndTheNextReturnShows) {
    TestEngine engine;
    ASSERT_TRUE(StartAds(engine, Network(true), Silent()));
    AdSimulation& simulation = AdSimulation::Of(engine.Get());
    engine.Seconds(1.5);
    AdsCaller::Instance->ShowInterstitialAd("admobMax");
    EXPECT_TRUE(AppOpenAdManager::isInterstialAdPresent);
    engine.Frames(3);
    ASSERT_EQ(simulation.ShowingAd()->format, "interstitial");
    // Closing the interstitial counts as a return to the application. That return clears the flag
    // instead of showing an advert.
    ASSERT_TRUE(simulation.CloseShowing());
    engine.Frames(3);
    EXPECT_TRUE(engine.Logged("paused:False"));
    EXPECT_FALSE(engine.Logged("AppOpenAd show on pause:"));
    EXPECT_FALSE(AppOpenAdManager::isInterstialAdPresent);
    EXPECT_FALSE(simulation.ShowingAd().has_value());

    // With the flag cleared, an ordinary pause and return reaches the app-open advert.
    engine->SetApplicationPaused(true);
    engine->SetApplicationPaused(false);
    engine.Frames(3);
    EXPECT_TRUE(engine.Logged("AppOpenAd show on pause:"));
    ASSERT_TRUE(simulation.ShowingAd().has_value());
    EXPECT_EQ(simulation.ShowingAd()->format, "appOpen");
}

TEST(AppOpenAdManager, ASecondReturnWithinOneSecondLogsTheToggleOffAndShowsNothing) {
    TestEngine engine;
    ASSERT_TRUE(StartAds(engine, Network(true), Silent(), "", false));
    engine.Seconds(1.5);
    AppOpenAdManager* manager = AppOpenAdManager::Instance();
    ASSERT_TRUE(manager->ad);
    // An advert loaded five hours ago is still shown: its age is not looked at.
    manager->loadTime = engine->WallClock() - std::chrono::hours(5);
    // Age does make IsAdAvailable false, so the show path must not be made to depend on it.
    EXPECT_FALSE(manager->IsAdAvailable());
    // No frame runs between the two returns, so they fall within the same second: the first is let
    // through and the second refused.
    engine->SetApplicationPaused(false);
    engine->SetApplicationPaused(false);
    EXPECT_EQ(Only(engine, {"appOpen toggle:True", "appOpen toggle:False"}),
              (std::vector<std::string>{"appOpen toggle:True", "appOpen toggle:False"}));
    engine.Frames(3);
    EXPECT_EQ(Count(engine, "AppOpenAd presented."), 1u);
    EXPECT_EQ(Sent(engine, "analytics/game.jsonl", "AppOpen").size(), 1u);
}

}  // namespace

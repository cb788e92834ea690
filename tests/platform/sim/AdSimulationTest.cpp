/*
 * Checks how the ad simulation takes its settings: seeded random draws, the "none" mode, the
 * bundled content and a settings file with bad values. Each test starts its own engine, asks the
 * networks for adverts and then advances simulated time, since answers arrive through callbacks as
 * frames run. Waits are chosen to fall just before or just after a configured delay.
 */
#include "platform/sim/AdSimulation.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "platform/content/ContentLibrary.h"
#include "platform/sim/AdSimTestSupport.h"

namespace {

// Outcomes of 24 half-filling loads on each network, as the engine with `seed` draws them.
std::string Draws(uint64_t seed) {
    // The longest latency, 0.4 s, is below the 0.5 s step of the loop, so both loads of a round
    // finish before the next round begins. The drawn latencies decide which network answers first,
    // so the string records order as well as outcome.
    AdSimEngine sim(R"({"hopscotch": {"units": {"*": {"loadLatency": [0.1, 0.4], "fill": 0.5}}},
                        "satchel": {"initDelay": 0, "units": {"*": {"loadLatency": [0.1, 0.4], "fill": 0.5}}}})", seed);
    sim.InitSecond();
    std::string outcomes;
    sim.Second().OnInterstitialLoaded.Add([&](const std::string&, const SecondAdInfo&) { outcomes += 'M'; });
    sim.Second().OnInterstitialLoadFailed.Add([&](const std::string&, int) { outcomes += 'm'; });
    for (int i = 0; i < 24; ++i) {
        sim.Main().LoadInterstitial("u", {}, [&](std::shared_ptr<InterstitialAd> ad, std::optional<AdError>) {
            // Upper case means filled and lower case failed; A is the main network and M the
            // second.
            outcomes += ad ? 'A' : 'a';
        });
        sim.Second().LoadInterstitial("u");
        sim.engine.Seconds(0.5);
    }
    return outcomes;
}

TEST(AdSimulationTest, TheSameSeedDrawsTheSameOutcomes) {
    std::string first = Draws(7);
    // 24 rounds with one answer from each of two networks give 48 letters. A lost or doubled
    // callback would change the length.
    EXPECT_EQ(first.size(), 48u);
    // Finding both letters shows that a fill of 0.5 gives mixed results; without this, a
    // simulation that always filled could still pass the comparison of equal seeds.
    EXPECT_NE(first.find('a'), std::string::npos);
    EXPECT_NE(first.find('A'), std::string::npos);
    EXPECT_EQ(Draws(7), first);
    EXPECT_NE(Draws(8), first);
}

TEST(AdSimulationTest, NoneModeNeverFills) {
    for (bool fromFile : {false, true}) {
        SCOPED_TRACE(fromFile ? "file" : "json");
        AdSimEngine sim(R"({"satchel": {"initDelay": 0}})");
        // Both ways of configuring must accept the bare word "none", one where a path normally
        // goes and the other where a settings object does.
        if (fromFile) ASSERT_TRUE(sim.Sim().ConfigureFromFile("none"));
        else sim.Sim().Configure("none");
        std::vector<std::string> failures;
        bool initialised = false;
        sim.Main().Initialize([&](const AdInitializationStatus&) { initialised = true; });
        sim.InitSecond();
        // Initialisation still succeeds in this mode; it is the loads that fail.
        EXPECT_TRUE(initialised);
        sim.Main().LoadRewarded("r", {}, [&](std::shared_ptr<RewardedAd> ad, std::optional<AdError> e) {
            // The error is read only when there is no advert, which relies on a failed load
            // carrying one.
            failures.push_back(ad ? "filled" : "main " + std::to_string(e->code));
        });
        auto banner = sim.Main().CreateBannerView("b", BannerSize::Banner, AdPosition::Top);
        banner->OnAdFailedToLoad.Add([&](const AdError& e) { failures.push_back("banner " + std::to_string(e.code)); });
        banner->Load({});
        sim.Second().OnRewardedAdLoadFailed.Add([&](const std::string&, int code) { failures.push_back("second " + std::to_string(code)); });
        sim.Second().LoadRewardedAd("r");
        sim.engine.Seconds(2);
        // The settings here name no failure code, so 3 and 204 are what the simulation itself
        // supplies for each network.
        EXPECT_EQ(failures, (std::vector<std::string>{"main 3", "banner 3", "second 204"}));
        EXPECT_FALSE(sim.Second().IsRewardedAdReady("r"));
        EXPECT_FALSE(sim.Sim().IsBannerVisible(BannerSize::Banner));
    }
}

TEST(AdSimulationTest, BundledSettingsFillEveryFormatAfterAboutASecondAndShowForFiveSeconds) {
    TestEngine::Options options;
    options.bundledContent = true;
    TestEngine engine(options);
    ASSERT_TRUE(engine.Start());
    auto& sim = AdSimulation::Of(*engine);
    // The ids are read from the bundled settings, so the test follows the content when they change
    // there.
    const auto& ads = engine->Content().Settings()["ads"];
    const std::string interstitialId = ads["hopscotch"]["interstitialIds"]["Custom"];
    const std::string rewardedId = ads["satchel"]["rewardedId"];
    ASSERT_FALSE(interstitialId.empty());
    ASSERT_FALSE(ads["satchel"]["sdkKey"].get<std::string>().empty());

    std::shared_ptr<InterstitialAd> interstitial;
    bool initialised = false;
    sim.MainNetwork().Initialize([&](const AdInitializationStatus&) { initialised = true; });
    sim.SecondNetwork().SetSdkKey(ads["satchel"]["sdkKey"]);
    sim.SecondNetwork().InitializeSdk();
    engine.Seconds(0.6);
    EXPECT_TRUE(initialised);
    EXPECT_TRUE(sim.SecondNetwork().IsInitialized());
    sim.MainNetwork().LoadInterstitial(interstitialId, {}, [&](std::shared_ptr<InterstitialAd> ad, std::optional<AdError>) { interstitial = ad; });
    sim.SecondNetwork().LoadRewardedAd(rewardedId);
    // With the 0.4 s below, this brackets the load time: nothing is ready 0.8 s after the request,
    // and both adverts are ready at 1.2 s.
    engine.Seconds(0.8);
    EXPECT_FALSE(interstitial);
    EXPECT_FALSE(sim.SecondNetwork().IsRewardedAdReady(rewardedId));
    engine.Seconds(0.4);
    ASSERT_TRUE(interstitial);
    EXPECT_TRUE(sim.SecondNetwork().IsRewardedAdReady(rewardedId));

    interstitial->Show();
    // The same bracketing for the show: still on screen after 4.8 s, gone by 5.2 s.
    engine.Seconds(4.8);
    EXPECT_TRUE(sim.ShowingAd());
    engine.Seconds(0.4);
    EXPECT_FALSE(sim.ShowingAd());
    EXPECT_TRUE(engine.Errors().empty());
}

TEST(AdSimulationTest, ReadsSettingsFilesAndReportsBadValuesKeepingTheDefault) {
    AdSimEngine sim;
    auto file = sim.engine.DataFolder() / "ads.json";
    // "*" supplies a valid latency, while unit "u" has a valid sequence and three mistakes: a fill
    // above 1, a latency that is not a number and an unknown key.
    std::ofstream(file) << R"({"ads": {"simulation": {"hopscotch": {"units": {"*": {"loadLatency": 0.1},
        "u": {"sequence": ["failed:12"], "fill": 2, "loadLatency": "soon", "colour": "red"}}}}}})";
    // Bad values are logged but do not make the call fail; false is for a file that cannot be
    // read, as checked further down.
    ASSERT_TRUE(sim.Sim().ConfigureFromFile(file.string()));
    // The unknown key is expected first although it stands last in the file, so the comparison
    // fixes the order of reports too.
    EXPECT_EQ(sim.engine.Errors(),
              (std::vector<std::string>{"Ad simulation settings \"hopscotch\" unit \"u\": unknown key \"colour\"",
                                        "Ad simulation settings \"hopscotch\" unit \"u\": \"fill\" must be a probability from 0 to 1",
                                        "Ad simulation settings \"hopscotch\" unit \"u\": \"loadLatency\" must be seconds or [min, max]"}));
    std::vector<std::string> results;
    // Both loads are requested before time moves. The first takes "failed:12" from the sequence,
    // and the second finds the sequence used up and goes by the fill.
    for (int i = 0; i < 2; ++i) {
        sim.Main().LoadInterstitial("u", {}, [&](std::shared_ptr<InterstitialAd> ad, std::optional<AdError> e) {
            results.push_back(ad ? "loaded" : "failed " + std::to_string(e->code));
        });
    }
    sim.engine.Seconds(0.15);  // "*" latency applies; the unit's bad fill fell back to always filling
    EXPECT_EQ(results, (std::vector<std::string>{"failed 12", "loaded"}));

    EXPECT_FALSE(sim.Sim().ConfigureFromFile((sim.engine.DataFolder() / "missing.json").string()));
    EXPECT_TRUE(sim.engine.LoggedContaining("Ad simulation settings: cannot read"));
    // "filled" looks plausible but is not one of the accepted sequence words, so it must be
    // reported.
    sim.Sim().Configure(R"({"hopscotch": {"units": {"*": {"sequence": ["filled"]}}}})"_json);
    EXPECT_TRUE(sim.engine.LoggedContaining("\"sequence\" must be a list of \"loaded\" or \"failed:N\""));
}

}  // namespace

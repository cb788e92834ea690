/*
 * Drives advert requests through a running TestEngine with two simulated networks and reads the
 * outcome back from AdSimulation, the log and two analytics files. StartAds takes the main network
 * first and the second one after it; a shown advert names them "hopscotch" and "satchel". Requests
 * enter through AdsCaller, or through AdCounter, which counts down before asking for an
 * interstitial, while the retry test talks to AdsManager directly. Engine time has to pass between
 * StartAds and a request so that adverts can load. Callbacks signals and AdType are static, so
 * handlers are removed by id at the end of a test.
 */
#include "services/AdsCaller.h"

#include <gtest/gtest.h>

#include "core/GamePrefsHandler.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneNode.h"
#include "platform/sim/AdSimulation.h"
#include "platform/ui/TextLabel.h"
#include "services/AdCounter.h"
#include "services/AdTestScene.h"
#include "services/AdsManager.h"
#include "services/AppOpenAdManager.h"
#include "services/Callbacks.h"
#include "ui/SharedUI.h"

namespace {
using namespace adtest;

// Starts with a comma because it continues a JSON list of nodes. NoVideo begins inactive, so
// finding the submenu active later proves that something opened it.
constexpr const char* NoVideoMenu = R"(,
    {"name": "SharedUI", "components": [{"type": "SharedUI", "subMenus": [{"name": "noVideo", "menu": "NoVideo"}]}],
     "children": [{"name": "NoVideo", "active": false}]})";

// In each row exactly one of shownNetwork and failedSdk is filled: either an advert shows or a
// failure is reported.
struct PriorityCase {
    const char* name;
    std::string priority;
    bool mainFills;
    bool secondFills;
    std::string shownNetwork;  // empty: nothing shows
    std::string failedSdk;     // empty: no failure events
    std::string failedEvent;
};

class InterstitialPriority : public testing::TestWithParam<PriorityCase> {};

// Makes one request per row, then checks three views of it: the simulation, the static flag and
// the failure reports.
TEST_P(InterstitialPriority, TriesTheNetworksInOrderAndReportsWhenNeitherHasOne) {
    const PriorityCase& c = GetParam();
    TestEngine engine;
    ASSERT_TRUE(StartAds(engine, Network(c.mainFills), Network(c.secondFills)));
    engine.Seconds(1.5);
    AdsCaller::Instance->ShowInterstitialAd(c.priority);
    // The advert is not up as soon as the call returns, so a few frames run before the simulation
    // is asked.
    engine.Frames(3);
    auto showing = AdSimulation::Of(engine.Get()).ShowingAd();
    // Nothing showing maps to "", which lets the same comparison cover the rows with an empty
    // shownNetwork.
    EXPECT_EQ(showing ? showing->network : "", c.shownNetwork);
    if (showing) {
        EXPECT_EQ(showing->format, "interstitial");
    }
    EXPECT_EQ(AppOpenAdManager::isInterstialAdPresent, !c.shownNetwork.empty());

    auto failed = Sent(engine, "analytics/game.jsonl", "FailedShow");
    auto failedApp = Sent(engine, "analytics/app.jsonl", "FailedShow");
    if (c.failedSdk.empty()) {
        EXPECT_TRUE(failed.empty());
        EXPECT_TRUE(failedApp.empty());
        return;
    }
    // A fatal check, because indexing failed[0] on an empty result would be undefined.
    ASSERT_EQ(failed.size(), 1u);
    EXPECT_EQ(failed[0]["type"], "Interstitial");
    EXPECT_EQ(failed[0]["sdk"], c.failedSdk);
    EXPECT_EQ(failed[0]["placement"], "Interstitial_Failed");
    ASSERT_EQ(failedApp.size(), 1u);
    // The app file gets one flat name in which the order of tries is kept: "admob + max" turns
    // into Admob_Max. Everything is in the name, so the event has no params.
    EXPECT_EQ(failedApp[0]["event"], c.failedEvent);
    EXPECT_FALSE(failedApp[0].contains("params"));
}

// The match on the priority string is case-sensitive: "AdmobMax" with both networks filled shows
// satchel, just as "maxAdmob" does, while "admobMax" shows hopscotch.
INSTANTIATE_TEST_SUITE_P(
    Strings, InterstitialPriority,
    testing::Values(PriorityCase{"MainFirst", "admobMax", true, true, "hopscotch", "", ""},
                    PriorityCase{"MainFirstFallsToSecond", "admobMax", false, true, "satchel", "", ""},
                    PriorityCase{"SecondFirst", "maxAdmob", true, true, "satchel", "", ""},
                    PriorityCase{"OtherCaseIsSecondFirst", "AdmobMax", true, true, "satchel", "", ""},
                    PriorityCase{"SecondFirstFallsToMain", "maxAdmob", true, false, "hopscotch", "", ""},
                    PriorityCase{"NoneMainFirst", "admobMax", false, false, "", "admob + max",
                                 "FailedShow_Interstitial_Admob_Max_Interstitial_Failed"},
                    PriorityCase{"NoneSecondFirst", "maxAdmob", false, false, "", "max + admob",
                                 "FailedShow_Interstitial_Max_Admob_Interstitial_Failed"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(AdsCaller, NoRewardedAnywhereOpensNoVideoReportsAndTheHalfSecondGuardHoldsInGameTime) {
    TestEngine engine;
    ASSERT_TRUE(StartAds(engine, Network(false), Network(false), NoVideoMenu));
    engine.Seconds(1);
    int levels = 0;
    // The lambda refers to a local while the signal outlives the test, so it must be removed
    // before the function returns.
    int id = Callbacks::OnRewardLevel.Add([&](int) { ++levels; });
    Callbacks::AdType = "UnlockLevel";
    engine->GetClock().SetTimeScale(0.5f);  // the guard counts game time, not real time

    AdsCaller::Instance->ShowRewardedAd();
    ASSERT_NE(SharedUI::Instance, nullptr);
    EXPECT_TRUE(SharedUI::Instance->IsSubMenuActive("noVideo"));
    engine.Seconds(0.4);  // 0.2 s of game time
    AdsCaller::Instance->ShowRewardedAd();
    // The second request falls inside the guard and leaves no report, so the count is still one.
    EXPECT_EQ(Sent(engine, "analytics/game.jsonl", "Rewarded_Failed").size(), 1u);
    engine.Seconds(0.8);  // 0.6 s of game time after the first
    AdsCaller::Instance->ShowRewardedAd();

    auto failed = Sent(engine, "analytics/game.jsonl", "Rewarded_Failed");
    // These two come from the first and third requests.
    ASSERT_EQ(failed.size(), 2u);
    EXPECT_EQ(failed[0]["action"], "FailedShow");
    EXPECT_EQ(failed[0]["type"], "RewardedVideo");
    EXPECT_EQ(failed[0]["sdk"], "max + admob");
    auto failedApp = Sent(engine, "analytics/app.jsonl", "FailedShow");
    ASSERT_EQ(failedApp.size(), 2u);
    EXPECT_EQ(failedApp[0]["event"], "FailedShow_RewardedVideo_Max_Admob_Rewarded_Failed");
    EXPECT_EQ(levels, 0);
    // A failed request leaves AdType as it was and raises no reward.
    EXPECT_EQ(Callbacks::AdType, "UnlockLevel");
    Callbacks::OnRewardLevel.Remove(id);
}

// The level-selection Unlock button writes "UnlockLevel" and asks for a rewarded advert.
TEST(AdsCaller, UnlockLevelWatchedOnTheSecondNetworkRaisesTheLevelRewardWithTheUnlockCount) {
    TestEngine engine;
    ASSERT_TRUE(StartAds(engine, Network(true), Network(true)));
    engine.Seconds(1);
    // The reward passes on the unlock count of the current mode, so mode 1 with a count of 4 must
    // yield {4}.
    GamePrefsHandler::SetCurrentMode(1);
    GamePrefsHandler::SetMode1UnlockLevel(4);
    std::vector<int> values;
    int id = Callbacks::OnRewardLevel.Add([&](int value) { values.push_back(value); });
    Callbacks::AdType = "UnlockLevel";

    AdsCaller::Instance->ShowRewardedAd();
    EXPECT_TRUE(AppOpenAdManager::isInterstialAdPresent);  // set before the advert shows
    // "Show" is reported once the network says the advert is up, not when it was asked for.
    EXPECT_TRUE(Sent(engine, "analytics/game.jsonl", "Rewarded_MAX").empty());
    engine.Frames(3);
    auto shows = Sent(engine, "analytics/game.jsonl", "Rewarded_MAX");
    ASSERT_EQ(shows.size(), 1u);
    EXPECT_EQ(shows[0]["action"], "Show");
    EXPECT_EQ(shows[0]["sdk"], "MAX");
    auto showing = AdSimulation::Of(engine.Get()).ShowingAd();
    ASSERT_TRUE(showing.has_value());
    // Both networks have an advert and the second still shows it: rewarded requests try that one
    // first, in line with the "max + admob" label of a failed request.
    EXPECT_EQ(showing->network, "satchel");
    // No reward is raised while the advert has only just appeared; it follows once the advert has
    // run.
    EXPECT_TRUE(values.empty());
    engine.Seconds(1.5);
    EXPECT_EQ(values, std::vector<int>{4});
    // Comparing whole lists checks the order as well as the presence of the three messages.
    EXPECT_EQ(Only(engine, {"Rewarded ad displayed", "Rewarded ad received reward", "Rewarded ad dismissed"}),
              (std::vector<std::string>{"Rewarded ad displayed", "Rewarded ad received reward", "Rewarded ad dismissed"}));
    auto rewarded = Sent(engine, "analytics/game.jsonl", "RewardReceived");
    ASSERT_EQ(rewarded.size(), 1u);
    EXPECT_EQ(rewarded[0]["placement"], "Level Unlock");
    EXPECT_EQ(rewarded[0]["sdk"], "Admob");
    auto paid = engine.ReadLines("analytics/app.jsonl");
    std::string impression;
    for (const auto& line : paid) {
        // Keeps the last matching line. With no match impression stays empty, and the search below
        // fails.
        if (line.find("ad_impression") != std::string::npos) impression = line;
    }
    // Matching raw text also fixes the order of the parameters and how the value is written, which
    // a parsed comparison would not.
    EXPECT_NE(impression.find(R"("params":{"ad_platform":"Satchel","ad_source":"Satchel","ad_unit_name":"mrew","ad_format":"REWARDED","value":0.0025,"currency":"USD"})"),
              std::string::npos)
        << impression;
    Callbacks::OnRewardLevel.Remove(id);
}

struct CounterCase {
    int mode0Unlocked;
    std::string failedSdk;
};

class AdCounterPriority : public testing::TestWithParam<CounterCase> {};

// Samples the label once per frame and stores each new text with the game time since the start,
// then checks the spacing of the steps and the moment of the request.
TEST_P(AdCounterPriority, CountsThreeToZeroThenAsksForTheInterstitialByProgress) {
    TestEngine engine;
    // With both networks empty the request ends in a failure report, whose sdk text reveals which
    // order was asked for.
    ASSERT_TRUE(StartAds(engine, Network(false), Network(false)));
    GamePrefsHandler::SetMode0UnlockLevel(GetParam().mode0Unlocked);
    SceneNode* node = engine->Scenes().CreateNode("Counter");
    auto* fresh = node->AddComponent<TextLabel>();
    auto* freshCounter = node->AddComponent<AdCounter>();
    freshCounter->adCounter = Ref<TextLabel>(fresh);
    double start = engine->GetClock().Time();
    std::vector<std::pair<std::string, double>> shown;
    double requestedAt = -1;
    while (engine->GetClock().Time() - start < 2.0) {
        engine.Frames(1);
        if (shown.empty() || shown.back().first != fresh->Text()) {
            if (!fresh->Text().empty()) shown.push_back({fresh->Text(), engine->GetClock().Time() - start});
        }
        // Keeps only the first frame on which showAd is seen; -1 means it has not happened yet.
        if (freshCounter->showAd && requestedAt < 0) requestedAt = engine->GetClock().Time() - start;
    }
    ASSERT_EQ(shown.size(), 4u);
    const char* expected[] = {"3", "2", "1", "0"};
    // Waits end on frame boundaries: allow one frame per step, and the first frame's wait.
    const double frame = 1.0 / 60.0 + 1e-6;
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(shown[i].first, expected[i]);
        // The first step is measured from the start and the others from the step before, so the
        // texts appear at about 0.3, 0.6, 0.9 and 1.2 s, within the two-second loop.
        double step = shown[i].second - (i == 0 ? 0.0 : shown[i - 1].second);
        EXPECT_NEAR(step, 0.3, i == 0 ? 2 * frame : frame) << i;
    }
    // Both values are taken in the same pass of the loop with the clock standing still, so they
    // can be compared exactly.
    EXPECT_DOUBLE_EQ(requestedAt, shown[3].second);  // right after 0 appears
    auto failed = Sent(engine, "analytics/game.jsonl", "Interstitial_Failed");
    ASSERT_GE(failed.size(), 1u);
    EXPECT_EQ(failed.back()["sdk"], GetParam().failedSdk);
}

// The two rows sit on either side of the switch: 2 unlocked levels ask for the main network first,
// 3 for the second.
INSTANTIATE_TEST_SUITE_P(Progress, AdCounterPriority,
                         testing::Values(CounterCase{2, "admob + max"}, CounterCase{3, "max + admob"}));

TEST(AdsManager, RetryDelaysDoubleResetAfterASuccessAndStopGrowing) {
    TestEngine engine;
    // Answers to successive loads of this unit: three failures, a success, then one more failure
    // for the round after the reset. The load after that has to succeed for the last wait to end.
    nlohmann::json units = {{"mint", {{"sequence", {"failed:204", "failed:204", "failed:204", "loaded", "failed:204"}}}}};
    ASSERT_TRUE(StartAds(engine, Silent(), Network(true, units), "", false));
    std::vector<double> failures;
    std::vector<double> loads;
    size_t failCount = 0, loadCount = 0;
    // Runs one frame and stamps the time whenever a log count has grown, so the times are accurate
    // to about a frame.
    auto track = [&] {
        engine.Frames(1);
        size_t f = Count(engine, "Interstitial failed to load with error code: 204");
        size_t l = Count(engine, "Interstitial loaded");
        if (f > failCount) failures.push_back(engine->GetClock().Time());
        if (l > loadCount) loads.push_back(engine->GetClock().Time());
        failCount = f;
        loadCount = l;
    };
    while (loads.empty() && engine->GetClock().Time() < 30) track();
    ASSERT_EQ(failures.size(), 3u);
    ASSERT_EQ(loads.size(), 1u);
    EXPECT_TRUE(engine.Logged("mintInterstitialAdUnitId"));
    // The gaps are delays of 2, 4 and 8 s plus about 0.1 s until the retried load answers.
    EXPECT_NEAR(failures[1] - failures[0], 2.1, 0.06);
    EXPECT_NEAR(failures[2] - failures[1], 4.1, 0.06);
    EXPECT_NEAR(loads[0] - failures[2], 8.1, 0.06);
    EXPECT_EQ(AdsManager::Instance->interstitialRetryAttempt, 0);

    // Showing and closing the advert leads to the next load, the fifth answer. It fails, and the
    // wait is back to 2 s instead of going on to 16.
    AdsManager::Instance->ShowInterstitial();
    engine.Frames(2);
    ASSERT_TRUE(AdSimulation::Of(engine.Get()).CloseShowing());
    while (loads.size() < 2 && engine->GetClock().Time() < 60) track();
    ASSERT_EQ(failures.size(), 4u);
    ASSERT_EQ(loads.size(), 2u);
    EXPECT_NEAR(loads[1] - failures[3], 2.1, 0.06);

    EXPECT_FLOAT_EQ(AdsManager::RetryDelay(1), 2.0f);
    EXPECT_FLOAT_EQ(AdsManager::RetryDelay(3), 8.0f);
    // The exponent is capped, so even the largest attempt number gives the delay of
    // MaxRetryExponent rather than an overflow.
    EXPECT_FLOAT_EQ(AdsManager::RetryDelay(std::numeric_limits<int>::max()), AdsManager::RetryDelay(AdsManager::MaxRetryExponent));
}

}  // namespace

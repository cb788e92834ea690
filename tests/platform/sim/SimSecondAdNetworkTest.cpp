/*
 * Drives the simulated second ad network through stepped engine time and checks which events it
 * raises, in what order and with what data. Each test builds an AdSimEngine from a JSON config,
 * lets an Events object subscribe to one ad format, makes load or show calls, then advances the
 * engine by frames or seconds and compares the recorded lines of text. Results arrive while the
 * engine advances, not inside the call, so several checks come in pairs: nothing right after the
 * call, the event after the step.
 */
#include "platform/sim/SimSecondAdNetwork.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/sim/AdSimTestSupport.h"

namespace {

// The "*" entry serves the unit ids the tests use, such as "inter" and "rew". The waits in the
// tests are cut to these times: 0.6 s outlasts the 0.5 s load, and 2.1 s outlasts the 2.0 s show.
constexpr const char* Configured = R"({"satchel": {"initDelay": 0.3, "units": {"*": {"loadLatency": 0.5, "showDuration": 2.0,
    "revenue": 0.0031, "networkName": "Exchange", "rewardType": "Gems", "rewardAmount": 5}}}})";

// Every event of one format as text, with the pause state when it was heard.
struct Events {
    std::vector<std::string> lines;

    // The handlers keep pointers to this object and to the engine, so both must stay where they
    // are for as long as events can fire.
    void Listen(SecondAdNetwork& n, bool rewarded, AdSimEngine& sim) {
        // Binds the event name first and returns the real handler. A line reads "displayed inter
        // Exchange INTER 0.003100 [Level] paused"; std::to_string prints six decimals, so a
        // revenue of 0.0031 appears as 0.003100.
        auto info = [this, &sim](std::string name) {
            return [this, name, &sim](const std::string& id, const SecondAdInfo& i) {
                lines.push_back(name + " " + id + " " + i.networkName + " " + i.formatName + " " + std::to_string(i.revenue) +
                                " [" + i.placement + "]" + (sim.Paused() ? " paused" : ""));
            };
        };
        auto code = [this](std::string name) {
            return [this, name](const std::string& id, int c) { lines.push_back(name + " " + id + " " + std::to_string(c)); };
        };
        if (rewarded) {
            n.OnRewardedAdLoaded.Add(info("loaded"));
            n.OnRewardedAdLoadFailed.Add(code("loadFailed"));
            n.OnRewardedAdDisplayed.Add(info("displayed"));
            n.OnRewardedAdDisplayFailed.Add(code("displayFailed"));
            n.OnRewardedAdHidden.Add(info("hidden"));
            n.OnRewardedAdRevenuePaid.Add(info("revenue"));
            n.OnRewardedAdReceivedReward.Add([this](const std::string& id, const SecondAdReward& r, const SecondAdInfo&) {
                lines.push_back("reward " + id + " " + r.label + " " + std::to_string(r.amount));
            });
        } else {
            n.OnInterstitialLoaded.Add(info("loaded"));
            n.OnInterstitialLoadFailed.Add(code("loadFailed"));
            n.OnInterstitialDisplayed.Add(info("displayed"));
            n.OnInterstitialDisplayFailed.Add(code("displayFailed"));
            n.OnInterstitialHidden.Add(info("hidden"));
            n.OnInterstitialRevenuePaid.Add(info("revenue"));
        }
    }
};

TEST(SimSecondAdNetworkTest, InitialisesOnlyWithAKeyAndLaterThanTheCall) {
    AdSimEngine sim(Configured);
    int initialised = 0;
    sim.Second().OnSdkInitialized.Add([&] { ++initialised; });
    sim.Second().InitializeSdk();
    // One second is well past the 0.3 s delay, so a start without a key would have shown up by
    // now.
    sim.engine.Seconds(1);
    EXPECT_EQ(initialised, 0);
    EXPECT_EQ(sim.engine.Errors(), (std::vector<std::string>{"Second ad network: initialisation needs an SDK key"}));

    Events events;
    events.Listen(sim.Second(), false, sim);
    sim.Second().LoadInterstitial("early");
    EXPECT_TRUE(events.lines.empty());
    sim.engine.Frames(1);
    EXPECT_EQ(events.lines, (std::vector<std::string>{"loadFailed early " + std::to_string(SecondAdNetwork::ErrorNotInitialized)}));

    sim.Second().SetSdkKey("key");
    sim.Second().InitializeSdk();
    // The repeated call must not start a second initialisation: the count below has to end at 1,
    // not 2.
    sim.Second().InitializeSdk();
    EXPECT_EQ(initialised, 0);
    // 0.25 s falls short of the 0.3 s delay; the next 0.1 s brings the total to 0.35 s and passes
    // it.
    sim.engine.Seconds(0.25);
    EXPECT_EQ(initialised, 0);
    sim.engine.Seconds(0.1);
    EXPECT_EQ(initialised, 1);
    EXPECT_TRUE(sim.Second().IsInitialized());
}

TEST(SimSecondAdNetworkTest, LoadsFollowTheSequenceThenTheFillWithIntegerCodes) {
    // "inter" has its own sequence but still takes the latency, fill and fail code from "*". Three
    // loads use up the sequence, so the fourth meets fill 0 and fails with 204.
    AdSimEngine sim(R"({"satchel": {"initDelay": 0, "units": {"*": {"loadLatency": 0.2, "fill": 0, "failCode": 204},
        "inter": {"sequence": ["loaded", "failed:-1009", "loaded"]}}}})");
    sim.InitSecond();
    Events events;
    events.Listen(sim.Second(), false, sim);
    std::vector<bool> ready;
    for (int i = 0; i < 4; ++i) {
        sim.Second().LoadInterstitial("inter");
        sim.Second().LoadInterstitial("inter");  // ignored while the first is under way
        sim.engine.Seconds(0.3);
        ready.push_back(sim.Second().IsInterstitialReady("inter"));
    }
    // Eight calls give four lines, because the second call of each pass is dropped. The config
    // names no network or revenue here, so the simulator's own "Simulated" and 0.0025 appear.
    EXPECT_EQ(events.lines, (std::vector<std::string>{"loaded inter Simulated INTER 0.002500 []", "loadFailed inter -1009",
                                                      "loaded inter Simulated INTER 0.002500 []", "loadFailed inter 204"}));
    // A ready unit stays ready through a failed reload; nothing was shown.
    EXPECT_EQ(ready, (std::vector<bool>{true, true, true, true}));
    EXPECT_FALSE(sim.Second().IsRewardedAdReady("inter"));
}

TEST(SimSecondAdNetworkTest, AShownInterstitialCoversTheGameAndCarriesTheConfiguredInfo) {
    AdSimEngine sim(Configured);
    sim.InitSecond();
    Events events;
    events.Listen(sim.Second(), false, sim);
    sim.Second().LoadInterstitial("inter");
    sim.engine.Seconds(0.6);
    ASSERT_TRUE(sim.Second().IsInterstitialReady("inter"));
    events.lines.clear();

    sim.Second().ShowInterstitial("inter", "Level");
    // The show call uses up the loaded ad at once, while the pause and the displayed event wait
    // for the next frame.
    EXPECT_FALSE(sim.Second().IsInterstitialReady("inter"));
    EXPECT_TRUE(events.lines.empty());
    EXPECT_FALSE(sim.Paused());
    sim.engine.Frames(1);
    ASSERT_TRUE(sim.Sim().ShowingAd());
    EXPECT_EQ(sim.Sim().ShowingAd()->network, "satchel");
    EXPECT_EQ(sim.Sim().ShowingAd()->format, "interstitial");
    // Runs past the 2.0 s show. The hidden line still says paused, so the game resumes only after
    // the hidden handlers have run.
    sim.engine.Seconds(2.1);
    EXPECT_FALSE(sim.Paused());
    EXPECT_EQ(events.lines, (std::vector<std::string>{"displayed inter Exchange INTER 0.003100 [Level] paused",
                                                      "revenue inter Exchange INTER 0.003100 [Level] paused",
                                                      "hidden inter Exchange INTER 0.003100 [Level] paused"}));

    sim.Second().ShowInterstitial("inter");  // nothing loaded again yet
    sim.engine.Frames(1);
    EXPECT_EQ(events.lines.back(), "displayFailed inter " + std::to_string(SecondAdNetwork::ErrorAdNotReady));
}

TEST(SimSecondAdNetworkTest, RewardComesOnlyAtTheEndAndNotAfterAnEarlyClose) {
    AdSimEngine sim(Configured);
    sim.InitSecond();
    Events events;
    events.Listen(sim.Second(), true, sim);
    // Both passes share one engine, so the second also proves that the unit can be loaded and
    // shown again after a full view.
    for (bool closeEarly : {false, true}) {
        SCOPED_TRACE(closeEarly ? "closed early" : "watched");
        sim.Second().LoadRewardedAd("rew");
        sim.engine.Seconds(0.6);
        ASSERT_TRUE(sim.Second().IsRewardedAdReady("rew"));
        events.lines.clear();
        sim.Second().ShowRewardedAd("rew", "Unlock");
        sim.engine.Seconds(1.5);
        EXPECT_EQ(events.lines.size(), 2u);  // displayed, revenue
        if (closeEarly) {
            ASSERT_TRUE(sim.Sim().CloseShowing());
            sim.engine.Frames(1);
            // With the 1.5 s before, this goes beyond the 2.0 s at which the reward would have
            // come, so a reward wrongly left pending after the close would be caught as an extra
            // line.
            sim.engine.Seconds(1.0);
            EXPECT_EQ(events.lines.back(), "hidden rew Exchange REWARDED 0.003100 [Unlock] paused");
            EXPECT_EQ(events.lines.size(), 3u);
        } else {
            // 1.5 s plus 0.6 s passes the 2.0 s end, where the reward must come before the hidden
            // event.
            sim.engine.Seconds(0.6);
            ASSERT_EQ(events.lines.size(), 4u);
            EXPECT_EQ(events.lines[2], "reward rew Gems 5");
            EXPECT_EQ(events.lines[3], "hidden rew Exchange REWARDED 0.003100 [Unlock] paused");
        }
        EXPECT_FALSE(sim.Paused());
        EXPECT_FALSE(sim.Sim().ShowingAd());
    }
}

}  // namespace

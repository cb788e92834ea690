/*
 * Exercises the simulated main network from initialisation through loads, full-screen shows,
 * rewards and banners. The usual path is to make a request, advance the engine past the configured
 * delay and compare the callbacks recorded on the way. Recorded and LoadResult collect those
 * callbacks and are captured by reference or pointer, so they must stay in place until the
 * callbacks have come. The shared settings string gives the delays that many of the waits are
 * built around.
 */
#include "platform/sim/SimMainAdNetwork.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/sim/AdSimTestSupport.h"

namespace {

// Waits elsewhere follow from these values: 0.6 s is enough for a load of 0.5 s, and 1.9 s falls
// just short of a 2.0 s show. Revenue is in whole currency units, while paid events count
// millionths, so 0.0025 USD is reported as 2500.
constexpr const char* Fast = R"({"hopscotch": {"initDelay": 0.2, "units": {"*": {"loadLatency": 0.5, "showDuration": 2.0,
    "revenue": 0.0025, "currency": "USD", "rewardType": "Coins", "rewardAmount": 10}}}})";

// The two lists grow together, so the same index in both describes one event.
struct Recorded {
    std::vector<std::string> events;
    std::vector<std::string> pausedAt;  // pause state when each event was heard
};

// Listens to every event of a full-screen advert, noting whether the game was paused then.
void Record(FullScreenAd& ad, Recorded& log, AdSimEngine& sim) {
    // Each handler holds its own copy of this lambda, but the log and engine inside are
    // references, so both must outlive any event the advert may still raise.
    auto note = [&log, &sim](std::string name) {
        log.events.push_back(name);
        log.pausedAt.push_back(sim.Paused() ? "paused" : "running");
    };
    ad.OnAdFullScreenContentOpened.Add([note] { note("opened"); });
    ad.OnAdFullScreenContentClosed.Add([note] { note("closed"); });
    ad.OnAdFullScreenContentFailed.Add([note](const AdError& e) { note("failed:" + std::to_string(e.code)); });
    ad.OnAdImpressionRecorded.Add([note] { note("impression"); });
    ad.OnAdPaid.Add([note](const AdValue& v) { note("paid:" + std::to_string(v.valueMicros) + " " + v.currencyCode); });
}

// Catches the single answer to a load. `done` tells "no answer yet" apart from "answered without
// an advert", which a null `ad` alone could not.
template <class Ad>
struct LoadResult {
    bool done = false;
    std::shared_ptr<Ad> ad;
    std::optional<AdError> error;
    auto Callback() {
        // The lambda captures this object's address, so the result must not be moved or destroyed
        // while its load is pending.
        return [this](std::shared_ptr<Ad> a, std::optional<AdError> e) {
            done = true;
            ad = std::move(a);
            error = std::move(e);
        };
    }
};

TEST(SimMainAdNetworkTest, InitialisationCompletesAfterItsDelayAndNeverWhenItFails) {
    {
        AdSimEngine sim(Fast);
        bool done = false;
        // Storing status.ready means `done` becomes true only if the callback runs and also
        // reports success.
        sim.Main().Initialize([&](const AdInitializationStatus& status) { done = status.ready; });
        EXPECT_FALSE(done);
        // 0.15 s is short of the 0.2 s delay; the further 0.1 s makes 0.25 s and passes it.
        sim.engine.Seconds(0.15);
        EXPECT_FALSE(done);
        sim.engine.Seconds(0.1);
        EXPECT_TRUE(done);
        EXPECT_TRUE(sim.Main().IsInitialized());
    }
    AdSimEngine failing(R"({"hopscotch": {"initSucceeds": false}})");
    bool called = false;
    failing.Main().Initialize([&](const AdInitializationStatus&) { called = true; });
    // Failure is silent: the callback is not called with a bad status, it is not called at all.
    // Code that waits for it gets no answer to act on.
    failing.engine.Seconds(5);
    EXPECT_FALSE(called);
    EXPECT_FALSE(failing.Main().IsInitialized());
}

TEST(SimMainAdNetworkTest, LoadsFollowTheUnitSequenceWithCodesThenItsFill) {
    // The first three loads use up the sequence. The fourth falls back to the fill of 0.0, which
    // cannot succeed, and so reports failCode 9.
    AdSimEngine sim(R"({"hopscotch": {"units": {"*": {"loadLatency": 0.1},
        "tiered": {"sequence": ["failed:3", "loaded", "failed:7"], "fill": 0.0, "failCode": 9}}}})");
    std::vector<std::string> seen;
    for (int i = 0; i < 4; ++i) {
        LoadResult<InterstitialAd> result;
        sim.Main().LoadInterstitial("tiered", {}, result.Callback());
        // 0.2 s outlasts the 0.1 s latency, so the answer arrives before `result` goes out of
        // scope.
        sim.engine.Seconds(0.2);
        ASSERT_TRUE(result.done);
        seen.push_back(result.ad ? "loaded" : "failed:" + std::to_string(result.error->code));
        // Exactly one of advert and error must be set. With an advert the sides are false and
        // true, with an error true and false; both or neither would make them equal.
        EXPECT_NE(result.ad == nullptr, !result.error.has_value());
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"failed:3", "loaded", "failed:7", "failed:9"}));

    // Another unit has its own counter and the "*" behaviour.
    LoadResult<RewardedAd> other;
    sim.Main().LoadRewarded("other", {}, other.Callback());
    sim.engine.Seconds(0.2);
    ASSERT_TRUE(other.ad);
    EXPECT_TRUE(other.ad->CanShowAd());
}

TEST(SimMainAdNetworkTest, NothingCallsBackInsideTheCallOrBeforeTheNextFrame) {
    // Zero delays are the hardest case for this rule, as nothing but the deferral itself keeps a
    // callback from running inside the call.
    AdSimEngine sim(R"({"hopscotch": {"initDelay": 0, "units": {"*": {"loadLatency": 0, "showDuration": 0}}}})");
    bool initialised = false;
    sim.Main().Initialize([&](const AdInitializationStatus&) { initialised = true; });
    EXPECT_FALSE(initialised);

    // A load started by a completion handler finishes on a later frame, not in the same delivery.
    std::vector<long> frames;
    // The function captures itself by reference so that its own completion can call it again; the
    // frame count in the callback stops the chain after three loads.
    std::function<void()> loadAgain = [&] {
        sim.Main().LoadAppOpen("app", ScreenOrientation::LandscapeLeft, {},
                               [&](std::shared_ptr<AppOpenAd>, std::optional<AdError>) {
                                   frames.push_back(sim.engine->GetClock().FrameCount());
                                   if (frames.size() < 3) loadAgain();
                               });
    };
    loadAgain();
    EXPECT_TRUE(frames.empty());
    sim.engine.Frames(5);
    // Three answers on strictly rising frame numbers show that a request made during delivery is
    // not picked up by that same delivery.
    ASSERT_EQ(frames.size(), 3u);
    EXPECT_LT(frames[0], frames[1]);
    EXPECT_LT(frames[1], frames[2]);
    EXPECT_TRUE(initialised);

    LoadResult<InterstitialAd> result;
    sim.Main().LoadInterstitial("i", {}, result.Callback());
    // One frame is enough here because the request was made between frames, unlike the one posted
    // into a frame below.
    sim.engine.Frames(1);
    ASSERT_TRUE(result.ad);
    Recorded log;
    Record(*result.ad, log, sim);
    result.ad->Show();
    // Show has only queued the advert: until a frame runs there is no event, no pause and nothing
    // reported as showing.
    EXPECT_TRUE(log.events.empty());
    EXPECT_FALSE(sim.Paused());
    EXPECT_FALSE(sim.Sim().ShowingAd());

    // Asked for during a frame: delivered on the next one, not by that frame's end.
    bool loadedDuringFrame = false;
    // Posting makes the load request happen while a frame is running, so the answer needs one more
    // frame after that.
    sim.engine->MainThread().Post([&] {
        sim.Main().LoadInterstitial("i", {}, [&](std::shared_ptr<InterstitialAd>, std::optional<AdError>) { loadedDuringFrame = true; });
    });
    sim.engine.Frames(1);
    EXPECT_FALSE(loadedDuringFrame);
    sim.engine.Frames(1);
    EXPECT_TRUE(loadedDuringFrame);

    bool ran = false;
    // Work handed over this way is also put off to the next frame instead of running inside the
    // call.
    sim.Main().RunOnMainThread([&] { ran = true; });
    EXPECT_FALSE(ran);
    sim.engine.Frames(1);
    EXPECT_TRUE(ran);
}

TEST(SimMainAdNetworkTest, AShownAdvertPausesTheGameUntilItClosesForEveryFormat) {
    // Each load stores its result as the common base type, so one loop can check three formats
    // with different callback types.
    struct Case {
        std::string format;
        std::function<void(AdSimEngine&, std::shared_ptr<FullScreenAd>&)> load;
    };
    std::vector<Case> cases = {
        {"interstitial", [](AdSimEngine& s, std::shared_ptr<FullScreenAd>& out) {
             s.Main().LoadInterstitial("i", {}, [&out](std::shared_ptr<InterstitialAd> ad, std::optional<AdError>) { out = ad; });
         }},
        {"rewarded", [](AdSimEngine& s, std::shared_ptr<FullScreenAd>& out) {
             s.Main().LoadRewarded("r", {}, [&out](std::shared_ptr<RewardedAd> ad, std::optional<AdError>) { out = ad; });
         }},
        {"appOpen", [](AdSimEngine& s, std::shared_ptr<FullScreenAd>& out) {
             s.Main().LoadAppOpen("a", ScreenOrientation::LandscapeLeft, {},
                                  [&out](std::shared_ptr<AppOpenAd> ad, std::optional<AdError>) { out = ad; });
         }},
    };
    for (auto& test : cases) {
        SCOPED_TRACE(test.format);
        AdSimEngine sim(Fast);
        std::shared_ptr<FullScreenAd> ad;
        test.load(sim, ad);
        sim.engine.Seconds(0.6);
        ASSERT_TRUE(ad);
        Recorded log;
        Record(*ad, log, sim);
        // Show is called through the concrete type, since the rewarded one takes a reward callback
        // and the others take nothing. One of the three casts matches. The null callback also
        // shows that a rewarded advert can run without anyone listening for its reward.
        if (auto* interstitial = dynamic_cast<InterstitialAd*>(ad.get())) interstitial->Show();
        if (auto* rewarded = dynamic_cast<RewardedAd*>(ad.get())) rewarded->Show(nullptr);
        if (auto* appOpen = dynamic_cast<AppOpenAd*>(ad.get())) appOpen->Show();
        // A rewarded advert reads loaded until it closes, as the real one does; the others are spent at once.
        EXPECT_EQ(ad->CanShowAd(), test.format == "rewarded");
        sim.engine.Frames(1);
        EXPECT_TRUE(sim.Paused());
        auto showing = sim.Sim().ShowingAd();
        ASSERT_TRUE(showing);
        EXPECT_EQ(showing->network, "hopscotch");
        EXPECT_EQ(showing->format, test.format);

        // Still within the 2.0 s show; the 0.2 s that follows takes it past the end.
        sim.engine.Seconds(1.9);
        EXPECT_TRUE(sim.Paused());
        sim.engine.Seconds(0.2);
        EXPECT_FALSE(sim.Paused());
        EXPECT_FALSE(sim.Sim().ShowingAd());
        EXPECT_FALSE(ad->CanShowAd());
        EXPECT_EQ(log.events, (std::vector<std::string>{"opened", "impression", "paid:2500 USD", "closed"}));
        // "closed" is also heard while paused, so the game resumes only after the close handlers
        // have run.
        EXPECT_EQ(log.pausedAt, (std::vector<std::string>{"paused", "paused", "paused", "paused"}));
    }
}

TEST(SimMainAdNetworkTest, RewardIsPaidOnlyWhenWatchedToTheEnd) {
    AdSimEngine sim(Fast);
    // Both passes use the same engine, so the second also needs the early close to have left
    // nothing showing or paused.
    for (bool closeEarly : {false, true}) {
        SCOPED_TRACE(closeEarly ? "closed early" : "watched");
        LoadResult<RewardedAd> result;
        sim.Main().LoadRewarded("r", {}, result.Callback());
        sim.engine.Seconds(0.6);
        ASSERT_TRUE(result.ad);
        EXPECT_EQ(result.ad->Reward().type, "Coins");
        std::vector<std::string> order;
        result.ad->OnAdFullScreenContentClosed.Add([&] { order.push_back("closed"); });
        result.ad->Show([&](const AdReward& reward) {
            order.push_back("earned " + reward.type + " " + std::to_string(static_cast<int>(reward.amount)));
        });
        // Halfway through the 2.0 s show, where neither a reward nor a close is due.
        sim.engine.Seconds(1.0);
        EXPECT_TRUE(order.empty());
        if (closeEarly) {
            // Closing early clears the showing advert at once, but the closed event and the end of
            // the pause wait for the next frame. The checks on both sides of Frames(1) fix that
            // split.
            EXPECT_TRUE(sim.Sim().CloseShowing());
            EXPECT_FALSE(sim.Sim().ShowingAd());
            EXPECT_TRUE(order.empty());
            EXPECT_TRUE(sim.Paused());
            sim.engine.Frames(1);
            EXPECT_EQ(order, (std::vector<std::string>{"closed"}));
            EXPECT_FALSE(sim.Paused());
            sim.engine.Seconds(2.0);  // the original close time passes without a reward
            EXPECT_EQ(order, (std::vector<std::string>{"closed"}));
        } else {
            sim.engine.Seconds(1.1);
            // The reward comes before the close, so a close handler can already know whether it
            // was earned.
            EXPECT_EQ(order, (std::vector<std::string>{"earned Coins 10", "closed"}));
        }
    }
    // With nothing on screen there is nothing to close, and the result says so.
    EXPECT_FALSE(sim.Sim().CloseShowing());
}

TEST(SimMainAdNetworkTest, FailedShowsReportTheirCodes) {
    // The show sequence is counted for the unit, not for the advert. Of two adverts loaded from
    // "flaky", the first one shown fails with 5 and the second is shown.
    AdSimEngine sim(R"({"hopscotch": {"units": {"*": {"loadLatency": 0.1, "showDuration": 3},
        "flaky": {"showSequence": ["failed:5", "shown"]}}}})");
    std::vector<std::shared_ptr<InterstitialAd>> ads;
    for (const char* unit : {"flaky", "flaky", "steady", "steady"}) {
        // All four loads have the same latency and are answered in the order requested, which the
        // indexes below rely on: 0 and 1 are "flaky", 2 and 3 "steady".
        sim.Main().LoadInterstitial(unit, {}, [&](std::shared_ptr<InterstitialAd> ad, std::optional<AdError>) { ads.push_back(ad); });
    }
    sim.engine.Seconds(0.2);
    ASSERT_EQ(ads.size(), 4u);
    // Sized up front because Record keeps references to the elements; growing the vector later
    // could move them and leave the handlers with dangling references.
    std::vector<Recorded> logs(4);
    for (size_t i = 0; i < 4; ++i) Record(*ads[i], logs[i], sim);

    ads[0]->Show();  // the unit's first show fails
    sim.engine.Frames(1);
    EXPECT_EQ(logs[0].events, (std::vector<std::string>{"failed:5"}));
    EXPECT_FALSE(sim.Paused());

    // This show lasts 3 s, so it is still covering the game during the remaining steps, which
    // advance only single frames.
    ads[1]->Show();
    sim.engine.Frames(1);
    EXPECT_EQ(logs[1].events.front(), "opened");
    ads[2]->Show();  // while another covers the game
    sim.engine.Frames(1);
    EXPECT_EQ(logs[2].events, (std::vector<std::string>{"failed:" + std::to_string(FullScreenAd::ErrorAnotherAdShowing)}));

    ads[1]->Show();  // shown once already
    // Unlike a spent advert, which reports ErrorAdNotReady, a destroyed one raises no event at all
    // when shown.
    ads[3]->Destroy();
    ads[3]->Show();
    sim.engine.Frames(1);
    EXPECT_EQ(logs[1].events.back(), "failed:" + std::to_string(FullScreenAd::ErrorAdNotReady));
    EXPECT_TRUE(logs[3].events.empty());
}

TEST(SimMainAdNetworkTest, BannersShowOnceLoadedAndFollowShowAndHide) {
    // 0.0012 EUR appears in the paid event as 1200 millionths. "broken" has a fill of 0, so its
    // load is sure to fail with code 2.
    AdSimEngine sim(R"({"hopscotch": {"units": {"*": {"loadLatency": 0.5, "revenue": 0.0012, "currency": "EUR"},
        "broken": {"fill": 0, "failCode": 2}}}})");
    auto banner = sim.Main().CreateBannerView("strip", BannerSize::Banner, AdPosition::Bottom);
    auto rect = sim.Main().CreateBannerView("broken", BannerSize::MediumRectangle, AdPosition::TopLeft);
    EXPECT_EQ(rect->Position(), AdPosition::TopLeft);
    std::vector<std::string> events;
    banner->OnAdLoaded.Add([&] { events.push_back("loaded"); });
    banner->OnAdPaid.Add([&](const AdValue& v) { events.push_back("paid " + std::to_string(v.valueMicros) + " " + v.currencyCode); });
    rect->OnAdFailedToLoad.Add([&](const AdError& e) { events.push_back("rect failed " + std::to_string(e.code)); });

    banner->Load({});
    rect->Load({});
    // Asking to show a banner does not put it on screen by itself; this one fails to load and must
    // stay invisible.
    rect->Show();
    EXPECT_FALSE(sim.Sim().IsBannerVisible(BannerSize::Banner));
    sim.engine.Seconds(0.6);
    EXPECT_EQ(events, (std::vector<std::string>{"loaded", "paid 1200 EUR", "rect failed 2"}));
    // Show was not called on this banner, so becoming visible once loaded is the default.
    EXPECT_TRUE(banner->IsVisible());
    EXPECT_TRUE(sim.Sim().IsBannerVisible(BannerSize::Banner));
    // Visibility is asked for by size, so the two views need different sizes to be told apart.
    EXPECT_FALSE(sim.Sim().IsBannerVisible(BannerSize::MediumRectangle));

    banner->Hide();
    EXPECT_FALSE(sim.Sim().IsBannerVisible(BannerSize::Banner));
    banner->Show();
    EXPECT_TRUE(sim.Sim().IsBannerVisible(BannerSize::Banner));
    banner->Destroy();
    EXPECT_FALSE(sim.Sim().IsBannerVisible(BannerSize::Banner));

    // Hidden before loading: loads but stays off screen.
    auto hidden = sim.Main().CreateBannerView("strip", BannerSize::MediumRectangle, AdPosition::Center);
    // The wish to stay hidden has to be remembered through the load, which would otherwise bring
    // the banner up.
    hidden->Hide();
    hidden->Load({});
    sim.engine.Seconds(0.6);
    EXPECT_TRUE(hidden->IsLoaded());
    EXPECT_FALSE(sim.Sim().IsBannerVisible(BannerSize::MediumRectangle));
    hidden.reset();  // a released view leaves the screen
    EXPECT_FALSE(sim.Sim().IsBannerVisible(BannerSize::MediumRectangle));
    // A load that does not fill is an ordinary outcome, so it must not be logged as an engine
    // error.
    EXPECT_TRUE(sim.engine.Errors().empty());
}

}  // namespace

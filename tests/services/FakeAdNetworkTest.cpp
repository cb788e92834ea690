/*
 * Plays a whole level with hand-written ad networks in place of the engine's own and checks that
 * the game loads, shows and reports adverts through them. The main fake records each request at
 * once but posts its answers to the engine's main-thread queue, so callbacks reach the game when
 * that queue is drained. The second fake never becomes initialised, which leaves the main one to
 * serve everything. The recorded loads and shows are what the test inspects afterwards.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "app/headless/GameCommands.h"
#include "app/headless/HeadlessRunner.h"
#include "platform/engine/Engine.h"
#include "platform/sdk/MainAdNetwork.h"
#include "platform/sdk/SecondAdNetwork.h"
#include "platform/store/PrefsStore.h"
#include "support/TestEngine.h"

namespace {

// Ad networks of the test's own that fill every request at once and close every advert on the
// next frame, as an SDK would: every answer comes later, through the main-thread queue.
class FakeMainNetwork : public MainAdNetwork {
public:
    // Must be set before the first request, because Later uses it without a check. The test fills
    // it in when the engine asks for its networks.
    MainThreadQueue* mainThread = nullptr;
    std::vector<std::string> loads;  // "format:adUnitId"
    std::vector<std::string> shows;

    void Initialize(std::function<void(const AdInitializationStatus&)> done) override {
        // The flag changes inside the posted work, so IsInitialized stays false until the queue
        // runs, and it is already true when the callback looks at it.
        Later([this, done] {
            _initialized = true;
            done({true, "fake"});
        });
    }
    bool IsInitialized() const override { return _initialized; }
    void SetRequestConfiguration(const RequestConfiguration& configuration) override { _configuration = configuration; }
    const RequestConfiguration& GetRequestConfiguration() const override { return _configuration; }

    std::shared_ptr<BannerView> CreateBannerView(const std::string& adUnitId, BannerSize size,
                                                 AdPosition position) override {
        auto banner = std::make_shared<Banner>(*this, adUnitId, size, position);
        _made.push_back(banner);
        return banner;
    }
    void LoadInterstitial(const std::string& adUnitId, const AdRequest&, LoadCallback<InterstitialAd> done) override {
        Load<Interstitial, InterstitialAd>("interstitial", adUnitId, std::move(done));
    }
    void LoadRewarded(const std::string& adUnitId, const AdRequest&, LoadCallback<RewardedAd> done) override {
        Load<Rewarded, RewardedAd>("rewarded", adUnitId, std::move(done));
    }
    void LoadAppOpen(const std::string& adUnitId, ScreenOrientation, const AdRequest&,
                     LoadCallback<AppOpenAd> done) override {
        Load<AppOpen, AppOpenAd>("appOpen", adUnitId, std::move(done));
    }
    void RunOnMainThread(std::function<void()> work) override { Later(std::move(work)); }

private:
    void Later(std::function<void()> work) { mainThread->Post(std::move(work)); }

    // Ad is the concrete fake to create and Base the interface that the callback expects. The
    // request is noted immediately, as in "interstitial:high" for unit "high", while the finished
    // advert is delivered later through the queue.
    template <class Ad, class Base>
    void Load(const char* format, const std::string& adUnitId, LoadCallback<Base> done) {
        loads.push_back(std::string(format) + ":" + adUnitId);
        auto ad = std::make_shared<Ad>(*this, format, adUnitId);
        _made.push_back(ad);  // posted events may outlive the game's hold on it
        // The empty second argument stands for no error, so every load succeeds. The captured
        // pointer also keeps the advert alive until delivery.
        Later([ad, done] { done(ad, std::nullopt); });
    }

    // Shared behaviour of the three full-screen formats. An advert can be used once: showing or
    // destroying it sets the flag that makes CanShowAd false, and nothing clears that flag.
    template <class Base>
    struct FullScreen : Base {
        // Only the pointer to the format text is kept, so callers must pass a string that lives as
        // long as the advert; the literals used in this class do.
        FullScreen(FakeMainNetwork& network, const char* format, std::string adUnitId)
            : network(network), format(format), unit(std::move(adUnitId)) {}
        const std::string& AdUnitId() const override { return unit; }
        bool CanShowAd() const override { return !shown; }
        void Destroy() override { shown = true; }
        // The show is recorded and the advert used up right away, but its events wait for the
        // queue. They then run in one piece in a fixed order: opened, reward if there is one,
        // closed. A listener for closing can therefore rely on the reward having been given.
        void Open(std::function<void()> earned) {
            shown = true;
            network.shows.push_back(std::string(format) + ":" + unit);
            network.Later([this, earned] {
                // Base is a template parameter, so its inherited members are found only through an
                // explicit this.
                this->OnAdFullScreenContentOpened.Raise();
                if (earned) earned();
                this->OnAdFullScreenContentClosed.Raise();
            });
        }
        FakeMainNetwork& network;
        const char* format;
        std::string unit;
        bool shown = false;
    };
    struct Interstitial : FullScreen<InterstitialAd> {
        using FullScreen::FullScreen;
        // An empty function means there is no reward to give, and Open skips that step.
        void Show() override { Open({}); }
    };
    struct AppOpen : FullScreen<AppOpenAd> {
        using FullScreen::FullScreen;
        void Show() override { Open({}); }
    };
    struct Rewarded : FullScreen<RewardedAd> {
        using FullScreen::FullScreen;
        void Show(std::function<void(const AdReward&)> onEarned) override {
            // Wraps the caller's callback so that Open needs to know nothing about rewards; the
            // amount matches what Reward returns.
            Open([onEarned] { onEarned({"coins", 1}); });
        }
        AdReward Reward() const override { return {"coins", 1}; }
    };
    struct Banner : BannerView {
        Banner(FakeMainNetwork& network, std::string unit, BannerSize size, AdPosition position)
            : network(network), unit(std::move(unit)), size(size), position(position) {}
        const std::string& AdUnitId() const override { return unit; }
        BannerSize Size() const override { return size; }
        AdPosition Position() const override { return position; }
        void Load(const AdRequest&) override {
            network.loads.push_back("banner:" + unit);
            // The banner counts as loaded at once, although listeners hear of it only when the
            // queue runs.
            loaded = true;
            network.Later([this] { OnAdLoaded.Raise(); });
        }
        void Show() override { hidden = false; }
        void Hide() override { hidden = true; }
        // Destroying only sets a flag. The object itself stays in the network's list, since a
        // posted load event may still refer to it.
        void Destroy() override { destroyed = true; }
        bool IsLoaded() const override { return loaded; }
        // Loading alone is enough to be visible, as a new banner starts out not hidden. Hide can
        // be undone by Show, but Destroy is final.
        bool IsVisible() const override { return loaded && !hidden && !destroyed; }
        FakeMainNetwork& network;
        std::string unit;
        BannerSize size;
        AdPosition position;
        bool loaded = false, hidden = false, destroyed = false;
    };

    bool _initialized = false;
    RequestConfiguration _configuration;
    // Holds adverts of different types in one list; each shared pointer still destroys its object
    // as the type it was created with. Entries are never removed, so they last as long as the
    // network.
    std::vector<std::shared_ptr<void>> _made;
};

// The second network never fills, so every advert comes from the main one.
class FakeSecondNetwork : public SecondAdNetwork {
public:
    std::vector<std::string> loads;
    bool initializeAsked = false;
    void SetSdkKey(const std::string&) override {}
    void InitializeSdk() override { initializeAsked = true; }
    // Loads are still recorded even though this is always false, so the test can prove that the
    // game requested nothing.
    bool IsInitialized() const override { return false; }
    void LoadInterstitial(const std::string& adUnitId) override { loads.push_back("interstitial:" + adUnitId); }
    bool IsInterstitialReady(const std::string&) const override { return false; }
    void ShowInterstitial(const std::string&, const std::string&) override {}
    void LoadRewardedAd(const std::string& adUnitId) override { loads.push_back("rewarded:" + adUnitId); }
    bool IsRewardedAdReady(const std::string&) const override { return false; }
    void ShowRewardedAd(const std::string&, const std::string&) override {}
};

// Looks for a substring, so "banner:" matches a banner request for any ad unit.
bool Contains(const std::vector<std::string>& list, const std::string& part) {
    for (const std::string& item : list) {
        if (item.find(part) != std::string::npos) return true;
    }
    return false;
}

TEST(FakeAdNetwork, ALevelIsPlayedWithTheAdNetworksATestHandsIn) {
    // Both fakes are declared before the engine, so they are destroyed after it and the raw
    // pointers it receives stay valid for its whole life.
    FakeMainNetwork main;
    FakeSecondNetwork second;
    TestEngine engine{TestEngine::Options{.bundledContent = true, .adNetworks = [&](Engine& e) {
                                              // The queue belongs to the engine, so this factory
                                              // is the first chance to connect it, before the
                                              // networks are handed over.
                                              main.mainThread = &e.MainThread();
                                              return AdNetworks{&main, &second};
                                          }}};
    ASSERT_TRUE(engine.Start());
    std::ostringstream out;
    HeadlessRunner runner(engine.Get(), out);
    AddGameCommands(runner);
    runner.Execute("autoplay 1");

    EXPECT_EQ(runner.ErrorCount(), 0) << out.str();
    EXPECT_TRUE(engine.LoggedContaining("autoplay: Chapter 1 level 1: completed in"));
    EXPECT_EQ(engine->Prefs().GetInt("mode0_UnlockLevel"), 2) << "the second level is open";
    EXPECT_TRUE(main.IsInitialized());
    EXPECT_TRUE(Contains(main.loads, "banner:")) << "the menus' banner came from the fake";
    EXPECT_TRUE(Contains(main.loads, "interstitial:"));
    EXPECT_TRUE(Contains(main.shows, "interstitial:")) << "the level's interstitials were shown by the fake";
    EXPECT_TRUE(second.initializeAsked) << "the game set up the second network it was handed";
    EXPECT_TRUE(second.loads.empty()) << "it never initialised, so nothing was loaded from it";
    // The game heard the fake's events: each shown interstitial was reported to analytics.
    int reported = 0;
    // A line counts only when it holds both quoted words, which keeps other events and other
    // formats out of the total.
    for (const std::string& line : engine.ReadLines("analytics/game.jsonl")) {
        if (line.find("\"Show\"") != std::string::npos && line.find("\"Interstitial\"") != std::string::npos) ++reported;
    }
    EXPECT_GE(reported, 1);
}

}  // namespace

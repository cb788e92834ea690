/*
 * Plays the main menu's prize wheel and its timed gift in a running engine, pressing buttons by
 * name and checking labels, coins and saved preferences. Each test has an engine of its own, and
 * the menu has to be reached before a button there can be pressed. Two kinds of time are involved:
 * Seconds and Frames run the game, while the wait for a free spin follows a wall clock that the
 * wheel fixture moves by hand. The gift's countdown is driven by game time alone.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "core/GamePrefsHandler.h"
#include "economy/Gift.h"
#include "economy/SpinWheelManager.h"
#include "platform/scene/SceneManager.h"
#include "platform/sim/AdSimulation.h"
#include "platform/store/PrefsStore.h"
#include "platform/ui/Button.h"
#include "services/Callbacks.h"
#include "economy/PressButton.h"
#include "support/TestEngine.h"
#include "ui/MenuFixture.h"

namespace {
using economytest::Click;

// Keeps the slots in wheel order, so a comparison checks position as well as content.
std::vector<std::string> SlotNames(const SpinWheelManager& wheel) {
    std::vector<std::string> names;
    for (const auto& slot : wheel.wheelSlots) names.push_back(slot->name);
    return names;
}

TEST(MenuWheel, LeavesOwnedItemsOffAndSpinsOnlyWhenAskedThenPaysWhatItWon) {
    TestEngine engine(TestEngine::Options{.bundledContent = true, .seed = 5});
    ASSERT_TRUE(engine.Start());
    ASSERT_TRUE(menutest::ReachMainMenu(engine));
    // Both unlocks come before the wheel is opened, which is why the list below offers "Dress 2"
    // and "Hair 2" instead.
    GamePrefsHandler::UnlockPlayer(1);      // "Dress 1"
    GamePrefsHandler::UnlockPlayerHair(1);  // "Hair 1"
    ASSERT_TRUE(Click(engine, "SpinGameButton"));
    SceneNode* pop = engine->Scenes().FindNode("/Navigator/SpinGame");
    ASSERT_TRUE(pop && pop->ActiveInHierarchy());
    auto* wheel = pop->GetComponent<SpinWheelManager>();
    EXPECT_EQ(SlotNames(*wheel), (std::vector<std::string>{"100 Coins", "200 Coins", "300 Coins", "Glasses 1", "500 Coins",
                                                           "Dress 2", "1000 Coins", "Hair 2"}));
    EXPECT_FALSE(wheel->isToNotSaveDataOnSpinStop);

    engine.Seconds(2.0);
    EXPECT_FALSE(wheel->wheelController->IsSpinning());  // no spin by itself in the menu
    ASSERT_TRUE(Click(engine, "SpinButton"));
    engine.Seconds(0.5);
    EXPECT_FALSE(Click(engine, "Collect"));  // nothing is paid while it turns
    engine.Seconds(4.0);
    // The cast gives null when there is no winner or it is not a WheelSlot, and the assertion
    // stops the test before the pointer is used.
    auto* won = dynamic_cast<WheelSlot*>(wheel->wheelController->Winner());
    ASSERT_NE(won, nullptr);
    // Read after the wheel stops but before Collect. Together the two coin checks below show the
    // balance was still 1000 here, so stopping alone paid nothing.
    int coins = GamePrefsHandler::Coins();
    ASSERT_TRUE(Click(engine, "Collect"));
    int wonCoins = won->rewardType == SpinWheelRewardType::Coins ? won->amount : 0;
    EXPECT_EQ(GamePrefsHandler::Coins(), coins + wonCoins);
    EXPECT_EQ(GamePrefsHandler::Coins(), 1000 + wonCoins);  // no completion coins outside a level
    // Only the branch matching the prize's type runs. Glasses are checked as unlocked, while
    // clothes and hair must also have become the current choice.
    if (won->rewardType == SpinWheelRewardType::Glasses) {
        EXPECT_TRUE(GamePrefsHandler::IsPlayerGlassesUnlocked(won->index));
    }
    if (won->rewardType == SpinWheelRewardType::Clothes) {
        EXPECT_EQ(GamePrefsHandler::CurrentPlayerNo(), won->index);
    }
    if (won->rewardType == SpinWheelRewardType::Hairs) {
        EXPECT_EQ(GamePrefsHandler::PlayerHairNo(), won->index);
    }
    EXPECT_FALSE(pop->ActiveSelf());  // Collect closes the wheel
}

// The menu wheel on a clock the test moves: each opening presses Spin, waits out a round and leaves
// by Collect, or by No Thanks when nothing can be collected.
class MenuWheelClock : public ::testing::Test {
protected:
    using Clock = std::chrono::system_clock;
    // In seconds: 14400 is 4 * 3600, shown on the button as "04:00:00".
    static constexpr long long Cooldown = 14400;

    void SetUp() override {
        ASSERT_TRUE(engine.Start());
        ASSERT_TRUE(menutest::ReachMainMenu(engine));
    }
    // Expects the menu with the wheel closed. Gives null when the menu button cannot be pressed or
    // the popup is not active a frame later.
    SpinWheelManager* Open() {
        if (!Click(engine, "SpinGameButton")) return nullptr;
        engine.Frames(1);
        SceneNode* pop = engine->Scenes().FindNode("/Navigator/SpinGame");
        return pop && pop->ActiveInHierarchy() ? pop->GetComponent<SpinWheelManager>() : nullptr;
    }
    // One opening: true when Spin was pressable and a round ran.
    bool Round() {
        // False also covers a wheel that did not open. The wait runs even without a spin, and the
        // way out is checked with EXPECT because gtest's ASSERT macros need a function returning
        // void.
        SpinWheelManager* wheel = Open();
        if (!wheel) return false;
        bool spun = Click(engine, "SpinButton");
        engine.Seconds(5.0);
        if (!Click(engine, "Collect")) {
            EXPECT_TRUE(Click(engine, "CrossCollect"));
        }
        engine.Frames(1);
        return spun;
    }
    std::string SpinLabel() {
        SceneNode* label = engine->Scenes().FindNode("/Navigator/SpinGame/SpinButton/Label");
        return label ? label->GetComponent<TextLabel>()->Text() : "";
    }
    // Whole seconds of the test's own clock, not of the real one, so expected times can be
    // compared exactly.
    long long Epoch() const { return std::chrono::duration_cast<std::chrono::seconds>(now.time_since_epoch()).count(); }

    // Must stay declared before engine: members are built in order and destroyed in reverse, so
    // the clock callback has a valid time for the engine's whole life.
    Clock::time_point now = Clock::from_time_t(1830000000);
    TestEngine engine{TestEngine::Options{.bundledContent = true, .wallClock = [this] { return now; }, .seed = 5}};
};

TEST_F(MenuWheelClock, FortyReopeningsPayOneRoundAndTheNextFreeRoundComesAfterTheCooldown) {
    EXPECT_EQ(engine->Prefs().GetString("nextFreeSpinTime", "unset"), "unset");
    ASSERT_TRUE(Round());
    // The exact match holds because now stands still while Round runs its frames. Here it is
    // 1830000000 + 14400 = 1830014400.
    EXPECT_EQ(engine->Prefs().GetString("nextFreeSpinTime"), std::to_string(Epoch() + Cooldown));
    const int coins = GamePrefsHandler::Coins();
    // A copy of every saved preference, so the comparison after the loop catches any change,
    // including a moved spin time.
    const auto saved = engine->Prefs().All();
    int spun = 0;
    for (int i = 0; i < 40; ++i) spun += Round() ? 1 : 0;
    EXPECT_EQ(spun, 0);
    EXPECT_EQ(GamePrefsHandler::Coins(), coins);
    EXPECT_EQ(engine->Prefs().All(), saved);  // no item either

    // The wheel says when the next free round comes, and offers one for an advert meanwhile.
    ASSERT_NE(Open(), nullptr);
    EXPECT_EQ(SpinLabel(), "04:00:00");
    EXPECT_TRUE(engine->Scenes().FindNode("/Navigator/SpinGame/SpinVideoButton")->ActiveInHierarchy());
    // One second short of the saved time: the label still counts and Spin stays refused. The next
    // second lands exactly on it, and that already counts as free.
    now += std::chrono::seconds(Cooldown - 1);
    engine.Frames(1);
    EXPECT_EQ(SpinLabel(), "00:00:01");
    EXPECT_FALSE(Click(engine, "SpinButton"));
    now += std::chrono::seconds(1);
    engine.Frames(1);
    EXPECT_EQ(SpinLabel(), "Spin");
    EXPECT_FALSE(engine->Scenes().FindNode("/Navigator/SpinGame/SpinVideoButton")->ActiveInHierarchy());
    ASSERT_TRUE(Click(engine, "SpinButton"));
    // Saved as soon as Spin is pressed, without waiting for the wheel to stop, and counted from
    // the moved clock: 1830014400 + 14400 = 1830028800.
    EXPECT_EQ(engine->Prefs().GetString("nextFreeSpinTime"), std::to_string(Epoch() + Cooldown));
}

TEST_F(MenuWheelClock, TheVideoButtonGivesAnotherRoundOnlyForAWatchedAdvert) {
    // Uses up the free round first, so any later spin can only come from the advert.
    ASSERT_TRUE(Round());
    for (bool watched : {false, true}) {
        SpinWheelManager* wheel = Open();
        ASSERT_NE(wheel, nullptr);
        ASSERT_TRUE(Click(engine, "SpinVideoButton")) << watched;
        EXPECT_EQ(Callbacks::AdType.value_or(""), "SpinWheel_Spin");
        engine.Seconds(1.5);
        ASSERT_TRUE(AdSimulation::Of(engine.Get()).IsShowing());
        // Closed early, or watched to its end.
        if (!watched) {
            ASSERT_TRUE(AdSimulation::Of(engine.Get()).CloseShowing());
        }
        // The frame limit makes an advert that never ends fail the checks below instead of hanging
        // the test. One closed early skips the loop.
        for (int frame = 0; frame < 3600 && AdSimulation::Of(engine.Get()).IsShowing(); ++frame) engine.Frames(1);
        engine.Frames(1);
        EXPECT_EQ(wheel->wheelController->IsSpinning(), watched);
        engine.Seconds(5.0);
        EXPECT_EQ(wheel->wheelController->RoundPlayed(), watched);
        EXPECT_EQ(wheel->ShownPrize().empty(), !watched);
        // The unwatched pass has no prize to collect, so it leaves through CrossCollect. Either
        // way the wheel is closed before the next pass opens it.
        if (!Click(engine, "Collect")) {
            EXPECT_TRUE(Click(engine, "CrossCollect"));
        }
    }
    // The advert's round leaves the free round's wait as it was.
    EXPECT_EQ(GamePrefsHandler::NextFreeSpinTime(), std::to_string(Epoch() + Cooldown));
}

TEST_F(MenuWheelClock, ASavedTimeFarAheadOrUnreadableWaitsAtMostOneCooldown) {
    struct Case {
        std::string saved;
        long long wait;
    };
    // The first case is 50 * 14400 = 720000 seconds ahead and is cut to 14400. A time 90 seconds
    // ahead is kept, while a past or unreadable one means no wait.
    const Case cases[] = {{std::to_string(Epoch() + 50 * Cooldown), Cooldown},  // the clock was set back
                          {std::to_string(Epoch() + 90), 90},
                          {std::to_string(Epoch() - 90), 0},
                          {"soon", 0}};
    SpinWheelManager* wheel = Open();
    ASSERT_NE(wheel, nullptr);
    for (const Case& c : cases) {
        // Changed while the wheel is open, so one frame must be enough for the label to follow the
        // saved value.
        GamePrefsHandler::SetNextFreeSpinTime(c.saved);
        engine.Frames(1);
        EXPECT_EQ(wheel->FreeSpinIn(), c.wait) << c.saved;
        EXPECT_EQ(SpinLabel(), c.wait ? SpinWheelManager::Countdown(c.wait) : "Spin") << c.saved;
    }
    EXPECT_TRUE(engine.LoggedContaining("Saved nextFreeSpinTime 'soon' is not a number of seconds"));
    // Relies on "soon" being the last case: the unreadable time is still saved here, and it must
    // not block the spin.
    EXPECT_TRUE(Click(engine, "SpinButton"));
}

// Uses a scene written by the test instead of the bundled content. The log has to give both the
// entry's position and the reason.
TEST(MenuWheel, NegativePrizeIsRefusedWhereItIsAuthored) {
    TestEngine engine;
    engine.WriteSceneTable({"Wheel"});
    engine.WriteContent("scenes/Wheel.json", R"({"nodes": [{"name": "W", "components": [{"type": "SpinWheelManager",
        "prizeData": [{"name": "Debt", "rewardType": 2, "amount": -100, "probability": 1}]}]}]})");
    engine.Start();
    EXPECT_TRUE(engine.LoggedContaining("prizeData[0]"));
    EXPECT_TRUE(engine.LoggedContaining("a prize amount cannot be negative"));
}

// Opens the menu with a chosen saved level and finds its gift. The pointer is null until Reach has
// run, so each test calls that first.
class MenuGift : public ::testing::Test {
protected:
    void Reach(int currentLevel) {
        ASSERT_TRUE(engine.Start());
        // Stored once the engine is up but before the menu is reached, so the menu starts from
        // this level.
        engine->Prefs().SetInt("currentLevel", currentLevel);
        ASSERT_TRUE(menutest::ReachMainMenu(engine));
        engine.Seconds(5.1);
        SceneNode* node = engine->Scenes().FindNode("Gift");
        ASSERT_NE(node, nullptr);
        gift = node->GetComponent<Gift>();
    }
    std::string Label() { return gift->timerText->Text(); }
    TestEngine engine{TestEngine::Options{.bundledContent = true}};
    Gift* gift = nullptr;
};

TEST_F(MenuGift, NeverAppearsBeforeTheFirstLevelIsCompleted) {
    Reach(0);
    // Well past the 10 seconds of the first countdown, so a gift that was merely late would show
    // up. A timerCount of -1 means no step has begun.
    engine.Seconds(30);
    EXPECT_FALSE(gift->gift->ActiveSelf());
    EXPECT_EQ(gift->timerCount, -1);
}

TEST_F(MenuGift, CountsDownEachStepPaysAfterAWatchedAdvertAndStartsAgainAfterTheFifth) {
    Reach(1);
    ASSERT_TRUE(gift->gift->ActiveInHierarchy());
    engine.Frames(1);
    EXPECT_EQ(Label(), "00:00:10");
    EXPECT_FALSE(Click(engine, "GiftButton"));  // not before it is ready
    int coins = GamePrefsHandler::Coins();
    const int rewards[] = {50, 75, 100, 175, 200};
    // The label after each payment, which is the wait for the following step: claiming the 50
    // coins of step 0 starts 30 seconds, and claiming the fifth returns to the first wait of 10.
    const char* starts[] = {"00:00:30", "00:01:00", "00:02:00", "00:03:00", "00:00:10"};
    for (int step = 0; step < 5; ++step) {
        // The extra tenth of a second carries the countdown safely past its end.
        engine.Seconds(Gift::StepSeconds[step] + 0.1);
        EXPECT_EQ(Label(), std::to_string(rewards[step]) + " Coins") << step;
        // The bar counts the step that is ready, not only those paid: 0.2 at the first and full at
        // the fifth.
        EXPECT_FLOAT_EQ(gift->fillbar->FillAmount(), (step + 1) / 5.0f);
        // An advert that is not watched pays nothing and leaves the gift ready.
        ASSERT_TRUE(Click(engine, "GiftButton"));
        EXPECT_EQ(Callbacks::AdType.value_or(""), "Gift");
        engine.Seconds(0.2);
        EXPECT_EQ(GamePrefsHandler::Coins(), coins);
        EXPECT_TRUE(gift->IsReady());
        // Reports a watched advert directly instead of playing one to its end. AdType is set first
        // so the callback runs with the gift as its purpose.
        Callbacks::AdType = "Gift";
        Callbacks::RewardedAdWatched();
        engine.Frames(1);
        // A running total, so a double or missing payment shows at once: 50, 125, 225, 400, then
        // 600 above the start.
        coins += rewards[step];
        EXPECT_EQ(GamePrefsHandler::Coins(), coins) << step;
        EXPECT_EQ(Label(), starts[step]) << step;
    }
    // Back to the first step, not to the -1 of a gift that never began.
    EXPECT_EQ(gift->timerCount, 0);
}

}  // namespace

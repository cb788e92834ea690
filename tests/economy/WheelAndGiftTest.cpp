/*
 * Plays the menu's prize wheel and timed gift in a running TestEngine, mostly through the same
 * button clicks a player makes, and checks the saved coins and unlocks afterwards. The wheel tests
 * open the popup, spin, collect, and compare the balance with the slot that won; another loads a
 * scene with a bad prize and reads the log. The gift tests share a fixture that saves a level,
 * reaches the menu and keeps the Gift component. Time moves only when a test asks the engine for
 * seconds or frames, so each wait is part of what is checked.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/GamePrefsHandler.h"
#include "economy/Gift.h"
#include "economy/SpinWheelManager.h"
#include "platform/scene/SceneManager.h"
#include "platform/store/PrefsStore.h"
#include "platform/ui/Button.h"
#include "services/Callbacks.h"
#include "economy/PressButton.h"
#include "support/TestEngine.h"
#include "ui/MenuFixture.h"

namespace {
using economytest::Click;

// Keeps the order of wheelSlots, so one comparison checks both which prizes are offered and where
// they sit.
std::vector<std::string> SlotNames(const SpinWheelManager& wheel) {
    std::vector<std::string> names;
    for (const auto& slot : wheel.wheelSlots) names.push_back(slot->name);
    return names;
}

TEST(MenuWheel, LeavesOwnedItemsOffAndSpinsOnlyWhenAskedThenPaysWhatItWon) {
    TestEngine engine(TestEngine::Options{.bundledContent = true, .seed = 5});
    ASSERT_TRUE(engine.Start());
    ASSERT_TRUE(menutest::ReachMainMenu(engine));
    // Ownership is saved before the popup opens. The slots are then expected to offer Dress 2 and
    // Hair 2, while Glasses 1, which is not owned, stays on the wheel.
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
    // Half a second after the click the wheel is still turning; 4.5 s after it the wheel is
    // expected to have stopped with a winner.
    engine.Seconds(0.5);
    EXPECT_FALSE(Click(engine, "Collect"));  // nothing is paid while it turns
    engine.Seconds(4.0);
    // The cast gives null both when there is no winner and when the winner is not a WheelSlot, so
    // the next check covers both.
    auto* won = dynamic_cast<WheelSlot*>(wheel->wheelController->Winner());
    ASSERT_NE(won, nullptr);
    int coins = GamePrefsHandler::Coins();
    ASSERT_TRUE(Click(engine, "Collect"));
    // A prize other than coins counts as 0, so the balance must then stay as it was. With 300
    // Coins won, both checks want 1300, which also fixes the starting balance at 1000.
    int wonCoins = won->rewardType == SpinWheelRewardType::Coins ? won->amount : 0;
    EXPECT_EQ(GamePrefsHandler::Coins(), coins + wonCoins);
    EXPECT_EQ(GamePrefsHandler::Coins(), 1000 + wonCoins);  // no completion coins outside a level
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

TEST(MenuWheel, NegativePrizeIsRefusedWhereItIsAuthored) {
    TestEngine engine;
    engine.WriteSceneTable({"Wheel"});
    engine.WriteContent("scenes/Wheel.json", R"({"nodes": [{"name": "W", "components": [{"type": "SpinWheelManager",
        "prizeData": [{"name": "Debt", "rewardType": 2, "amount": -100, "probability": 1}]}]}]})");
    engine.Start();
    // The message has to name the entry by its index, so that the bad prize can be found in the
    // scene data.
    EXPECT_TRUE(engine.LoggedContaining("prizeData[0]"));
    EXPECT_TRUE(engine.LoggedContaining("a prize amount cannot be negative"));
}

class MenuGift : public ::testing::Test {
protected:
    // The level is saved after the engine starts and before the menu is reached, because the gift
    // depends on it. ASSERT macros leave only this function when they fail, and gift is then still
    // null.
    void Reach(int currentLevel) {
        ASSERT_TRUE(engine.Start());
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
    // Three times the 10 s of the first countdown, so a gift that had started would be ready by
    // now.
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
    // Entry i is the label expected right after reward i is paid, which is the countdown of the
    // following step. The last entry is the first countdown again.
    const char* starts[] = {"00:00:30", "00:01:00", "00:02:00", "00:03:00", "00:00:10"};
    for (int step = 0; step < 5; ++step) {
        // The extra 0.1 s carries the countdown past zero, where the label changes from a time to
        // the reward. The bar then shows 0.2 at the first step and 1.0 at the fifth.
        engine.Seconds(Gift::StepSeconds[step] + 0.1);
        EXPECT_EQ(Label(), std::to_string(rewards[step]) + " Coins") << step;
        EXPECT_FLOAT_EQ(gift->fillbar->FillAmount(), (step + 1) / 5.0f);
        // An advert that is not watched pays nothing and leaves the gift ready.
        ASSERT_TRUE(Click(engine, "GiftButton"));
        EXPECT_EQ(Callbacks::AdType.value_or(""), "Gift");
        engine.Seconds(0.2);
        EXPECT_EQ(GamePrefsHandler::Coins(), coins);
        EXPECT_TRUE(gift->IsReady());
        // Calling the callback directly stands for a finished advert, so its type is set by hand
        // just before. Only this call may add coins: 50 after the first step, 125 after the
        // second, 600 after all five.
        Callbacks::AdType = "Gift";
        Callbacks::RewardedAdWatched();
        engine.Frames(1);
        coins += rewards[step];
        EXPECT_EQ(GamePrefsHandler::Coins(), coins) << step;
        EXPECT_EQ(Label(), starts[step]) << step;
    }
    // The counter is back at the first step, unlike the -1 of a gift that never started.
    EXPECT_EQ(gift->timerCount, 0);
}

}  // namespace

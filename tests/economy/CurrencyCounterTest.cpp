#include <gtest/gtest.h>

#include <limits>

#include "economy/CurrencyCounter.h"
#include "platform/scene/SceneManager.h"
#include "platform/store/PrefsStore.h"
#include "support/TestEngine.h"

namespace {

TEST(CurrencyCounter, SavesAtOnceFloorsAtZeroAndSaturates) {
    TestEngine engine(TestEngine::Options{.bundledContent = true});
    ASSERT_TRUE(engine.Start());
    engine.Seconds(2.5);  // main menu with the coins bar
    CurrencyCounter* wallet = CurrencyCounter::Instance;
    ASSERT_NE(wallet, nullptr);
    struct Case {
        int saved, amount, expected;
    };
    const int max = std::numeric_limits<int>::max();
    for (Case c : {Case{100, 50, 150}, Case{100, -150, 0}, Case{max - 10, 100, max}, Case{0, 0, 0}}) {
        engine->Prefs().SetInt("Coins", c.saved);
        wallet->UpdateCurrency(c.amount);
        EXPECT_EQ(engine->Prefs().GetInt("Coins", -1), c.expected) << c.saved << " + " << c.amount;
    }
    // The label counts up to the saved total over 2 s.
    engine->Prefs().SetInt("Coins", 100);
    wallet->UpdateCurrency(900);
    engine.Seconds(2.2);
    EXPECT_EQ(wallet->coinsText->Text(), "1000");
}

TEST(CurrencyCounter, RewardWithTheBarShownFliesSixCoinsAtMost) {
    TestEngine engine(TestEngine::Options{.bundledContent = true});
    ASSERT_TRUE(engine.Start());
    engine.Seconds(2.5);
    CurrencyCounter* wallet = CurrencyCounter::Instance;
    ASSERT_NE(wallet, nullptr);
    engine->Prefs().SetInt("Coins", 500);
    wallet->CurrencyReward(-50);
    engine.Seconds(0.8);
    SceneNode* flying = engine->Scenes().FindNode("FlyingCoins");
    ASSERT_NE(flying, nullptr);
    EXPECT_EQ(flying->ChildCount(), 6u);
    EXPECT_EQ(engine->Prefs().GetInt("Coins", -1), 450);
    engine.Seconds(1.5);
    EXPECT_EQ(flying->ChildCount(), 0u);
}

}  // namespace

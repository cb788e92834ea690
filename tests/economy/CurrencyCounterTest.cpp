#include <gtest/gtest.h>

#include <limits>

#include "economy/CurrencyCounter.h"
#include "platform/scene/SceneManager.h"
#include "platform/store/PrefsStore.h"
#include "core/SoundController.h"
#include "platform/audio/AudioSource.h"
#include "support/TestEngine.h"
#include "ui/MenuFixture.h"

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

TEST(CurrencyCounter, RewardFliesOneCoinPerCoinUpToSix) {
    TestEngine engine(TestEngine::Options{.bundledContent = true});
    ASSERT_TRUE(engine.Start());
    ASSERT_TRUE(menutest::ReachMainMenu(engine));
    CurrencyCounter* wallet = CurrencyCounter::Instance;
    ASSERT_NE(wallet, nullptr);
    SceneNode* flying = engine->Scenes().FindNode("FlyingCoins");
    ASSERT_NE(flying, nullptr);
    struct Case {
        int amount;
        size_t coins;
    };
    for (Case c : {Case{0, 0}, Case{3, 3}, Case{6, 6}, Case{500, 6}}) {
        engine->Prefs().SetInt("Coins", 100);
        wallet->CurrencyReward(c.amount);
        engine.Seconds(0.8);
        EXPECT_EQ(flying->ChildCount(), c.coins) << c.amount;
        EXPECT_EQ(engine->Prefs().GetInt("Coins", -1), 100 + c.amount) << c.amount;
        engine.Seconds(1.5);
        EXPECT_EQ(flying->ChildCount(), 0u) << c.amount;
    }
}

TEST(CurrencyCounter, RewardWithTheBarHiddenOnlySaves) {
    TestEngine engine(TestEngine::Options{.bundledContent = true});
    ASSERT_TRUE(engine.Start());
    ASSERT_TRUE(menutest::ReachMainMenu(engine));
    CurrencyCounter* wallet = CurrencyCounter::Instance;
    ASSERT_NE(wallet, nullptr);
    engine->Prefs().SetInt("Coins", 100);
    SharedUI::Instance->CloseSpecialMenu();
    wallet->CurrencyReward(250);
    EXPECT_EQ(engine->Prefs().GetInt("Coins", -1), 350);
    engine.Seconds(0.5);
    EXPECT_EQ(engine->Scenes().FindNode("FlyingCoins")->ChildCount(), 0u);
    SharedUI::Instance->SpecialMenus("CoinsBar");
    EXPECT_EQ(wallet->coinsText->Text(), "350");
}

// Coins that arrive during play are silent; in menus each one chimes.
TEST(CurrencyCounter, CoinsArriveSilentlyDuringPlay) {
    for (bool inPlay : {true, false}) {
        SCOPED_TRACE(inPlay ? "HUD" : "MainMenu");
        TestEngine engine(TestEngine::Options{.bundledContent = true});
        ASSERT_TRUE(engine.Start());
        ASSERT_TRUE(menutest::ReachMainMenu(engine));
        if (inPlay) {
            menutest::AddGameplayRegistry(engine, {"HUD"});
            SharedUI::Instance->SwitchMenu("HUD");
        }
        ASSERT_TRUE(SharedUI::Instance->IsSpecialMenuActive("CoinsBar"));
        SoundController* sound = SoundController::Instance;
        AudioSource* effects = sound->soundAudioSource.Get();
        sound->MuteSound();
        const int playsBefore = effects->PlayCount();
        CurrencyCounter::Instance->CurrencyReward(1);
        engine.Seconds(0.1);
        SceneNode* coin = engine->Scenes().FindNode("FlyingCoins")->Child(0);
        ASSERT_NE(coin, nullptr);
        AudioSource* chime = coin->GetComponent<AudioSource>();
        ASSERT_NE(chime, nullptr);
        EXPECT_EQ(chime->Volume() == 0.0f, inPlay);
        engine.Seconds(1.5);
        EXPECT_EQ(effects->PlayCount() == playsBefore, inPlay);
        if (!inPlay) { EXPECT_EQ(effects->Clip(), sound->buySound.Get()); }
    }
}

}  // namespace

/*
 * Drives the coin wallet inside a started engine with the bundled content and checks what it
 * saves, what flies across the coins bar and where the bar itself goes. Each test first brings up
 * the main menu and then takes the wallet from CurrencyCounter::Instance. The saved "Coins" value
 * is the truth that the label and the flying coins catch up with, so the tests step time by set
 * spans between an action and its visible effect. Tests that vary the menu or the banner position
 * build a new engine for each pass, so nothing carries over.
 */
#include <gtest/gtest.h>

#include <limits>

#include "economy/CurrencyCounter.h"
#include "platform/kit/TweenMove.h"
#include "platform/ui/RectTransform.h"
#include "services/AdmobManager.h"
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
    // The second case would reach -50 and is held at 0. The third would pass the largest int by 90
    // and must stay at max instead of wrapping to a negative total.
    for (Case c : {Case{100, 50, 150}, Case{100, -150, 0}, Case{max - 10, 100, max}, Case{0, 0, 0}}) {
        // The total is written straight to the store, so the wallet has to add to what is saved
        // there and not to a number it remembers from the previous case.
        engine->Prefs().SetInt("Coins", c.saved);
        wallet->UpdateCurrency(c.amount);
        EXPECT_EQ(engine->Prefs().GetInt("Coins", -1), c.expected) << c.saved << " + " << c.amount;
    }
    // The label counts up to the saved total over 2 s.
    engine->Prefs().SetInt("Coins", 100);
    wallet->UpdateCurrency(900);
    // 100 + 900 makes 1000, and 2.2 s leaves a margin of 0.2 s after the count ends.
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
    // A charge takes the same path as a gain: 500 - 50 leaves 450, and six coins fly for it.
    wallet->CurrencyReward(-50);
    // At 0.8 s all six coins are out and none has been removed yet. After another 1.5 s the parent
    // must be empty again.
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
    // Zero flies nothing, 3 and 6 fly one coin each per unit, and 500 is cut to six coins while
    // the full 500 is still saved, giving 600.
    for (Case c : {Case{0, 0}, Case{3, 3}, Case{6, 6}, Case{500, 6}}) {
        engine->Prefs().SetInt("Coins", 100);
        wallet->CurrencyReward(c.amount);
        engine.Seconds(0.8);
        EXPECT_EQ(flying->ChildCount(), c.coins) << c.amount;
        EXPECT_EQ(engine->Prefs().GetInt("Coins", -1), 100 + c.amount) << c.amount;
        // The coins of this case must be gone before the next one starts, or they would be added
        // to its count.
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
    // The bar has to be closed before the reward, because its state at that moment decides whether
    // coins fly.
    SharedUI::Instance->CloseSpecialMenu();
    wallet->CurrencyReward(250);
    EXPECT_EQ(engine->Prefs().GetInt("Coins", -1), 350);
    engine.Seconds(0.5);
    EXPECT_EQ(engine->Scenes().FindNode("FlyingCoins")->ChildCount(), 0u);
    SharedUI::Instance->SpecialMenus("CoinsBar");
    // No time passes between opening the bar and this check, so the label must show the saved
    // total at once instead of counting up to it.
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
        // The bar must be showing in the HUD as well. With it hidden no coin would fly, and there
        // would be no chime to examine.
        ASSERT_TRUE(SharedUI::Instance->IsSpecialMenuActive("CoinsBar"));
        SoundController* sound = SoundController::Instance;
        AudioSource* effects = sound->soundAudioSource.Get();
        sound->MuteSound();
        // The count is taken just before the reward, so sounds played on the way to the menu do
        // not matter.
        const int playsBefore = effects->PlayCount();
        CurrencyCounter::Instance->CurrencyReward(1);
        // The coin is examined early in its flight, since it leaves its parent once it has landed.
        engine.Seconds(0.1);
        SceneNode* coin = engine->Scenes().FindNode("FlyingCoins")->Child(0);
        ASSERT_NE(coin, nullptr);
        AudioSource* chime = coin->GetComponent<AudioSource>();
        ASSERT_NE(chime, nullptr);
        // Comparing with inPlay states both halves in one line: the volume is exactly zero during
        // play and something else in the menu.
        EXPECT_EQ(chime->Volume() == 0.0f, inPlay);
        engine.Seconds(1.5);
        // The shared effects source follows the same rule: its count stays put during play and
        // changes in the menu, where the last clip must be buySound.
        EXPECT_EQ(effects->PlayCount() == playsBefore, inPlay);
        if (!inPlay) { EXPECT_EQ(effects->Clip(), sound->buySound.Get()); }
    }
}

}  // namespace

namespace {
TEST(CurrencyCounter, TheBarMovesDownOnlyForABannerAtTheTop) {
    for (AdPosition at : {AdPosition::Bottom, AdPosition::Top}) {
        TestEngine engine(TestEngine::Options{.bundledContent = true});
        ASSERT_TRUE(engine.Start());
        engine.Frames(1);
        ASSERT_NE(AdmobManager::Instance, nullptr);
        // The position is set before the menu is reached, because the menu loads its banner with
        // it.
        AdmobManager::Instance->bannerPosition = at;
        ASSERT_TRUE(menutest::ReachMainMenu(engine));
        engine.Seconds(2.5);  // the menu's banner loads and the bar slides
        ASSERT_TRUE(AdmobManager::Instance->IsBannerReady());
        // The banner is already up here, so this second show must leave the bar's target at the
        // same fixed position and not push it down once more.
        AdmobManager::Instance->ShowBanner("banner");  // as every return to a menu does
        engine.Seconds(1);
        CurrencyCounter* bar = CurrencyCounter::Instance;
        ASSERT_NE(bar, nullptr);
        const Vector2 expected = at == AdPosition::Top ? bar->positionWithBanner : bar->positionWithoutBanner;
        // The tween's target is compared, not the bar's current place, so the check does not
        // depend on the slide having finished.
        EXPECT_EQ(bar->tween->Target().x, expected.x);
        EXPECT_EQ(bar->tween->Target().y, expected.y) << (at == AdPosition::Top ? "top" : "bottom");
    }
}
}  // namespace

namespace {
Vector2 Centre(SceneNode* node) { return RectTransform::RectOf(*node).Center(); }

TEST(CurrencyCounter, CoinsAndTheLabelFlyOnScreenToTheIconAndTheCoinsGrow) {
    TestEngine engine(TestEngine::Options{.bundledContent = true});
    ASSERT_TRUE(engine.Start());
    ASSERT_TRUE(menutest::ReachMainMenu(engine));
    CurrencyCounter* wallet = CurrencyCounter::Instance;
    SceneNode* start = engine->Scenes().FindNode("/Navigator/CoinsBar/StartPosition");
    SceneNode* icon = engine->Scenes().FindNode("/Navigator/CoinsBar/CoinIcon");
    SceneNode* label = engine->Scenes().FindNode("/Navigator/CoinsBar/RewardEffect");
    SceneNode* flying = engine->Scenes().FindNode("/Navigator/CoinsBar/FlyingCoins");
    ASSERT_TRUE(wallet && start && icon && label && flying);
    // The length of the whole flight serves as the unit for the distance checks below. It must be
    // large, or a coin could count as near the start and near the icon at once.
    const float far = (Centre(icon) - Centre(start)).Magnitude();
    ASSERT_GT(far, 100.0f);

    wallet->CurrencyReward(1);
    // Three frames are enough for the coin to appear while it has barely left the start.
    engine.Frames(3);
    ASSERT_EQ(flying->ChildCount(), 1u);
    SceneNode* coin = flying->Child(0);
    const float fullSize = 64.0f;
    EXPECT_LT((Centre(coin) - Centre(start)).Magnitude(), 0.1f * far);
    EXPECT_LT((Centre(label) - Centre(start)).Magnitude(), 0.1f * far);
    // The coin starts at about a fifth of its full width: 12.8, give or take 6.4.
    EXPECT_NEAR(RectTransform::RectOf(*coin).width, 0.2f * fullSize, 0.1f * fullSize);

    engine.Seconds(0.45);
    // A coin that jumped straight to the icon, or waited and then jumped, would fail here: between
    // 20% and 80% of the way must remain, with a width between 25.6 and 51.2.
    const float halfway = (Centre(coin) - Centre(icon)).Magnitude();
    EXPECT_GT(halfway, 0.2f * far);
    EXPECT_LT(halfway, 0.8f * far);
    EXPECT_GT(RectTransform::RectOf(*coin).width, 0.4f * fullSize);
    EXPECT_LT(RectTransform::RectOf(*coin).width, 0.8f * fullSize);

    engine.Seconds(0.45);
    // About 0.9 s into the flight the coin must still exist, which also keeps the coin pointer
    // usable for the checks that follow.
    ASSERT_EQ(flying->ChildCount(), 1u);
    EXPECT_LT((Centre(coin) - Centre(icon)).Magnitude(), 0.15f * far);
    EXPECT_GT(RectTransform::RectOf(*coin).width, 0.9f * fullSize);
    EXPECT_LT((Centre(label) - Centre(icon)).Magnitude(), 0.15f * far);
}
}  // namespace

/*
 * Plays through two shops in a running game: coin packs paid for by watching adverts, and a food
 * shelf paid for with coins. The advert test reports finished adverts through Callbacks and
 * follows the saved total and the counters of each pack. The food tests add a shopping list to a
 * loaded level, press the slot buttons and follow a purchase through the wallet, the list and a
 * journal of fired events. Both shops are entered from the main menu with 1000 coins in the
 * wallet, which the expected totals build on.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/GamePrefsHandler.h"
#include "economy/GamePlayCoinsStore.h"
#include "economy/GamePlayStore.h"
#include "level/GamePlayManager.h"
#include "level/LevelBasedParams.h"
#include "minigames/PurchasingTasks.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/Button.h"
#include "services/Callbacks.h"
#include "economy/PressButton.h"
#include "support/TestEngine.h"
#include "ui/MenuFixture.h"
#include "ui/SharedUI.h"

namespace {
using economytest::Click;

// As the network that showed the advert reports it; the wallet saves on the next frame.
void Watched(TestEngine& engine, const char* adType) {
    // The type must be set before the callback, as it tells the listeners which pack the advert
    // was for.
    Callbacks::AdType = adType;
    Callbacks::RewardedAdWatched();
    engine.Frames(2);
}

// The order is that of videoCounterTexts: index 0 belongs to the 3000 pack, 3 to the 12000 pack
// and 4 to the 15000 pack.
std::vector<std::string> Labels(const GamePlayCoinsStore& store) {
    std::vector<std::string> labels;
    for (const auto& label : store.videoCounterTexts) labels.push_back(label->Text());
    return labels;
}

TEST(CoinsStore, MultiAdvertPacksCountWatchedAdvertsAndPayOnTheLastOnlyWhileShown) {
    TestEngine engine(TestEngine::Options{.bundledContent = true});
    ASSERT_TRUE(engine.Start());
    ASSERT_TRUE(menutest::ReachMainMenu(engine));
    ASSERT_TRUE(Click(engine, "CoinsStoreButton"));
    auto* store = engine->Scenes().FindNode("/Navigator/CoinsStore")->GetComponent<GamePlayCoinsStore>();
    ASSERT_TRUE(store->IsActiveAndEnabled());
    EXPECT_EQ(Labels(*store), (std::vector<std::string>{"0/2", "0/3", "0/4", "0/5", "0/6"}));
    ASSERT_TRUE(Click(engine, "Pack3000"));
    // Pressing the pack names the advert but pays nothing. Watched sets the type again by itself,
    // so the button's own part is checked here.
    EXPECT_EQ(Callbacks::AdType.value_or(""), "3000Coins");

    Watched(engine, "3000Coins");
    EXPECT_EQ(GamePrefsHandler::Coins(), 1000);
    EXPECT_EQ(Labels(*store)[0], "1/2");
    // The second of two adverts pays 3000 on top of 1000 and sets the counter back to 0/2, ready
    // for another round.
    Watched(engine, "3000Coins");
    EXPECT_EQ(GamePrefsHandler::Coins(), 4000);
    EXPECT_EQ(Labels(*store)[0], "0/2");
    // This pack has no counter and pays after a single advert.
    Watched(engine, "1000Coins");
    EXPECT_EQ(GamePrefsHandler::Coins(), 5000);

    // The 12000 and 15000 packs keep counters of their own.
    Watched(engine, "12000Coins");
    EXPECT_EQ(Labels(*store), (std::vector<std::string>{"0/2", "0/3", "0/4", "1/5", "0/6"}));
    // The saved counters are numbered from one, so pack 4 is the label at index 3. Packs 3 and 5
    // must stay at zero, which shows that no neighbour shares the count.
    EXPECT_EQ(GamePrefsHandler::VideoPack4CounterGpStore(), 1);
    EXPECT_EQ(GamePrefsHandler::VideoPack5CounterGpStore(), 0);
    EXPECT_EQ(GamePrefsHandler::VideoPack3CounterGpStore(), 0);
    // Five of the six adverts pay nothing. The sixth pays 15000 on 5000, and the 12000 pack keeps
    // its 1/5 throughout.
    for (int i = 0; i < 5; ++i) Watched(engine, "15000Coins");
    EXPECT_EQ(GamePrefsHandler::Coins(), 5000);
    Watched(engine, "15000Coins");
    EXPECT_EQ(GamePrefsHandler::Coins(), 20000);
    EXPECT_EQ(Labels(*store), (std::vector<std::string>{"0/2", "0/3", "0/4", "1/5", "0/6"}));

    // With the store closed, a finished advert neither pays nor counts, for the pack with a
    // counter and the one without alike.
    SharedUI::Instance->CloseSubMenu();
    Watched(engine, "3000Coins");
    Watched(engine, "1000Coins");
    EXPECT_EQ(GamePrefsHandler::Coins(), 20000);
    EXPECT_EQ(GamePrefsHandler::VideoPack1CounterGpStore(), 0);
}

// A level of the class room with a shopping list added: Apple, then Milk.
class FoodStore : public ::testing::Test {
protected:
    // A failed ASSERT ends this method, and GoogleTest then skips the test body, so the tests can
    // use list and store without checking for null.
    void SetUp() override {
        ASSERT_TRUE(engine.Start());
        ASSERT_TRUE(menutest::ReachMainMenu(engine));
        SharedUI::Instance->SwitchMenu("LevelSelection");
        engine->Scenes().FindNode("Level1")->Find("Render")->GetComponent<Button>()->Click();
        // Waits up to 40 * 0.5 = 20 s of engine time, but stops as soon as the level exists.
        for (int i = 0; i < 40 && !(GamePlayManager::Instance && GamePlayManager::Instance->currentLevel.Get()); ++i)
            engine.Seconds(0.5);
        ASSERT_NE(GamePlayManager::Instance, nullptr);
        LevelBasedParams* level = GamePlayManager::Instance->currentLevel.Get();
        ASSERT_NE(level, nullptr);
        // The list is filled and its listeners are attached before the store menu opens, since the
        // rows of the store are expected to show these names.
        list = level->Node().AddComponent<PurchasingTasks>();
        list->tasks.resize(2);
        list->tasks[0].itemName = "Apple";
        list->tasks[1].itemName = "Milk";
        list->tasks[0].onItemPurchase.AddListener([this] { journal.push_back("Apple"); });
        list->tasks[1].onItemPurchase.AddListener([this] { journal.push_back("Milk"); });
        list->onPurchasingTasksCompletion.AddListener([this] { journal.push_back("complete"); });
        SharedUI::Instance->SwitchMenu("GamePlayStore");
        engine.Frames(2);
        store = engine->Scenes().FindNode("GamePlayStore")->GetComponent<GamePlayStore>();
        ASSERT_TRUE(store && store->IsActiveAndEnabled());
    }
    // Slot i is the node whose button the tests press as "Food" plus i. The index is not checked
    // and must be within items.
    SceneNode* Slot(int i) { return store->items[static_cast<size_t>(i)].Get(); }
    TestEngine engine{TestEngine::Options{.bundledContent = true}};
    // These two point at components held by scene nodes, so they are not deleted here and must not
    // outlive the level or the menu.
    PurchasingTasks* list = nullptr;
    GamePlayStore* store = nullptr;
    std::vector<std::string> journal;
};

TEST_F(FoodStore, BuyingTicksTheListAndCompletesItOnceInOrder) {
    EXPECT_EQ(menutest::LabelText(Slot(0)->Find("ItemBG/NameText")), "Apple");
    EXPECT_EQ(menutest::LabelText(Slot(0)->Find("ItemBG/yellow btn/PriceText")), "20");
    EXPECT_EQ(menutest::LabelText(store->listItems[1]->Find("ItemName")), "Milk");
    ASSERT_TRUE(Click(engine, "Food0"));  // Apple, 20
    engine.Frames(1);
    EXPECT_EQ(GamePrefsHandler::Coins(), 980);
    EXPECT_TRUE(list->tasks[0].isPurchased);
    EXPECT_TRUE(store->listItems[0]->Find("Check")->ActiveSelf());
    EXPECT_TRUE(Slot(0)->Find("ItemBG/ItemBought")->ActiveSelf());
    EXPECT_FALSE(Click(engine, "Food0"));  // a bought slot stays disabled
    ASSERT_TRUE(Click(engine, "Food2"));   // Sandwich, not on the list
    // The wallet pays for unlisted food too: 980 - 60 leaves 920, while the journal stays as it
    // was.
    EXPECT_EQ(GamePrefsHandler::Coins(), 920);
    EXPECT_EQ(journal, (std::vector<std::string>{"Apple"}));
    ASSERT_TRUE(Click(engine, "Food4"));  // Milk, 30
    // No frame runs between the press and this check, so the item's own event and then the
    // completion must fire within the click itself.
    EXPECT_EQ(journal, (std::vector<std::string>{"Apple", "Milk", "complete"}));
    EXPECT_EQ(GamePrefsHandler::Coins(), 890);
    int completions = 0;
    // Each matching entry adds one, so a completion logged twice would fail even if the journal
    // looked right.
    for (const LogEntry& entry : engine.LogEntries()) completions += entry.text == "PurchasingComplete";
    EXPECT_EQ(completions, 1);
}

TEST_F(FoodStore, RefusesWhatTheWalletCannotPay) {
    GamePrefsHandler::SetCoins(50);
    // The press itself succeeds, because a slot stays interactable when the wallet is short. The
    // refusal comes afterwards: 50 is less than 80, so nothing is taken and the slot can be tried
    // again later.
    ASSERT_TRUE(Click(engine, "Food6"));  // Pizza, 80
    EXPECT_TRUE(engine.Logged("Not Enough Coins for GamePlayStore"));
    EXPECT_EQ(GamePrefsHandler::Coins(), 50);
    EXPECT_FALSE(list->tasks[0].isPurchased);
    EXPECT_TRUE(Slot(6)->GetComponent<Button>()->Interactable());
    EXPECT_TRUE(SharedUI::Instance->IsSubMenuActive("noCoins"));
    EXPECT_FALSE(Slot(6)->Find("ItemBG/ItemBought")->ActiveSelf());
}

}  // namespace

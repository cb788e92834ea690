/*
 * Runs the character selection menu inside a test engine with bundled content and checks it
 * against the saved preferences. Preferences that matter at opening are set before Open(), since
 * the menu is expected to reflect them straight away. After that the tests act by tapping items
 * and panel buttons, then compare the previewed character, the lock and selection marks, the coins
 * and what was saved. A recurring rule is that looking at a locked item changes the preview but
 * not the saved choice.
 */
#include <gtest/gtest.h>

#include <vector>

#include "core/GamePrefsHandler.h"
#include "services/Callbacks.h"
#include "player/WardrobeFixture.h"

namespace {
using namespace wardrobetest;
using P = GamePrefsHandler;

TestEngine::Options Bundled() { return TestEngine::Options{.bundledContent = true}; }

TEST(CharacterSelection, OpensOnTheSavedDressWithItsLocksAndSelection) {
    TestEngine engine(Bundled());
    ASSERT_TRUE(engine.Start());
    // With a number at the end the key unlocks that dress; without one, as in the next statement,
    // it holds the dress being worn.
    for (int dress : {2, 5}) engine->Prefs().SetInt("currentPlayerNo" + std::to_string(dress), 1);
    engine->Prefs().SetInt("currentPlayerNo", 2);
    CharacterSelection* menu = Open(engine);
    ASSERT_NE(menu, nullptr);

    ASSERT_NE(menu->player.Get(), nullptr);
    EXPECT_EQ(menu->player->BodyIndex(), 0);
    EXPECT_EQ(menu->player->TextureIndex(), 2);
    EXPECT_TRUE(Node(engine, "Stage")->ActiveInHierarchy());
    for (int k = 0; k < 9; ++k) {
        // Dress 0 is open although no key was set for it.
        bool open = k == 0 || k == 2 || k == 5;
        EXPECT_EQ(Marked(Item(engine, "Dresses", k), "Lock"), !open) << "dress " << k;
        EXPECT_EQ(Marked(Item(engine, "Dresses", k), "SelectionIcon"), k == 2) << "dress " << k;
    }
    EXPECT_EQ(menu->LockedItems(), (std::vector<int>{1, 3, 4, 6, 7, 8}));
    EXPECT_FALSE(menu->BuyButtonsShown());
    EXPECT_EQ(P::CurrentPlayerNo(), 2);
    // Only the shown category's buttons can be pressed.
    EXPECT_FALSE(Item(engine, "Hairs", 0) && Item(engine, "Hairs", 0)->ActiveInHierarchy());
}

TEST(CharacterSelection, ALockedHairIsPreviewedAndBoughtOnlyWithEnoughCoins) {
    struct Case {
        int coinsBelowPrice;
        bool bought;
    };
    // Each case gets its own engine, so the purchase in the first cannot leave the hair unlocked
    // for the second.
    for (Case c : {Case{0, true}, Case{2, false}}) {
        TestEngine engine(Bundled());
        ASSERT_TRUE(engine.Start());
        CharacterSelection* menu = Open(engine);
        ASSERT_NE(menu, nullptr);
        ASSERT_TRUE(TapPanel(engine, "HairsTab"));
        ASSERT_TRUE(Tap(Item(engine, "Hairs", 3)));
        const int price = menu->CurrentShop()->price[3];
        // The second case sets the coins to price - 2, which has to stay above zero to mean a
        // player with some coins but too few.
        ASSERT_GT(price, 2);
        EXPECT_EQ(menu->player->HairIndex(), 3);
        EXPECT_EQ(menu->productPriceText->Text(), std::to_string(price));
        EXPECT_TRUE(menu->BuyButtonsShown());
        EXPECT_EQ(P::PlayerHairNo(), 0);
        // The tick stays on the saved hair while a locked one is only previewed.
        EXPECT_FALSE(Marked(Item(engine, "Hairs", 3), "SelectionIcon"));
        EXPECT_TRUE(Marked(Item(engine, "Hairs", 0), "SelectionIcon"));

        // Set after the item is on view, so the buy button has to judge the balance at the moment
        // of the tap. Having exactly the price is enough and leaves 0.
        P::SetCoins(price - c.coinsBelowPrice);
        ASSERT_TRUE(TapPanel(engine, "BuyCoinsButton"));
        SharedUI& ui = *SharedUI::Instance;
        EXPECT_EQ(ui.IsSubMenuActive("ItemBought"), c.bought);
        EXPECT_EQ(ui.IsSubMenuActive("noCoins"), !c.bought);
        // A refused purchase takes nothing.
        EXPECT_EQ(P::Coins(), c.bought ? 0 : price - 2);
        EXPECT_EQ(P::PlayerHairNo(), c.bought ? 3 : 0);
        EXPECT_EQ(P::IsPlayerHairUnlocked(3), c.bought);
        EXPECT_EQ(menu->BuyButtonsShown(), !c.bought);
        EXPECT_EQ(Marked(Item(engine, "Hairs", 3), "Lock"), !c.bought);
        EXPECT_EQ(Marked(Item(engine, "Hairs", 3), "SelectionIcon"), c.bought);
        EXPECT_EQ(Marked(Item(engine, "Hairs", 0), "SelectionIcon"), !c.bought);
        EXPECT_EQ(menu->productPriceText->Text(), c.bought ? "" : std::to_string(price));
    }
}

TEST(CharacterSelection, DressFourSwapsToBodyOneAndDressThreeReusesIt) {
    TestEngine engine(Bundled());
    ASSERT_TRUE(engine.Start());
    CharacterSelection* menu = Open(engine);
    ASSERT_NE(menu, nullptr);
    // Holds the character bodies. The child counts before and after show whether a body was
    // created or reused.
    SceneNode* spawn = menu->playerSpawnPoint.Get();
    SceneNode* first = &menu->player->Node();
    ASSERT_EQ(spawn->ChildCount(), 1u);

    ASSERT_TRUE(Tap(Item(engine, "Dresses", 4)));
    SceneNode* body1 = &menu->player->Node();
    EXPECT_NE(body1, first);
    // The earlier body is hidden, not removed, so it still counts as a child below.
    EXPECT_FALSE(first->ActiveSelf());
    EXPECT_EQ(menu->player->BodyIndex(), 1);
    EXPECT_EQ(menu->player->TextureIndex(), 4);
    EXPECT_EQ(body1->Layer(), CharacterSelection::PreviewLayer);

    ASSERT_TRUE(Tap(Item(engine, "Dresses", 3)));
    // Dresses 3 and 4 share body 1, so only the texture changes. The count of 2 confirms that no
    // third body was made.
    EXPECT_EQ(&menu->player->Node(), body1);
    EXPECT_EQ(menu->player->TextureIndex(), 3);
    EXPECT_EQ(spawn->ChildCount(), 2u);
    // Dress 4 is locked: previewed, never saved; dress 3 the same.
    EXPECT_EQ(P::CurrentPlayerNo(), 0);
}

TEST(CharacterSelection, NextGoesThroughTheTabsToLevelSelectionAndKeepsSelect) {
    TestEngine engine(Bundled());
    ASSERT_TRUE(engine.Start());
    CharacterSelection* menu = Open(engine);
    ASSERT_NE(menu, nullptr);
    // Fetched once and kept, so its text can still be read after the menu has been left.
    SceneNode* label = Node(engine, "Panel/NextButton/Label");
    ASSERT_TRUE(TapPanel(engine, "NextButton"));
    EXPECT_EQ(menu->CurrentShopTypeIndex(), 1);
    EXPECT_EQ(menutest::LabelText(label), "Next");
    EXPECT_TRUE(Marked(Node(engine, "Panel/HairsTab"), "Selected"));
    ASSERT_TRUE(TapPanel(engine, "NextButton"));
    EXPECT_EQ(menu->CurrentShopTypeIndex(), 2);
    EXPECT_EQ(menutest::LabelText(label), "Select");
    ASSERT_TRUE(TapPanel(engine, "NextButton"));
    EXPECT_TRUE(SharedUI::Instance->GetActiveMenu("LevelSelection"));
    EXPECT_FALSE(Node(engine, "Stage")->ActiveInHierarchy());
    // Leaving for level selection must not set the label back to Next.
    EXPECT_EQ(menutest::LabelText(label), "Select");
}

TEST(CharacterSelection, AWatchedShopVideoUnlocksTheViewedItem) {
    TestEngine engine(Bundled());
    ASSERT_TRUE(engine.Start());
    CharacterSelection* menu = Open(engine);
    ASSERT_NE(menu, nullptr);
    ASSERT_TRUE(TapPanel(engine, "GlassesTab"));
    ASSERT_TRUE(Tap(Item(engine, "Glasses", 2)));
    ASSERT_TRUE(TapPanel(engine, "BuyVideoButton"));
    // The tap only requests the video; the unlock is checked after the callback two statements
    // below.
    EXPECT_EQ(Callbacks::AdType.value_or(""), "ShopVideo");
    // Taken just before the reward, to show that the item is paid for by the video and not with
    // coins.
    const int coins = P::Coins();
    Callbacks::RewardedAdWatched();
    EXPECT_TRUE(P::IsPlayerGlassesUnlocked(2));
    EXPECT_EQ(P::PlayerGlassesNo(), 2);
    EXPECT_EQ(P::Coins(), coins);
    EXPECT_TRUE(SharedUI::Instance->IsSubMenuActive("Reward"));
    EXPECT_FALSE(Marked(Item(engine, "Glasses", 2), "Lock"));
}

TEST(CharacterSelection, ASavedItemOutsideTheInventoryFallsBackToItemZero) {
    TestEngine engine(Bundled());
    ASSERT_TRUE(engine.Start());
    // Both numbers lie outside what the menu offers and must be in place before it opens, because
    // the fallback happens while the saved look is applied.
    engine->Prefs().SetInt("playerHairNo", 40);
    engine->Prefs().SetInt("currentPlayerNo", 12);
    CharacterSelection* menu = Open(engine);
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->player->HairIndex(), 0);
    EXPECT_EQ(menu->player->BodyIndex(), 0);
    EXPECT_TRUE(engine.LoggedContaining("item 40 is not in category 1"));
    EXPECT_EQ(P::PlayerHairNo(), 40);  // nothing saved over it
}
}  // namespace

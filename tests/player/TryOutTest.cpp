/*
 * Takes a tried item from its offer in a level to the character that wears it. An
 * AttackCollections pickup draws an item other than the selected one, BuyInGameListener counts
 * down and raises the reward event for the item's type, and PlayerCustomization answers by
 * changing what the active character wears. The event carries no data, so the type and index
 * travel in fields of the gameplay screen registry, which must be filled before an event is raised
 * or the pop-up is activated. Each test starts its own bundled game through TryWorld, and saved
 * choices are set before the character or pickup is activated.
 */
#include <gtest/gtest.h>

#include <set>

#include "core/EventManager.h"
#include "core/GameManager.h"
#include "core/GamePrefsHandler.h"
#include "economy/BuyInGameListener.h"
#include "platform/content/ContentLibrary.h"
#include "player/AttackCollections.h"
#include "player/PlayerCustomization.h"
#include "player/WardrobeFixture.h"

namespace {
using P = GamePrefsHandler;

// A bundled game at its main menu with a gameplay registry added. Start stops at the first step
// that fails, so tests assert on it before using screens, which is null until the registry exists.
struct TryWorld {
    TestEngine engine{TestEngine::Options{.bundledContent = true}};
    GamePlayUIManager* screens = nullptr;

    bool Start() {
        if (!engine.Start() || !menutest::ReachMainMenu(engine)) return false;
        screens = menutest::AddGameplayRegistry(engine, {"HUD"}, {"TryPopUp"});
        return screens && GameManager::Instance;
    }
    // Returns null when the template cannot be instantiated. Tests read the worn indices straight
    // after this call without running a frame, so the character must be fully dressed by the time
    // it returns.
    PlayerCustomization* SpawnBody(int body) {
        SceneNode* node = engine->Content().Instantiate("Players/Body" + std::to_string(body), nullptr);
        if (!node) return nullptr;
        node->SetActive(true);
        return node->GetComponent<PlayerCustomization>();
    }
};

// Each flag decides for its own slot. With hair saved as 1 and tried as 4, a false flag gives 1
// and a true one 4; glasses go from 2 to 3 in the same way, so the middle case mixes tried hair
// with saved glasses.
TEST(PlayerCustomization, ACharacterMadeDuringATryWearsTheTriedItemsOverTheSavedOnes) {
    struct Case {
        bool hairTry, glassesTry;
        int hair, glasses;
    };
    for (Case c : {Case{false, false, 1, 2}, Case{true, false, 4, 2}, Case{true, true, 4, 3}}) {
        TryWorld world;
        ASSERT_TRUE(world.Start());
        P::UnlockPlayerHair(1);
        P::SetPlayerHairNo(1);
        P::UnlockPlayerGlasses(2);
        P::SetPlayerGlassesNo(2);
        P::SetCurrentPlayerNo(2);
        // The indices 4 and 3 are filled in even when a flag is false, which shows that an
        // inactive reward's index is ignored.
        GameManager::Instance->HairsTryReward = {c.hairTry, 4};
        GameManager::Instance->GlassesTryReward = {c.glassesTry, 3};
        PlayerCustomization* body = world.SpawnBody(0);
        ASSERT_NE(body, nullptr);
        EXPECT_EQ(body->HairIndex(), c.hair);
        EXPECT_EQ(body->GlassesIndex(), c.glasses);
        EXPECT_EQ(body->TextureIndex(), 2);  // the saved dress, one of this body's
        // Wearing hair 4 on trial must leave it locked.
        EXPECT_FALSE(P::IsPlayerHairUnlocked(4));
    }
}

TEST(PlayerCustomization, TheTryEventsDressTheActiveCharacterAndReuseEarlierModels) {
    TryWorld world;
    ASSERT_TRUE(world.Start());
    PlayerCustomization* body = world.SpawnBody(0);
    ASSERT_NE(body, nullptr);
    // Kept so that the node itself can be compared later: an equal index would not show whether
    // the model was reused.
    SceneNode* firstHair = body->TempHairs();
    ASSERT_NE(firstHair, nullptr);
    // The character reads the index from the registry while the event is handled, so it has to be
    // set before the raise.
    world.screens->ItemIndexNumber = 5;
    EventManager::OnInGameHairsRewardEvent.Raise();
    EXPECT_EQ(body->HairIndex(), 5);
    EXPECT_EQ(GameManager::Instance->HairsTryReward.active, true);
    EXPECT_EQ(GameManager::Instance->HairsTryReward.index, 5);
    EXPECT_FALSE(firstHair->ActiveSelf());
    // Back to hair 0: the model made at the start is shown again, not a new copy.
    world.screens->ItemIndexNumber = 0;
    EventManager::OnInGameHairsRewardEvent.Raise();
    EXPECT_EQ(body->TempHairs(), firstHair);
    // The two children are the models of hair 0 and hair 5. Going back to 0 only switched which
    // one is active; a fresh copy would make three.
    EXPECT_EQ(body->hairs->ChildCount(), 2u);
    EXPECT_FALSE(P::IsPlayerHairUnlocked(5));
    // This call takes the hair off, and -1 is the index reported when none is worn.
    body->HideTempProp(1);
    EXPECT_EQ(body->HairIndex(), -1);
}

// Repeated draws are gathered in a set that must equal all indices but the selected one: hair 2
// out of 0 to 5 leaves 0, 1, 3, 4 and 5. In the second case hair 0 and dress 0 are selected, yet
// glasses 0 is still offered, so only the selection of the pickup's own type counts.
TEST(AttackCollections, APickupNeverOffersTheSelectedItem) {
    struct Case {
        CollectionType type;
        int selectedHair, selectedGlasses, selectedDress;
        std::set<int> offered;
    };
    std::vector<Case> cases = {
        {CollectionType::Hairs, 2, -1, 0, {0, 1, 3, 4, 5}},
        {CollectionType::Glasses, 0, -1, 0, {0, 1, 2, 3}},  // no glasses worn: any pair
        {CollectionType::Glasses, 0, 3, 0, {0, 1, 2}},
        {CollectionType::Clothes, 0, -1, 4, {0, 1, 2, 3, 5, 6, 7, 8}},
    };
    for (const Case& c : cases) {
        TryWorld world;
        ASSERT_TRUE(world.Start());
        P::SetPlayerHairNo(c.selectedHair);
        P::SetPlayerGlassesNo(c.selectedGlasses);
        P::SetCurrentPlayerNo(c.selectedDress);
        SceneNode* node = world.engine->Scenes().CreateNode("TryPickup");
        // Inactive while the component is added and its type set, so that the first activation
        // already draws from the right category.
        node->SetActive(false);
        auto* pickup = node->AddComponent<AttackCollections>();
        pickup->_collectionType = c.type;
        std::set<int> offered;
        // A new item is drawn on each activation, hence the switch off at the end of the loop. If
        // the eight dresses are equally likely, the chance that 120 draws miss a given one is
        // (7/8)^120, about one in nine million.
        for (int draw = 0; draw < 120; ++draw) {
            node->SetActive(true);
            offered.insert(pickup->TextureIndex());
            ASSERT_NE(pickup->ItemObject.Get(), nullptr);
            node->SetActive(false);
        }
        EXPECT_EQ(offered, c.offered) << static_cast<int>(c.type);
    }
}

TEST(AttackCollections, WithNoOtherItemThePickupShowsAndOffersNothing) {
    TryWorld world;
    ASSERT_TRUE(world.Start());
    ShopsInventory* inventory = GameManager::Instance->shopsInventory.Get();
    ASSERT_NE(inventory, nullptr);
    Shop& glasses = inventory->shop[ShopsInventory::Glasses];
    // The choices are counted from the shop's sprites. One sprite leaves only index 0, which is
    // selected just below, so no candidate remains.
    glasses.sprite.resize(1);
    P::SetPlayerGlassesNo(0);
    SceneNode* node = world.engine->Scenes().CreateNode("TryPickup");
    node->SetActive(false);
    auto* pickup = node->AddComponent<AttackCollections>();
    pickup->_collectionType = CollectionType::Glasses;
    node->SetActive(true);
    EXPECT_EQ(pickup->TextureIndex(), -1);
    EXPECT_EQ(pickup->ItemObject.Get(), nullptr);
    EXPECT_EQ(node->ChildCount(), 0u);
    EXPECT_TRUE(world.engine.LoggedContaining("no item other than the selected one"));
}

// Seconds are counted from activation: at 1.0 the label reads 2, at 2.9 nothing has been raised,
// and at 3.1 the event has been raised exactly once.
TEST(BuyInGameListener, CountsDownThreeSecondsThenRaisesTheTryAndClosesAfterItsDelay) {
    struct Case {
        CollectionType type;
        const EngineSignal<>* event;
        double close;  // seconds after the event
    };
    for (Case c : {Case{CollectionType::Hairs, &EventManager::OnInGameHairsRewardEvent, 0.5},
                   Case{CollectionType::Glasses, &EventManager::OnInGameGlassesRewardEvent, 0.3},
                   Case{CollectionType::Clothes, &EventManager::OnInGameClothesRewardEvent, 0.0}}) {
        TryWorld world;
        ASSERT_TRUE(world.Start());
        SceneNode* holder = world.engine->Scenes().CreateNode("Pickup");
        SceneNode* item = holder->CreateChild("Item");
        SceneNode* popUp = world.engine->Content().Instantiate("UI/TryPopUp", world.engine->Scenes().CreateNode("Canvas"));
        ASSERT_NE(popUp, nullptr);
        auto* listener = popUp->GetComponent<BuyInGameListener>();
        ASSERT_NE(listener, nullptr);
        world.screens->_CollectionType = c.type;
        world.screens->ItemIndexNumber = 1;
        // Closing must leave both this object and its parent inactive, so the item gets a holder
        // of its own.
        world.screens->AttackObjectToDisable = item;
        int raised = 0;
        int id = c.event->Add([&] { ++raised; });
        popUp->SetActive(true);

        world.engine.Seconds(1.0);
        EXPECT_EQ(menutest::LabelText(popUp->Find("Frame/Timer/Count")), "2");
        // The image fills with the time gone by: 1 s of 3 is a third, and the margin of 0.05
        // allows for 0.15 s of drift.
        EXPECT_NEAR(listener->_fillingImage->FillAmount(), 1.0 / 3.0, 0.05);
        EXPECT_FALSE(menutest::LabelText(popUp->Find("Frame/Description")).empty());
        world.engine.Seconds(1.9);
        EXPECT_EQ(raised, 0);
        world.engine.Seconds(0.2);
        EXPECT_EQ(raised, 1);
        // For hairs, 0.4 s more brings the clock to 3.5 s with the pop-up still open, and 0.15 s
        // later it must be gone. Clothes have no delay, so there is no open phase to check.
        if (c.close > 0) {
            world.engine.Seconds(c.close - 0.1);
            EXPECT_TRUE(popUp->ActiveSelf()) << static_cast<int>(c.type);
        }
        world.engine.Seconds(0.15);
        EXPECT_FALSE(popUp->ActiveSelf()) << static_cast<int>(c.type);
        EXPECT_FALSE(holder->ActiveSelf());
        EXPECT_FALSE(item->ActiveSelf());
        // The handler captures raised by reference, and that variable ends with this pass of the
        // loop, so the handler must be removed first.
        c.event->Remove(id);
    }
}

TEST(BuyInGameListener, TheCloseButtonEndsTheOfferWithoutATry) {
    TryWorld world;
    ASSERT_TRUE(world.Start());
    SceneNode* popUp = world.engine->Content().Instantiate("UI/TryPopUp", world.engine->Scenes().CreateNode("Canvas"));
    ASSERT_NE(popUp, nullptr);
    world.screens->_CollectionType = CollectionType::Hairs;
    int raised = 0;
    int id = EventManager::OnInGameHairsRewardEvent.Add([&] { ++raised; });
    popUp->SetActive(true);
    world.engine.Seconds(1.0);
    ASSERT_TRUE(wardrobetest::Tap(popUp->Find("Frame/TryClose")));
    EXPECT_FALSE(popUp->ActiveSelf());
    // Together with the first second this makes 4 s, past the three-second countdown, so a
    // countdown that outlived the pop-up would show as a raise.
    world.engine.Seconds(3.0);
    EXPECT_EQ(raised, 0);
    EventManager::OnInGameHairsRewardEvent.Remove(id);
}
}  // namespace

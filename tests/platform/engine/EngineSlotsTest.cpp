/*
 * Checks that state the game reaches through fixed, global-looking names belongs to one engine and
 * goes when that engine goes. EngineSlots maps a key's address to a typed value, while the
 * constexpr names in front of it are constants and so can hold no state themselves: they read and
 * write through whichever engine is alive. Whether a TestEngine exists in a test therefore decides
 * what the names do there.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/EventManager.h"
#include "core/GameManager.h"
#include "platform/engine/EngineSignal.h"
#include "platform/engine/EngineSlot.h"
#include "platform/engine/EngineSlots.h"
#include "platform/engine/InstanceSlot.h"
#include "services/AppOpenAdManager.h"
#include "services/Callbacks.h"
#include "support/TestEngine.h"

namespace {

struct Manager {};
constexpr InstanceSlot<Manager> LastActive{};
// Unlike LastActive, this slot refuses a second object until the holder releases it.
constexpr InstanceSlot<Manager, SecondInstance::Ignored> FirstOnly{};
constexpr EngineSlot<int> Counter{};
constexpr EngineSignal<int> Ping{};

TEST(EngineSlots, EveryKeyKeepsItsOwnValueAsTheTableGrows) {
    EngineSlots slots;
    // Sized once, so each element keeps its address; the addresses are the keys and the ints
    // themselves are not used.
    std::vector<int> keys(300);
    EXPECT_EQ(slots.Find<int>(&keys[0]), nullptr);
    for (size_t i = 0; i < keys.size(); ++i) slots.At<int>(&keys[i]) = static_cast<int>(i) * 7;
    ASSERT_EQ(slots.Count(), keys.size());
    for (size_t i = 0; i < keys.size(); ++i) {
        ASSERT_NE(slots.Find<int>(&keys[i]), nullptr) << i;
        EXPECT_EQ(*slots.Find<int>(&keys[i]), static_cast<int>(i) * 7) << i;
    }
}

// A value whose destructor writes another slot, as a listener's captured state may.
struct Reentrant {
    EngineSlots* slots = nullptr;
    int* destroyed = nullptr;
    // Also runs for the temporary assigned in the loop of the test below, so Counter's key is in
    // the table before Clear begins.
    ~Reentrant() {
        if (destroyed) ++*destroyed;
        if (slots) slots->At<int>(&Counter) = 1;
    }
};

TEST(EngineSlots, ClearDestroysEachValueOnceAndSurvivesAValueThatUsesSlotsAsItGoes) {
    int destroyed = 0;
    EngineSlots slots;
    int keys[3];
    for (int& key : keys) slots.At<Reentrant>(&key) = Reentrant{&slots, &destroyed};
    destroyed = 0;  // the temporaries above
    slots.Clear();
    EXPECT_EQ(destroyed, 3);
    // Each destructor writes Counter's slot while Clear is running, and that entry must not be
    // left behind either.
    EXPECT_EQ(slots.Count(), 0u);
    EXPECT_EQ(slots.Find<Reentrant>(&keys[0]), nullptr);
}

TEST(InstanceSlot, TheObjectThatBecomesActiveTakesTheSlotUnlessTheClassIgnoresASecond) {
    // The engine is never started here: having one is enough for the names to store.
    TestEngine engine;
    Manager a, b;
    EXPECT_EQ(LastActive.Get(), nullptr);

    EXPECT_TRUE(LastActive.Activate(&a));
    EXPECT_TRUE(LastActive.Activate(&b));
    EXPECT_EQ(LastActive.Get(), &b);
    LastActive.Release(&a);  // not the holder: nothing changes
    EXPECT_EQ(LastActive.Get(), &b);
    LastActive.Release(&b);
    EXPECT_EQ(LastActive.Get(), nullptr);

    EXPECT_TRUE(FirstOnly.Activate(&a));
    EXPECT_FALSE(FirstOnly.Activate(&b));
    // The result says whether this call took the slot, not whether the object holds it.
    EXPECT_FALSE(FirstOnly.Activate(&a));  // already its own: nothing taken now
    EXPECT_EQ(FirstOnly.Get(), &a);
    FirstOnly.Release(&a);
    EXPECT_TRUE(FirstOnly.Activate(&b));
    EXPECT_EQ(FirstOnly.Get(), &b);
}

TEST(EngineSlots, WithNoEngineNamesReadEmptyAndWritesAreDropped) {
    Manager a;
    EXPECT_FALSE(LastActive.Activate(&a));
    EXPECT_EQ(LastActive.Get(), nullptr);
    Counter = 5;
    EXPECT_EQ(Counter.Get(), 0);
    int heard = 0;
    // Without an engine the listener is not kept, and the id returned is 0.
    EXPECT_EQ(Ping.Add([&](int) { ++heard; }), 0);
    Ping.Raise(1);
    EXPECT_EQ(heard, 0);
    EXPECT_EQ(Ping.Count(), 0u);
}

// What one game leaves in the game's static names is gone when the next engine starts.
TEST(EngineSlots, ANewEngineStartsWithEveryInstanceEventAndSharedValueEmpty) {
    {
        TestEngine first{TestEngine::Options{.bundledContent = true}};
        ASSERT_TRUE(first.Start());
        first.Frames(2);
        ASSERT_NE(GameManager::Instance.Get(), nullptr);
        ASSERT_NE(EventManager::Instance.Get(), nullptr);
        Callbacks::AdType = Callbacks::Gift;
        AppOpenAdManager::isInterstialAdPresent = true;
        EventManager::OnSpinGameClaimEvent.Add([] {});
        Callbacks::OnGift.Add([] {});
        ASSERT_EQ(Callbacks::AdType, "Gift");
        ASSERT_EQ(Callbacks::OnGift.Count(), 1u);
    }
    // The first engine has ended with its scope, so this read happens with no engine; the same
    // read is repeated below with a fresh one.
    EXPECT_EQ(GameManager::Instance.Get(), nullptr);

    TestEngine second;
    EXPECT_EQ(GameManager::Instance.Get(), nullptr);
    EXPECT_EQ(EventManager::Instance.Get(), nullptr);
    EXPECT_EQ(Callbacks::AdType.Get(), std::nullopt);
    EXPECT_FALSE(AppOpenAdManager::isInterstialAdPresent);
    EXPECT_EQ(EventManager::OnSpinGameClaimEvent.Count(), 0u);
    EXPECT_EQ(Callbacks::OnGift.Count(), 0u);
    // The reads above must not create entries of their own, or this count would not be zero.
    EXPECT_EQ(second->Slots().Count(), 0u);
}

}  // namespace

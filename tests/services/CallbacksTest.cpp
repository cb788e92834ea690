/*
 * Checks how a finished rewarded advert is turned into a reward: the string in Callbacks::AdType
 * selects which event is raised and which placement is written to analytics/game.jsonl. AdType and
 * the signals are static and outlive a single test, so each listener is removed by its id before
 * the local it captured goes away.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/EventManager.h"
#include "platform/store/PrefsStore.h"
#include "services/Callbacks.h"
#include "support/TestEngine.h"

namespace {

// One row of the reward table: the string put in AdType, the event it must raise and the placement
// text expected in the report.
struct RewardCase {
    const char* type;
    const EngineSignal<>* signal;
    const char* placement;
};

class CallbacksTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(engine.Start()); }
    // Gives the newest report, or an empty string when nothing was written, so that a search in it
    // simply fails.
    std::string LastAnalytics() {
        auto lines = engine.ReadLines("analytics/game.jsonl");
        return lines.empty() ? "" : lines.back();
    }
    TestEngine engine{TestEngine::Options{.bundledContent = true}};
};

TEST_F(CallbacksTest, EachRewardTypeRaisesItsEventAndReportsItsPlacement) {
    const RewardCase cases[] = {
        {"ShopVideo", &Callbacks::OnRewardItem, "Unlock Item"},
        {"Gift", &Callbacks::OnGift, "Gift"},
        {"UnlockMode", &Callbacks::OnRewardMode, "Mode Unlock"},
        {"TryLevel", &Callbacks::OnTryLevel, "Try Level"},
        {"SpinWheel", &Callbacks::OnRewardWheel, "Reward Spin Wheel"},
        {"1000Coins", &Callbacks::OnRewardCoins_1000, "1000 Coins"},
        {"3000Coins", &Callbacks::OnRewardCoins_3000, "3000 Coins"},
        {"5000Coins", &Callbacks::OnRewardCoins_5000, "5000 Coins"},
        {"8000Coins", &Callbacks::OnRewardCoins_8000, "8000 Coins"},
        {"12000Coins", &Callbacks::OnRewardCoins_12000, "12000 Coins"},
        {"15000Coins", &Callbacks::OnRewardCoins_15000, "15000 Coins"},
        {"SkipLevel", &Callbacks::OnSkipLevel, "Reward Skip Level"},
        {"SpinWheel_Spin", &Callbacks::OnSpinWheelSpin, "Spin Wheel Spin"},
        {"SpinWheel_Claim", &EventManager::OnSpinGameClaimEvent, "SpinWheel_Claim"},
        {"InGame_Glasses", &EventManager::OnInGameGlassesRewardEvent, "InGame_Glasses"},
        {"InGame_Hairs", &EventManager::OnInGameHairsRewardEvent, "InGame_Hairs"},
        {"InGame_Clothes", &EventManager::OnInGameClothesRewardEvent, "InGame_Clothes"},
    };
    for (const RewardCase& c : cases) {
        int raised = 0;
        // The listener holds a reference to this iteration's counter and must be removed before
        // the iteration ends.
        int id = c.signal->Add([&] { ++raised; });
        Callbacks::AdType = c.type;
        Callbacks::RewardedAdWatched();
        c.signal->Remove(id);
        EXPECT_EQ(raised, 1) << c.type;
        // The surrounding quotes demand the whole value. Without them "5000 Coins" would also be
        // found in "15000 Coins".
        EXPECT_NE(LastAnalytics().find(std::string("\"") + c.placement + "\""), std::string::npos)
            << c.type << ": " << LastAnalytics();
        EXPECT_NE(LastAnalytics().find("RewardReceived"), std::string::npos);
    }
}

TEST_F(CallbacksTest, UnsetUnknownAndMiscasedTypesDoNothing) {
    int raised = 0;
    int id = Callbacks::OnRewardItem.Add([&] { ++raised; });
    // Comparing with the count from before ignores whatever start-up has already reported.
    const size_t before = engine.ReadLines("analytics/game.jsonl").size();
    // This test has not assigned a type yet, so this call covers the unset case.
    Callbacks::RewardedAdWatched();
    // "shopvideo" differs from a working type only in case, which shows that matching is
    // case-sensitive.
    for (const char* type : {"shopvideo", "NoSuchReward", ""}) {
        Callbacks::AdType = type;
        Callbacks::RewardedAdWatched();
    }
    Callbacks::OnRewardItem.Remove(id);
    EXPECT_EQ(raised, 0);
    EXPECT_EQ(engine.ReadLines("analytics/game.jsonl").size(), before);
}

TEST_F(CallbacksTest, UnlockLevelPassesTheCurrentModesCountAndAlwaysReports) {
    std::vector<int> counts;
    int id = Callbacks::OnRewardLevel.Add([&](int value) { counts.push_back(value); });
    engine->Prefs().SetInt("currentMode", 1);
    engine->Prefs().SetInt("mode1_UnlockLevel", 4);
    Callbacks::AdType = "UnlockLevel";
    Callbacks::RewardedAdWatched();
    engine->Prefs().SetInt("currentMode", 3);
    Callbacks::RewardedAdWatched();
    Callbacks::OnRewardLevel.Remove(id);
    // One entry means that the call in mode 3 raised nothing; the 4 is mode1_UnlockLevel, read
    // while currentMode was 1.
    EXPECT_EQ(counts, std::vector<int>{4});
    EXPECT_NE(LastAnalytics().find("Level Unlock"), std::string::npos);
    EXPECT_EQ(Callbacks::AdType, "UnlockLevel");  // not cleared
}

}  // namespace

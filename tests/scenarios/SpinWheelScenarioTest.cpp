#include <gtest/gtest.h>

#include <string>

#include <nlohmann/json.hpp>

#include "support/HeadlessRun.h"

namespace {
using nlohmann::json;

int WonCoins(const json& won) { return won["kind"] == "Coins" ? won["amount"].get<int>() : 0; }

// The saved keys of an item won: unlocked, and selected as the current one.
void ExpectItemSaved(const json& prefs, const json& won, bool saved) {
    const std::string kind = won["kind"];
    if (kind == "Coins") return;
    const std::string prefix = kind == "Clothes" ? "currentPlayerNo" : kind == "Hairs" ? "playerHairNo" : "PlayerGlassesNo";
    const std::string unlocked = prefix + std::to_string(won["index"].get<int>());
    EXPECT_EQ(prefs.value(unlocked, 0) == 1, saved) << unlocked;
    if (saved) {
        EXPECT_EQ(prefs.value(prefix, -1), won["index"].get<int>()) << prefix;
    }
}

TEST(SpinWheelScenario, FirstWheelCollectsLaterWheelPaysOnlyAfterAWatchedClaim) {
    HeadlessRun run = HeadlessRun::Walkthrough("spinwheel.script");
    ASSERT_EQ(run.status, 0) << run.errors;
    const json& spinning = run.At("level 1 complete")["spin"];
    ASSERT_TRUE(spinning.is_object());
    EXPECT_TRUE(spinning["spinning"]);
    EXPECT_TRUE(spinning["collect"]);
    EXPECT_FALSE(spinning["claim"]);
    EXPECT_EQ(spinning["slots"].size(), 8u);

    const json& stopped = run.At("wheel")["spin"];
    ASSERT_TRUE(stopped.is_object());
    EXPECT_FALSE(stopped["spinning"]);
    const json won = stopped["won"];
    ASSERT_TRUE(won.is_object());
    ExpectItemSaved(run.At("wheel")["prefs"], won, true);  // saved as the first wheel stops
    EXPECT_EQ(run.At("wheel")["coins"], 1000);

    const json& collected = run.At("collected");
    EXPECT_TRUE(collected["spin"].is_null());  // Collect closes the wheel
    EXPECT_EQ(collected["coins"], 1000 + 500 + WonCoins(won));
    const int afterLevel1 = collected["coins"];

    // Level 2: no collect, only the claim.
    EXPECT_FALSE(run.At("level 2 complete")["spin"]["collect"]);
    const json& offered = run.At("wheel 2")["spin"];
    EXPECT_FALSE(offered["collect"]);
    EXPECT_TRUE(offered["claim"]);
    const json won2 = offered["won"];
    ASSERT_TRUE(won2.is_object());
    ExpectItemSaved(run.At("wheel 2")["prefs"], won2, false);  // held back

    // An advert closed early pays nothing and leaves the claim offered.
    EXPECT_EQ(run.At("advert closed early")["coins"], afterLevel1);
    EXPECT_TRUE(run.At("advert closed early")["spin"]["claim"]);
    ExpectItemSaved(run.At("advert closed early")["prefs"], won2, false);

    // A watched one pays the completion coins and the prize, and offers Collect, which pays no more.
    const json& claimed = run.At("claim watched");
    EXPECT_EQ(claimed["coins"], afterLevel1 + 500 + WonCoins(won2));
    EXPECT_TRUE(claimed["spin"]["collect"]);
    EXPECT_FALSE(claimed["spin"]["claim"]);
    EXPECT_EQ(claimed["spin"]["collected"]["coins"], 0);
    ExpectItemSaved(claimed["prefs"], won2, true);
    EXPECT_EQ(run.At("collected 2")["coins"], claimed["coins"]);
    EXPECT_TRUE(run.At("collected 2")["spin"].is_null());
}

}  // namespace

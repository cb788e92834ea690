#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "support/HeadlessRun.h"

namespace {
using nlohmann::json;

// The device clock of the menu-wheel runs: the system clock would let a second tick between a
// round and the dump after it.
constexpr long long DeviceClock = 1830000000;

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

// The menu wheel's free round, its cooldown as the runner reports it, and the advert round: closed
// early it spins nothing, watched it spins once more.
TEST(SpinWheelScenario, TheMenuWheelSaysWhenItsNextFreeRoundComesAndWhatARoundWon) {
    HeadlessRun run = HeadlessRun::Script(R"(wait 3.5
click SpinGameButton
wait 0.5
mark fresh
dump
click SpinButton
wait 5
mark won
dump
ad close
click Collect
click SpinGameButton
wait 0.5
mark reopened
dump
click SpinVideoButton
wait 1.5
ad close
wait 5
mark closed early
dump
click SpinVideoButton
wait 1.5
reward
ad close
wait 5
mark watched
dump
)", "--seed 3 --clock " + std::to_string(DeviceClock));
    EXPECT_EQ(run.status, 0) << run.errors;
    const json& fresh = run.At("fresh")["spin"];
    EXPECT_EQ(fresh["freeIn"], 0);
    EXPECT_TRUE(fresh["prize"].is_null());

    const json& won = run.At("won")["spin"];
    ASSERT_TRUE(won["won"].is_object());
    EXPECT_EQ(run.At("won")["prefs"].value("nextFreeSpinTime", ""), std::to_string(DeviceClock + 14400));
    EXPECT_EQ(won["freeIn"], 14400);
    EXPECT_TRUE(won["prize"].is_string());
    if (won["won"]["kind"] == "Coins") {
        EXPECT_EQ(won["prize"], "+" + std::to_string(won["won"]["amount"].get<int>()) + " coins");
    }
    const int paid = run.At("reopened")["coins"];
    EXPECT_EQ(paid, 1000 + WonCoins(won["won"]));

    const json& waiting = run.At("reopened");
    EXPECT_EQ(waiting["spin"]["freeIn"], 14400);
    EXPECT_TRUE(waiting["spin"]["prize"].is_null());
    std::vector<std::string> pressable;
    for (const json& widget : waiting["widgets"]) pressable.push_back(widget["name"]);
    EXPECT_EQ(std::count(pressable.begin(), pressable.end(), "SpinButton"), 0);
    EXPECT_EQ(std::count(pressable.begin(), pressable.end(), "SpinVideoButton"), 1);

    EXPECT_TRUE(run.At("closed early")["spin"]["won"].is_null());  // the advert was closed early
    EXPECT_EQ(run.At("closed early")["coins"], paid);
    EXPECT_TRUE(run.At("watched")["spin"]["won"].is_object());  // watched: one more round
    EXPECT_TRUE(run.At("watched")["spin"]["prize"].is_string());
    EXPECT_EQ(run.At("watched")["coins"], paid);  // paid by Collect, not by the spin
}

// The free round as the saved time of the next one and the device clock place it: due, counting down,
// and a time further off than one cooldown (the clock was set back) held to one cooldown.
TEST(SpinWheelScenario, TheMenuWheelCountsDownFromTheSavedTimeByTheDeviceClock) {
    struct Case {
        long long due;
        int freeIn;
        const char* label;
    };
    for (const Case& c : {Case{DeviceClock - 60, 0, "Spin"}, Case{DeviceClock, 0, "Spin"}, Case{DeviceClock + 3725, 3725, "01:02:05"},
                          Case{DeviceClock + 14400, 14400, "04:00:00"}, Case{DeviceClock + 90000, 14400, "04:00:00"}}) {
        HeadlessRun run = HeadlessRun::Script("pref nextFreeSpinTime string " + std::to_string(c.due) + R"(
wait 3.5
click SpinGameButton
wait 0.5
mark open
dump
wait 2
mark later
dump
)", "--seed 3 --clock " + std::to_string(DeviceClock));
        ASSERT_EQ(run.status, 0) << run.errors;
        for (const char* mark : {"open", "later"}) {
            const json& shown = run.At(mark);
            EXPECT_EQ(shown["spin"]["freeIn"], c.freeIn) << c.due << " " << mark;
            std::vector<std::string> pressable;
            for (const json& widget : shown["widgets"]) pressable.push_back(widget["name"]);
            EXPECT_EQ(std::count(pressable.begin(), pressable.end(), "SpinButton"), c.freeIn == 0 ? 1 : 0) << c.due;
            EXPECT_EQ(std::count(pressable.begin(), pressable.end(), "SpinVideoButton"), c.freeIn == 0 ? 0 : 1) << c.due;
        }
        EXPECT_EQ(run.At("later")["prefs"].value("nextFreeSpinTime", ""), std::to_string(c.due));
    }
}

TEST(SpinWheelScenario, AClockThatIsNotAWholeNumberOfSecondsStopsTheStart) {
    for (const char* clock : {"soon", "-1", "1.5", "99999999999", ""}) {
        HeadlessRun run = HeadlessRun::Script("dump\n", std::string("--clock '") + clock + "'");
        EXPECT_NE(run.status, 0) << clock;
        EXPECT_NE(run.errors.find("--clock needs a whole number of seconds"), std::string::npos) << clock << run.errors;
        EXPECT_TRUE(run.dumps.empty()) << clock;
    }
}

}  // namespace

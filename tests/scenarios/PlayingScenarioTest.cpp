// Playing a level with the on-screen controls and screens as a player does: sprinting, and skipping
// a failed level with a rewarded advert.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include <nlohmann/json.hpp>

#include "support/HeadlessRun.h"

namespace {
using nlohmann::json;

// From a fresh install (tutorial already seen) to the first level's HUD.
const char* const IntoLevelOnePastTheTutorial = "pref Tutorial int 1\nlevel 1 1\nclick OK\nwait 1\n";

// Straight-line distance over the ground between two dumps. Height (index 1) is left out: from (0,
// 0, 0) to (3, 5, 4) the result is 5.
double Distance(const json& from, const json& to) {
    const json& a = from["player"]["position"];
    const json& b = to["player"]["position"];
    return std::hypot(b[0].get<double>() - a[0].get<double>(), b[2].get<double>() - a[2].get<double>());
}

// The stick stays forward throughout and only the sprint button changes. Each pace is measured
// over the same 0.5 s, so the distances compare directly as speeds, and the 0.2 s before each
// measurement keeps the change of pace out of it.
TEST(PlayingScenario, HoldingTheSprintButtonRunsAndLettingGoWalks) {
    HeadlessRun run = HeadlessRun::Script(std::string(IntoLevelOnePastTheTutorial) +
                                              "axis Vertical 1\nwait 0.2\nmark walk\ndump\nwait 0.5\nmark walked\ndump\n"
                                              "press SprintButton\nwait 0.2\nmark run\ndump\nwait 0.5\nmark ran\ndump\n"
                                              "release SprintButton\nwait 0.2\nmark walk again\ndump\n"
                                              "wait 0.5\nmark walked again\ndump\n",
                                          "--ads none");
    EXPECT_EQ(run.status, 0) << run.errors;
    const double walking = Distance(run.At("walk"), run.At("walked"));
    const double running = Distance(run.At("run"), run.At("ran"));
    const double walkingAgain = Distance(run.At("walk again"), run.At("walked again"));
    EXPECT_GT(walking, 0.5);
    // The bounds scale with the measured walk: if it covers 1.0, the run must exceed 1.5 and the
    // second walk must land between 0.9 and 1.1.
    EXPECT_GT(running, 1.5 * walking) << "walking " << walking << ", running " << running;
    EXPECT_NEAR(walkingAgain, walking, 0.1 * walking);
}

// `screen` serves both as the menu name expected in the dump and as the generated test's name, so
// it may hold only characters that GoogleTest accepts in a name.
struct SkipCase {
    const char* screen;
    const char* reach;  // from the HUD, with an interstitial loaded by then
};

class SkipLevelScenario : public ::testing::TestWithParam<SkipCase> {};

// Follows one skip through four dumps: the screen before the click, the advert five frames after
// it, the saved progress once the advert has run, and the level loaded next.
TEST_P(SkipLevelScenario, SkipLevelShowsTheRewardedAdvertAloneAndSkips) {
    const SkipCase& c = GetParam();
    HeadlessRun run = HeadlessRun::Script(std::string(IntoLevelOnePastTheTutorial) + c.reach +
                                          "mark screen\ndump\nclick SkipLevel\nframes 5\nmark advert\ndump\n"
                                          "wait 6\nmark skipped\ndump\nwait 2.5\nmark next level\ndump\n");
    EXPECT_EQ(run.status, 0) << run.errors;
    EXPECT_EQ(run.At("screen")["menus"], json::array({c.screen}));
    EXPECT_TRUE(run.At("screen")["ads"]["showing"].is_null()) << run.At("screen")["ads"];
    EXPECT_EQ(run.At("advert")["ads"]["showing"]["format"], "rewarded") << run.At("advert")["ads"];
    // `currentLevel` counts from 0 while `mode0_UnlockLevel` is a number of levels, so skipping
    // the first level leaves 1 and 2. The resource name below counts from 0 too.
    EXPECT_EQ(run.At("skipped")["prefs"]["currentLevel"], 1);
    EXPECT_EQ(run.At("skipped")["prefs"]["mode0_UnlockLevel"], 2);
    EXPECT_EQ(run.At("next level")["level"]["resource"], "Levels/Chapter 1/ClassRoom/Level1");
    EXPECT_EQ(run.errors.find("failed to display"), std::string::npos) << run.errors;

    // A dump shows one moment only, so the number of adverts shown is taken from the analytics
    // log, which covers the whole run.
    int rewardedShows = 0;
    for (const std::string& line : run.DataLines("analytics/game.jsonl")) {
        json event = json::parse(line, nullptr, false);
        // A key that is absent reads as empty text and does not match. The condition adds 1 for a
        // rewarded show and 0 for any other event.
        rewardedShows += event.value("action", "") == "Show" && event.value("type", "") == "RewardedVideo";
    }
    EXPECT_EQ(rewardedShows, 1);
}

// The fail countdown's interstitial is closed at once, and the next one has time to load.
INSTANTIATE_TEST_SUITE_P(Screens, SkipLevelScenario,
                         ::testing::Values(SkipCase{"LevelFail", "call @GamePlayManager GameOver\nwait 4\nad close\nwait 2.5\n"},
                                           SkipCase{"Pause", "wait 1\nclick Pause\n"}),
                         [](const auto& info) { return std::string(info.param.screen); });
}  // namespace

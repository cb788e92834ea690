/*
 * Clicks a level that is still locked and checks both outcomes of the advert it asks for. A
 * watched advert saves the unlock; when no network fills, the "noVideo" menu opens, the save stays
 * untouched and the failure goes to analytics. Both tests start with the same menu commands and
 * differ in the --ads option.
 */
#include <gtest/gtest.h>

#include "support/HeadlessRun.h"

namespace {
// Ends with a newline so that each test can append its own commands.
const char* const ToLevelSelection =
    "wait 2.5\nclick Chapter 1\nclick Play\nwait 0.5\n";
}  // namespace

TEST(UnlockLevelScenario, AWatchedAdvertUnlocksTheFirstLockedLevel) {
    // Every format fills after about a second and stays up five seconds.
    HeadlessRun run = HeadlessRun::Script(std::string(ToLevelSelection) +
                                          "wait 2\nclick Render#2\nframes 5\ndump\nwait 6\ndump\n");
    EXPECT_EQ(run.status, 0) << run.errors;
    ASSERT_EQ(run.dumps.size(), 2u) << run.output;
    EXPECT_EQ(run.dumps[0]["ads"]["showing"]["format"], "rewarded") << run.dumps[0]["ads"];
    // The click alone must not save anything: this dump is taken while the advert is up, and the 6
    // s wait before the next one outlasts its five seconds.
    EXPECT_FALSE(run.dumps[0]["prefs"].contains("mode0_UnlockLevel"));
    EXPECT_TRUE(run.dumps[1]["ads"]["showing"].is_null());
    EXPECT_EQ(run.dumps[1]["prefs"]["mode0_UnlockLevel"], 2);
}

TEST(UnlockLevelScenario, WithNoNetworkFillingNoVideoOpensAndTheFailureIsReported) {
    HeadlessRun run = HeadlessRun::Script(std::string(ToLevelSelection) + "wait 2\nclick Render#2\nwait 1\ndump\n",
                                          "--ads none");
    EXPECT_EQ(run.status, 0) << run.errors;
    ASSERT_EQ(run.dumps.size(), 1u) << run.output;
    EXPECT_EQ(run.dumps[0]["subMenus"], nlohmann::json::array({"noVideo"}));
    EXPECT_FALSE(run.dumps[0]["prefs"].contains("mode0_UnlockLevel"));
    bool reported = false;
    // Other events may be in the log in any order, so the lines are scanned for one match.
    for (const std::string& line : run.DataLines("analytics/app.jsonl")) {
        auto event = nlohmann::json::parse(line);
        reported |= event["event"] == "FailedShow_RewardedVideo_Max_Admob_Rewarded_Failed";
    }
    EXPECT_TRUE(reported);
}

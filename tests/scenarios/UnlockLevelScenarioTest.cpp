/*
 * Plays the headless game up to level selection with scripted clicks and checks what a rewarded
 * advert does to the stored unlock level. One run lets adverts fill, the other passes "--ads
 * none"; each reads its state back from dumps found by their marks.
 */
#include <gtest/gtest.h>

#include "support/HeadlessRun.h"

namespace {
const char* const ToLevelSelection =
    "wait 2.5\nclick Chapter 1\nclick Play\nwait 0.5\n";
}  // namespace

TEST(UnlockLevelScenario, AWatchedAdvertUnlocksTheFirstLockedLevel) {
    // Every format fills after about a second and stays up five seconds.
    HeadlessRun run = HeadlessRun::Script(std::string(ToLevelSelection) +
                                          "wait 2\nclick Render#2\nframes 5\nmark advert\ndump\nwait 6\nmark watched\ndump\n");
    EXPECT_EQ(run.status, 0) << run.errors;
    EXPECT_EQ(run.At("advert")["ads"]["showing"]["format"], "rewarded") << run.At("advert")["ads"];
    // The advert is open but unfinished here, so showing it must not grant the level yet.
    EXPECT_FALSE(run.At("advert")["prefs"].contains("mode0_UnlockLevel"));
    // The six-second wait outlasts the advert's five, so it has closed by this dump.
    EXPECT_TRUE(run.At("watched")["ads"]["showing"].is_null());
    EXPECT_EQ(run.At("watched")["prefs"]["mode0_UnlockLevel"], 2);
}

TEST(UnlockLevelScenario, WithNoNetworkFillingNoVideoOpensAndTheFailureIsReported) {
    HeadlessRun run = HeadlessRun::Script(std::string(ToLevelSelection) + "wait 2\nclick Render#2\nwait 1\nmark no fill\ndump\n",
                                          "--ads none");
    EXPECT_EQ(run.status, 0) << run.errors;
    EXPECT_EQ(run.At("no fill")["subMenus"], nlohmann::json::array({"noVideo"}));
    EXPECT_FALSE(run.At("no fill")["prefs"].contains("mode0_UnlockLevel"));
    bool reported = false;
    for (const std::string& line : run.DataLines("analytics/app.jsonl")) {
        auto event = nlohmann::json::parse(line);
        // The event may be on any line, so one match anywhere is enough.
        reported |= event["event"] == "FailedShow_RewardedVideo_Max_Admob_Rewarded_Failed";
    }
    EXPECT_TRUE(reported);
}

/*
 * Plays one scripted headless session and compares the advert state in its six dumps. The dumps
 * are read by position, so a dump added to the script shifts the indexes after it.
 */
#include <gtest/gtest.h>

#include <vector>

#include <nlohmann/json.hpp>

#include "support/HeadlessRun.h"

namespace {

nlohmann::json Showing(const char* format) { return {{"network", "hopscotch"}, {"format", format}}; }

TEST(AdScenario, AppOpenAtSixSecondsThenSwallowedOnceAfterAnInterstitial) {
    // The first two dumps fall at 5.9 s and 6.1 s, either side of the six-second mark.
    HeadlessRun run = HeadlessRun::Script(
        "wait 5.9\ndump\n"
        "wait 0.2\ndump\n"
        "ad close\nframes 3\ndump\n"
        "wait 2\ncall @AdsCaller ShowInterstitialAd admobMax\nframes 3\ndump\n"
        // the interstitial's own return to the foreground shows nothing
        "ad close\nframes 3\ndump\n"
        "background\nforeground\nframes 3\ndump\n");
    EXPECT_EQ(run.status, 0) << run.errors;
    std::vector<nlohmann::json> dumps;
    for (auto& dump : run.dumps) dumps.push_back(dump["ads"]);
    ASSERT_EQ(dumps.size(), 6u);
    EXPECT_TRUE(dumps[0]["showing"].is_null());
    EXPECT_EQ(dumps[1]["showing"], Showing("appOpen"));
    EXPECT_TRUE(dumps[2]["showing"].is_null());
    EXPECT_EQ(dumps[3]["showing"], Showing("interstitial"));
    EXPECT_EQ(dumps[3]["isInterstialAdPresent"], true);
    EXPECT_TRUE(dumps[4]["showing"].is_null());
    EXPECT_EQ(dumps[4]["isInterstialAdPresent"], false);
    // With the interstitial closed, a further return to the foreground shows the app-open advert
    // again: only one return is swallowed.
    EXPECT_EQ(dumps[5]["showing"], Showing("appOpen"));
    EXPECT_EQ(dumps[5]["banner"], true) << "the main menu asked for the standard banner";
    EXPECT_EQ(dumps[5]["rectBanner"], false);
}

}  // namespace

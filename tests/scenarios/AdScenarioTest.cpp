/*
 * Drives one scripted run through an app-open advert, an interstitial and a return from the
 * background, and checks at each mark which full-screen advert is up.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "support/HeadlessRun.h"

namespace {

nlohmann::json Showing(const char* format) { return {{"network", "hopscotch"}, {"format", format}}; }

// The first two dumps fall at 5.9 s and 6.1 s, on either side of the six-second mark. The whole
// script runs before any check, so the checks read recorded dumps.
TEST(AdScenario, AppOpenAtSixSecondsThenSwallowedOnceAfterAnInterstitial) {
    HeadlessRun run = HeadlessRun::Script(
        "wait 5.9\nmark before\ndump\n"
        "wait 0.2\nmark app open\ndump\n"
        "ad close\nframes 3\nmark closed\ndump\n"
        "wait 2\ncall @AdsCaller ShowInterstitialAd admobMax\nframes 3\nmark interstitial\ndump\n"
        // the interstitial's own return to the foreground shows nothing
        "ad close\nframes 3\nmark interstitial closed\ndump\n"
        "background\nforeground\nframes 3\nmark foreground\ndump\n");
    EXPECT_EQ(run.status, 0) << run.errors;
    auto ads = [&](const char* mark) -> const nlohmann::json& { return run.At(mark)["ads"]; };
    EXPECT_TRUE(ads("before")["showing"].is_null());
    EXPECT_EQ(ads("app open")["showing"], Showing("appOpen"));
    EXPECT_TRUE(ads("closed")["showing"].is_null());
    EXPECT_EQ(ads("interstitial")["showing"], Showing("interstitial"));
    EXPECT_EQ(ads("interstitial")["isInterstialAdPresent"], true);
    EXPECT_TRUE(ads("interstitial closed")["showing"].is_null());
    EXPECT_EQ(ads("interstitial closed")["isInterstialAdPresent"], false);
    // Only the return that belongs to the interstitial is skipped; the next trip to the background
    // and back brings the app-open advert again.
    EXPECT_EQ(ads("foreground")["showing"], Showing("appOpen"));
    EXPECT_EQ(ads("foreground")["banner"], true) << "the main menu asked for the standard banner";
    EXPECT_EQ(ads("foreground")["rectBanner"], false);
}

}  // namespace

// A level played to its end shows as done, with its stars, on its card in the level selection.
#include <gtest/gtest.h>

#include "support/HeadlessRun.h"

TEST(LevelCardsScenario, APlayedLevelsCardShowsItsDoneMarkAndStars) {
    HeadlessRun run = HeadlessRun::Script(
        "autoplay 1\nclick OK\nwait 1\nclick PauseButton\nclick Home\nwait 5\nclick Chapter 1\nclick Play\n"
        "wait 0.5\ndump\n",
        "--ads none");
    EXPECT_EQ(run.status, 0) << run.errors;
    // ASSERT rather than EXPECT, because indexing an empty list of dumps next would be undefined
    // behaviour.
    ASSERT_EQ(run.dumps.size(), 1u) << run.output;
    const nlohmann::json& dump = run.dumps[0];
    EXPECT_EQ(dump["menus"], nlohmann::json::array({"LevelSelection"}));
    EXPECT_EQ(dump["prefs"]["mode0_Stars0"], 3);
    ASSERT_EQ(dump["levelCards"].size(), 10u) << dump["levelCards"];
    EXPECT_EQ(dump["levelCards"][0], (nlohmann::json{{"done", true}, {"stars", 3}}));
    // Cards count from 0 and levels from 1, so a failure at index 1 is reported as level 2.
    for (int level = 1; level < 10; ++level)
        EXPECT_EQ(dump["levelCards"][level], (nlohmann::json{{"done", false}, {"stars", 0}})) << level + 1;
}

TEST(LevelCardsScenario, NoCardsOutsideTheLevelSelection) {
    HeadlessRun run = HeadlessRun::Script("wait 4\ndump\n", "--ads none");
    ASSERT_EQ(run.dumps.size(), 1u) << run.output;
    EXPECT_TRUE(run.dumps[0]["levelCards"].is_null());
}

TEST(LevelCardsScenario, ReplayingALevelKeepsTheStarsItWon) {
    // Starts from 5 because a played level otherwise saves 3, as the first test shows: a plain
    // overwrite would lower the value and be noticed.
    HeadlessRun run = HeadlessRun::Script("pref mode0_Stars0 int 5\nautoplay 1\ndump\n", "--ads none");
    EXPECT_EQ(run.status, 0) << run.errors;
    ASSERT_EQ(run.dumps.size(), 1u) << run.output;
    EXPECT_EQ(run.dumps[0]["prefs"]["mode0_Stars0"], 5);
    // Without this check the test would also pass if autoplay did nothing, since the 5 stars were
    // there from the start.
    EXPECT_EQ(run.dumps[0]["prefs"]["mode0_UnlockLevel"], 2) << "the level was completed";
}

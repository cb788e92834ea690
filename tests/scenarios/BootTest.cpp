#include <gtest/gtest.h>


#include <nlohmann/json.hpp>

#include "support/HeadlessRun.h"

TEST(Boot, FirstStartReachesTheMenuWithOnlyTheStartUpWrites) {
    HeadlessRun run = HeadlessRun::Script("wait 3.5\ndump\n", "--ads none");
    EXPECT_EQ(run.status, 0) << run.errors;
    ASSERT_EQ(run.dumps.size(), 1u) << run.output;
    const auto& dump = run.dumps[0];
    EXPECT_EQ(dump["scene"], "MainMenu");
    EXPECT_EQ(dump["sceneIndex"], 1);
    nlohmann::json expected = {{"NotificationCount", 1}, {"SceneChangerTask", 0}, {"currentPlayerNo0", 1}, {"playerHairNo0", 1}};
    EXPECT_EQ(dump["prefs"], expected);
}

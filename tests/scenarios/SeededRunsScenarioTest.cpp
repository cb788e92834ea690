// A seeded headless run repeats exactly, down to what the app analytics record.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/HeadlessRun.h"

TEST(SeededRunsScenario, TwoRunsOfOneScriptAndSeedRecordTheSameAppAnalytics) {
    // The first frames (the dependency check answers in them), the menu, a level and out through pause.
    const std::string script =
        "pref StartingCutScene int 1\npref Tutorial int 1\nframes 1\nframes 1\nframes 1\nwait 3.5\n"
        "click Chapter 1\nclick Play\nclick Render\nwait 5\nclick OK\nwait 1\nclick Pause\nclick Home\nwait 3\n";
    HeadlessRun a = HeadlessRun::Script(script, "--seed 11 --ads none");
    HeadlessRun b = HeadlessRun::Script(script, "--seed 11 --ads none");
    ASSERT_EQ(a.status, 0) << a.errors;
    ASSERT_EQ(b.status, 0) << b.errors;
    std::vector<std::string> left = a.DataLines("analytics/app.jsonl");
    ASSERT_FALSE(left.empty());
    EXPECT_EQ(left, b.DataLines("analytics/app.jsonl"));
}

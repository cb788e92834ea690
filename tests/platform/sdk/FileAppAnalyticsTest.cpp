/*
 * Checks analytics that append each event to a file as a line of JSON and answer their dependency
 * check through a main-thread queue. The fixture gives a test its own folder, the queue and a time
 * that the test sets by hand. Events reach the file at once, so they are read back while the
 * object is still alive. Dependency answers wait in the queue until the test drains it, even when
 * the object that queued them has been destroyed.
 */
#include "platform/sim/FileAppAnalytics.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/engine/MainThreadQueue.h"

namespace {

// A file that is missing or cannot be opened gives an empty list, so it shows up as a mismatch
// with the expected lines.
std::vector<std::string> ReadLines(const std::filesystem::path& file) {
    std::ifstream stream(file);
    std::vector<std::string> lines;
    for (std::string line; std::getline(stream, line);) lines.push_back(line);
    return lines;
}

class FileAppAnalyticsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The test's name is part of the path, so tests that run side by side do not share a file.
        _folder = std::filesystem::temp_directory_path() /
                  ("recess-app-analytics-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        // Clears what an interrupted run may have left, which matters because the log is appended
        // to. The folder is not made again here; FileAppAnalytics has to create it.
        std::filesystem::remove_all(_folder);
    }
    void TearDown() override { std::filesystem::remove_all(_folder); }

    // Drains like the engine's frame loop until the callback arrives, a second of frames at most.
    template <typename Done>
    void DrainUntil(Done done) {
        // Asks before each drain, so an answer that is already there costs none. Giving up after
        // 60 drains is silent, so the caller must check for the answer itself.
        for (int drain = 0; drain < 60 && !done(); ++drain) _queue.Drain();
    }

    std::filesystem::path _folder;
    // Lives in the fixture so that it outlasts the analytics objects, which are locals of the
    // tests and use it by reference.
    MainThreadQueue _queue;
    double _time = 0.0;
};

TEST_F(FileAppAnalyticsTest, WritesOneFlushedLinePerEventWithParametersInGivenOrder) {
    auto file = _folder / "nested" / "logs" / "analytics.jsonl";
    // The clock reads _time at each call, so setting _time changes the stamp of the events that
    // follow.
    FileAppAnalytics analytics(file, _queue, [this] { return _time; });

    _time = 2.5;
    analytics.LogEvent("app_open");
    _time = 3.0;
    analytics.LogEvent("select_content", "content_type", "shop");
    _time = 10.25;
    // The value's type decides how it is written: 12LL as 12, 0.25 as a fraction, the string in
    // quotes. The key "a" comes last to show that the keys are not sorted.
    analytics.LogEvent("level_end", {{"zone", std::string("gym")}, {"coins", 12LL}, {"ratio", 0.25}, {"a", -3LL}});
    // Collection state is the game's business; the simulation still records the event.
    analytics.SetCollectionEnabled(false);
    // An empty list leaves "params" out of the line, just as an event logged without parameters
    // does.
    analytics.LogEvent("after_opt_out", std::vector<AnalyticsParameter>{});

    // Read while the object is alive: each line must already be on disk.
    std::vector<std::string> expected = {
        R"({"t":2.5,"event":"app_open"})",
        R"({"t":3.0,"event":"select_content","params":{"content_type":"shop"}})",
        R"({"t":10.25,"event":"level_end","params":{"zone":"gym","coins":12,"ratio":0.25,"a":-3}})",
        R"({"t":10.25,"event":"after_opt_out"})",
    };
    EXPECT_EQ(ReadLines(file), expected);
}

TEST_F(FileAppAnalyticsTest, AppendsToTheFileOfAnEarlierRun) {
    auto file = _folder / "analytics.jsonl";
    {
        // The block ends this object before the second one opens the same path, as between two
        // runs.
        FileAppAnalytics first(file, _queue, [] { return 1.0; });
        first.LogEvent("first_run");
    }
    FileAppAnalytics second(file, _queue, [] { return 2.0; });
    second.LogEvent("second_run");
    std::vector<std::string> expected = {R"({"t":1.0,"event":"first_run"})", R"({"t":2.0,"event":"second_run"})"};
    EXPECT_EQ(ReadLines(file), expected);
}

TEST_F(FileAppAnalyticsTest, RecordsCollectionUserPropertiesAndSessionTimeout) {
    FileAppAnalytics analytics(_folder / "analytics.jsonl", _queue, [] { return 0.0; });
    EXPECT_TRUE(analytics.CollectionEnabled());
    // A property that was never set reads as empty text.
    EXPECT_EQ(analytics.UserProperty(AppAnalytics::UserPropertySignUpMethod), "");

    analytics.SetCollectionEnabled(false);
    analytics.SetUserProperty(AppAnalytics::UserPropertySignUpMethod, "guest");
    // Set twice on purpose: the later value replaces the earlier one.
    analytics.SetUserProperty(AppAnalytics::UserPropertySignUpMethod, "google");
    analytics.SetUserProperty("grade", "5");
    analytics.SetSessionTimeout(std::chrono::minutes(10));

    EXPECT_FALSE(analytics.CollectionEnabled());
    // Reads by the literal name what was set through the constant, which pins the constant's text
    // as well.
    EXPECT_EQ(analytics.UserProperty("sign_up_method"), "google");
    EXPECT_EQ(analytics.UserProperty("grade"), "5");
    EXPECT_EQ(analytics.SessionTimeout(), std::chrono::seconds(600));
}

TEST_F(FileAppAnalyticsTest, DependencyCheckAnswersLaterOnTheMainThread) {
    for (DependencyStatus configured : {DependencyStatus::Available, DependencyStatus::UnavailableUpdating}) {
        SCOPED_TRACE(DependencyStatusName(configured));
        FileAppAnalytics analytics(_folder / "analytics.jsonl", _queue, [] { return 0.0; }, configured);
        std::optional<DependencyStatus> answer;
        std::thread::id answeredOn;
        // The lambda writes to locals of this loop body by reference, so it must have run before
        // the body ends; the drain below sees to that.
        analytics.CheckAndFixDependencies([&](DependencyStatus status) {
            answer = status;
            answeredOn = std::this_thread::get_id();
        });
        EXPECT_FALSE(answer.has_value()) << "called back inside CheckAndFixDependencies";

        DrainUntil([&] { return answer.has_value(); });
        ASSERT_TRUE(answer.has_value()) << "no answer after draining the main-thread queue";
        EXPECT_EQ(*answer, configured);
        // The callback noted the thread it ran on, which has to be the one that drains the queue.
        EXPECT_EQ(answeredOn, std::this_thread::get_id());
    }
}

TEST_F(FileAppAnalyticsTest, DependencyCheckAnswersAtTheFirstDrainAfterIt) {
    // Always the same frame, so what a seeded run records around the answer repeats.
    for (int run = 0; run < 20; ++run) {
        FileAppAnalytics analytics(_folder / "analytics.jsonl", _queue, [] { return 0.0; });
        int answers = 0;
        analytics.CheckAndFixDependencies([&](DependencyStatus) { ++answers; });
        EXPECT_EQ(answers, 0);
        _queue.Drain();
        ASSERT_EQ(answers, 1) << "run " << run;
    }
}

TEST_F(FileAppAnalyticsTest, AnswerStillArrivesWhenTheAnalyticsObjectIsGone) {
    // Declared outside the block, since the callbacks count into it after the analytics object is
    // gone.
    int answers = 0;
    {
        FileAppAnalytics analytics(_folder / "analytics.jsonl", _queue, [] { return 0.0; },
                                   DependencyStatus::UnavailableOther);
        analytics.CheckAndFixDependencies([&](DependencyStatus status) {
            EXPECT_EQ(status, DependencyStatus::UnavailableOther);
            ++answers;
        });
        analytics.CheckAndFixDependencies([&](DependencyStatus) { ++answers; });
    }
    EXPECT_EQ(answers, 0);
    // Both answers are already queued.
    _queue.Drain();
    EXPECT_EQ(answers, 2);
    // A second drain finds nothing more: each request is answered once.
    _queue.Drain();
    EXPECT_EQ(answers, 2);
}

TEST(DependencyStatusNameTest, NamesTheEnumerator) {
    EXPECT_STREQ(DependencyStatusName(DependencyStatus::Available), "Available");
    EXPECT_STREQ(DependencyStatusName(DependencyStatus::UnavailableUpdaterequired), "UnavailableUpdaterequired");
    EXPECT_STREQ(DependencyStatusName(DependencyStatus::UnavailableOther), "UnavailableOther");
}

}  // namespace

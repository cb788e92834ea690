/*
 * Puts one FileGameAnalytics through initialize, progression, ad and error events, then compares
 * the file it wrote with literal JSON lines. Time comes from a local variable that the analytics
 * object reads through a lambda, so the loop sets each stamp just before the write. All entries
 * append to one file, so the order of the table is the order expected on disk.
 */
#include "platform/sim/FileGameAnalytics.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace {

TEST(FileGameAnalyticsTest, WritesEachKindOfEventAsOneLine) {
    auto folder = std::filesystem::temp_directory_path() / "recess-game-analytics";
    std::filesystem::remove_all(folder);
    // Neither folder exists after remove_all, so the analytics object has to create the missing
    // parents itself.
    auto file = folder / "sub" / "game.jsonl";
    double time = 0.0;
    FileGameAnalytics analytics(file, [&] { return time; });
    EXPECT_FALSE(analytics.IsInitialized());

    struct Case {
        double time;
        std::function<void()> write;
        std::string line;
    };
    // The lambdas do not run while the table is built, only in the loop below. Whole seconds keep
    // their fraction in the output: 3.0 is written as 3.0, not 3.
    std::vector<Case> cases = {
        {0.5, [&] { analytics.Initialize(); }, R"({"t":0.5,"kind":"initialize"})"},
        {1.5, [&] { analytics.NewProgressionEvent(ProgressionStatus::Start, "Chapter 1 Level 3"); },
         R"({"t":1.5,"kind":"progression","status":"Start","progression":"Chapter 1 Level 3"})"},
        {2.25, [&] { analytics.NewProgressionEvent(ProgressionStatus::Complete, "Chapter 1 Level 3"); },
         R"({"t":2.25,"kind":"progression","status":"Complete","progression":"Chapter 1 Level 3"})"},
        {3.0, [&] { analytics.NewProgressionEvent(ProgressionStatus::Fail, "Chapter 2"); },
         R"({"t":3.0,"kind":"progression","status":"Fail","progression":"Chapter 2"})"},
        {4.5, [&] { analytics.NewAdEvent(AdAction::Show, AdType::Interstitial, "admob", "Interstitial_Custom"); },
         R"({"t":4.5,"kind":"ad","action":"Show","type":"Interstitial","sdk":"admob","placement":"Interstitial_Custom"})"},
        {5.0, [&] { analytics.NewAdEvent(AdAction::FailedShow, AdType::RewardedVideo, "admob", "Rewarded_Coins"); },
         R"({"t":5.0,"kind":"ad","action":"FailedShow","type":"RewardedVideo","sdk":"admob","placement":"Rewarded_Coins"})"},
        {6.75, [&] { analytics.NewAdEvent(AdAction::RewardReceived, AdType::RewardedVideo, "admob", "Rewarded_Coins"); },
         R"({"t":6.75,"kind":"ad","action":"RewardReceived","type":"RewardedVideo","sdk":"admob","placement":"Rewarded_Coins"})"},
        {8.0, [&] { analytics.NewErrorEvent(ErrorSeverity::Info, "save \"slot 1\" missing"); },
         R"({"t":8.0,"kind":"error","severity":"Info","message":"save \"slot 1\" missing"})"},
        {9.5, [&] { analytics.NewErrorEvent(ErrorSeverity::Debug, "x"); },
         R"({"t":9.5,"kind":"error","severity":"Debug","message":"x"})"},
    };
    std::vector<std::string> expected;
    for (auto& entry : cases) {
        time = entry.time;
        entry.write();
        expected.push_back(entry.line);
    }
    EXPECT_TRUE(analytics.IsInitialized());

    // The analytics object is still alive here, so each line must have reached the file without
    // waiting for its destructor.
    std::ifstream stream(file);
    std::vector<std::string> lines;
    for (std::string line; std::getline(stream, line);) lines.push_back(line);
    EXPECT_EQ(lines, expected);
    std::filesystem::remove_all(folder);
}

}  // namespace

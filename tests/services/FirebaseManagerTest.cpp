/*
 * Checks the three lives of the analytics reporter: set up after a successful dependency check,
 * left unusable after a failed one, and unaffected by a second reporter in a later scene. The
 * check answers some frames after start-up, so the tests run frames until its result can be seen
 * before judging it. What was sent is read from analytics/app.jsonl, while the log shows how each
 * step went.
 */
#include "services/FirebaseManager.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>

#include "platform/scene/SceneManager.h"
#include "platform/sim/FileAppAnalytics.h"
#include "support/TestEngine.h"

namespace {

constexpr const char* OneReporter =
    R"({"nodes": [{"name": "FirebaseManager", "components": [{"type": "FirebaseManager"}]}]})";

// The dependency check answers on a later frame (the main-thread queue's drain); frames run until
// it has been heard, a second of them at most.
bool FramesUntil(TestEngine& engine, const std::function<bool()>& done) {
    // The condition is tested before each frame, so none is run when it already holds.
    for (int frame = 0; frame < 60 && !done(); ++frame) engine.Frames(1);
    return done();
}

// Changes only the outcome of the dependency check and leaves all other options at their defaults.
TestEngine::Options WithDependency(DependencyStatus status) {
    TestEngine::Options options;
    options.analyticsDependency = status;
    return options;
}

TEST(FirebaseManager, AvailableServiceIsSetUpAndReports) {
    TestEngine engine;
    engine.WriteSceneTable({"Start"});
    engine.WriteContent("scenes/Start.json", OneReporter);
    ASSERT_TRUE(engine.Start());
    FirebaseManager* reporter = FirebaseManager::Instance;
    ASSERT_NE(reporter, nullptr);

    reporter->ReportEvent("early");  // before the check has answered: dropped
    // The first word in the log line is the reporter's state when the event arrived: False here,
    // True once it is set up.
    EXPECT_TRUE(engine.Logged("False early"));
    ASSERT_TRUE(FramesUntil(engine, [&] { return reporter->IsInitialized(); }));

    std::vector<std::string> lines;
    for (const auto& entry : engine.LogEntries()) lines.push_back(entry.text);
    // The whole log is compared, so the order of the set-up steps counts and an extra line would
    // fail too.
    EXPECT_EQ(lines, (std::vector<std::string>{"False early", "Enabling data collection.", "Set user properties."}));
    // A cast to a reference throws if the service is of another type, so the checks below never
    // run on the wrong object.
    auto& analytics = dynamic_cast<FileAppAnalytics&>(engine->AppAnalyticsService());
    EXPECT_TRUE(analytics.CollectionEnabled());
    EXPECT_EQ(analytics.UserProperty(AppAnalytics::UserPropertySignUpMethod), "Google");
    EXPECT_EQ(analytics.SessionTimeout(), std::chrono::minutes(30));

    reporter->ReportEvent("Start_Mode_Chapter 1_Level_3");
    reporter->ReportEvent("Tapped", "button", "Play");
    EXPECT_TRUE(engine.Logged("True Start_Mode_Chapter 1_Level_3"));
    // The form with a parameter is sent without being logged, unlike the plain one above.
    EXPECT_FALSE(engine.LoggedContaining("Tapped"));
    auto sent = engine.ReadLines("analytics/app.jsonl");
    // Two lines for three reports: the early one was dropped and not kept for later. The size is
    // asserted because both elements are indexed below.
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_NE(sent[0].find(R"("event":"Start_Mode_Chapter 1_Level_3")"), std::string::npos) << sent[0];
    EXPECT_EQ(sent[0].find("params"), std::string::npos) << sent[0];
    EXPECT_NE(sent[1].find(R"("event":"Tapped","params":{"button":"Play"})"), std::string::npos) << sent[1];
}

TEST(FirebaseManager, UnavailableServiceDropsEveryReport) {
    TestEngine engine(WithDependency(DependencyStatus::UnavailableOther));
    engine.WriteSceneTable({"Start"});
    engine.WriteContent("scenes/Start.json", OneReporter);
    ASSERT_TRUE(engine.Start());
    // A failed check never makes the reporter initialised, so the logged error is the sign that
    // the answer has come.
    ASSERT_TRUE(FramesUntil(engine, [&] { return !engine.Errors().empty(); }));
    EXPECT_EQ(engine.Errors(), std::vector<std::string>{"Could not resolve all Firebase dependencies: UnavailableOther"});

    FirebaseManager::Instance->ReportEvent("x");
    FirebaseManager::Instance->ReportEvent("y", "p", "v");
    engine.Frames(10);
    EXPECT_TRUE(engine.Logged("False x"));
    EXPECT_FALSE(engine.Logged("Enabling data collection."));
    EXPECT_TRUE(engine.ReadLines("analytics/app.jsonl").empty());
    // Dropped reports and further frames must add no errors to the first.
    EXPECT_EQ(engine.Errors().size(), 1u);
}

TEST(FirebaseManager, ASecondReporterChangesNothing) {
    TestEngine engine;
    engine.WriteSceneTable({"Start", "Later"});
    engine.WriteContent("scenes/Start.json", OneReporter);
    engine.WriteContent("scenes/Later.json",
                        R"({"nodes": [{"name": "AnotherReporter", "components": [{"type": "FirebaseManager"}]}]})");
    ASSERT_TRUE(engine.Start());
    FirebaseManager* first = FirebaseManager::Instance;
    ASSERT_TRUE(FramesUntil(engine, [&] { return first->IsInitialized(); }));
    // Index 1 is the second entry of the scene table, "Later".
    engine->Scenes().LoadScene(1);
    engine.Frames(1);
    ASSERT_EQ(engine->Scenes().ActiveSceneName(), "Later");
    ASSERT_NE(engine->Scenes().FindNode("AnotherReporter"), nullptr);
    // Gives a second dependency check, if one were started, time to answer and show up in the log.
    engine.Frames(32);
    EXPECT_EQ(FirebaseManager::Instance, first);
    // The first reporter's node is still found at the root after the scene change, so it outlived
    // its own scene.
    EXPECT_EQ(&first->Node(), engine->Scenes().FindNode("/FirebaseManager"));
    int setUps = 0;
    for (const auto& entry : engine.LogEntries()) setUps += entry.text == "Enabling data collection.";
    // A second set-up would log the same line again and make this 2.
    EXPECT_EQ(setUps, 1);
}

}  // namespace

/*
 * Checks the reminder that PushNotification schedules at each start: it picks a title and text by
 * the stored NotificationCount, sets them to fire twenty hours ahead and moves the count on. Each
 * test writes a scene holding the text lists before engine.Start(), then reads the notification
 * service and the preferences. Tests that depend on the hour supply their own wall clock, and
 * tests that span several starts give successive engines the same data folder.
 */
#include "services/PushNotification.h"

#include <gtest/gtest.h>

#include <chrono>
#include <ctime>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/scene/SceneManager.h"
#include "platform/sim/FileNotificationService.h"
#include "platform/store/PrefsStore.h"
#include "support/TestEngine.h"

namespace {

using SystemClock = std::chrono::system_clock;

// Builds a JSON array: One and Two become ["One", "Two"], and an empty list becomes []. Nothing is
// escaped, so the texts must not contain quotes or backslashes.
std::string Quoted(const std::vector<std::string>& texts) {
    std::string list;
    for (const auto& text : texts) list += (list.empty() ? "\"" : ", \"") + text + "\"";
    return "[" + list + "]";
}

// Has to be called before engine.Start(), which loads the scene written here.
void WriteReminderScene(TestEngine& engine, const std::vector<std::string>& titles,
                        const std::vector<std::string>& texts) {
    engine.WriteSceneTable({"Start"});
    engine.WriteContent("scenes/Start.json", R"({"nodes": [{"name": "PushNotification", "components": [
        {"type": "PushNotification", "titleText": )" + Quoted(titles) + R"(, "descriptionText": )" +
                                                 Quoted(texts) + "}]}]}");
}

// std::tm counts years from 1900 and months from 0, so 2024, 1, 15 is stored as 124, 0, 15. With
// tm_isdst at -1, mktime itself works out whether daylight saving applies.
SystemClock::time_point LocalTime(int year, int month, int day, int hour) {
    std::tm local{};
    local.tm_year = year - 1900;
    local.tm_mon = month - 1;
    local.tm_mday = day;
    local.tm_hour = hour;
    local.tm_isdst = -1;
    return SystemClock::from_time_t(std::mktime(&local));
}

TEST(PushNotification, RotatesThroughTheTitlesAcrossStarts) {
    auto data = TestEngine::MakeTempFolder("recess-reminders");
    // Title used and count left behind at each start. No count yet: first title, leaves 1. Count
    // 1: second title, leaves 2. Count 2 is past the end: the last title again, and back to 0.
    // Count 0: the first title once more.
    const std::pair<const char*, int> expected[] = {{"Come back", 1}, {"Class waits", 2}, {"Class waits", 0}, {"Come back", 1}};
    for (int start = 0; start < 4; ++start) {
        // The store has to be on disk in a shared folder, because each pass destroys its engine
        // and the next one must find the count and the earlier reminders.
        TestEngine engine(TestEngine::Options{.inMemoryStore = false, .dataFolder = data});
        WriteReminderScene(engine, {"Come back", "Class waits"}, {"Your seat is empty.", "The bell is ringing."});
        ASSERT_TRUE(engine.Start());
        engine.Frames(1);
        auto scheduled = engine->Notifications().Scheduled();
        ASSERT_EQ(scheduled.size(), static_cast<size_t>(start + 1)) << "earlier reminders stay scheduled";
        EXPECT_EQ(scheduled.back().title, expected[start].first) << "start " << start;
        // Title and text are taken from the same position, so the text must follow the title.
        EXPECT_EQ(scheduled.back().text, scheduled.back().title == std::string("Come back") ? "Your seat is empty."
                                                                                            : "The bell is ringing.");
        EXPECT_EQ(engine->Prefs().GetInt("NotificationCount", -1), expected[start].second) << "start " << start;
    }
    std::filesystem::remove_all(data);
}

TEST(PushNotification, ACounterPastTheListUsesTheLastEntryAndWraps) {
    // With two titles the valid positions are 0 and 1, so 2, 7 and -3 are all out of range, the
    // negative one included. Each uses the last entry and resets the count to 0.
    for (int stored : {2, 7, -3}) {
        TestEngine engine;
        WriteReminderScene(engine, {"One", "Two"}, {"First", "Second"});
        // Stored before the start, since that is when the count is read.
        engine->Prefs().SetInt("NotificationCount", stored);
        ASSERT_TRUE(engine.Start());
        auto scheduled = engine->Notifications().Scheduled();
        ASSERT_EQ(scheduled.size(), 1u);
        EXPECT_EQ(scheduled[0].title, "Two") << stored;
        EXPECT_EQ(scheduled[0].text, "Second") << stored;
        EXPECT_EQ(engine->Prefs().GetInt("NotificationCount", -1), 0) << stored;
    }
}

TEST(PushNotification, SchedulesTwentyHoursAheadOnTheReminderChannel) {
    SystemClock::time_point now = LocalTime(2024, 1, 15, 9);
    TestEngine engine(TestEngine::Options{.wallClock = [&] { return now; }});
    WriteReminderScene(engine, {"Come back"}, {"Your seat is empty."});
    ASSERT_TRUE(engine.Start());

    auto scheduled = engine->Notifications().Scheduled();
    ASSERT_EQ(scheduled.size(), 1u);
    const Notification& reminder = scheduled[0];
    EXPECT_EQ(reminder.fireTime, now + std::chrono::hours(20));
    std::time_t fire = SystemClock::to_time_t(reminder.fireTime);
    std::tm local{};
    localtime_r(&fire, &local);
    // 09:00 on the 15th plus twenty hours is 05:00 on the 16th, in the same local time that
    // LocalTime used.
    EXPECT_EQ(local.tm_hour, 5);
    EXPECT_EQ(local.tm_mday, 16);
    EXPECT_EQ(reminder.smallIcon, "icon_0");
    EXPECT_EQ(reminder.largeIcon, "icon_1");
    EXPECT_EQ(reminder.channelId, "channel_id");

    auto channels = dynamic_cast<FileNotificationService&>(engine->Notifications()).Channels();
    ASSERT_EQ(channels.size(), 1u);
    EXPECT_EQ(channels[0].id, "channel_id");
    EXPECT_EQ(channels[0].name, "Notifications Channel");
    EXPECT_EQ(channels[0].description, "Reminder notifications");
    EXPECT_EQ(channels[0].importance, 3);
}

// A reminder delivered while the game runs is logged; the next start removes it from the tray.
TEST(PushNotification, LogsDeliveriesAndClearsDisplayedOnTheNextStart) {
    auto data = TestEngine::MakeTempFolder("recess-reminders");
    SystemClock::time_point now = LocalTime(2024, 3, 4, 12);
    {
        // The clock lambda refers to now, so changing the variable moves the engine's wall time.
        TestEngine engine(TestEngine::Options{.dataFolder = data, .wallClock = [&] { return now; }});
        WriteReminderScene(engine, {"Come back"}, {"Your seat is empty."});
        ASSERT_TRUE(engine.Start());
        // Twenty-one hours take the clock past the reminder's fire time, and the next frame
        // delivers it.
        now += std::chrono::hours(21);
        engine.Frames(1);
        ASSERT_EQ(engine->Notifications().Displayed().size(), 1u);
        EXPECT_TRUE(engine.Logged("PushNotification: Notification received : 1\n"
                                  "\n Notification received: \n .Title: Come back\n .Body: Your seat is empty."
                                  "\n .Channel: channel_id"));

        // Once inactive it no longer listens.
        PushNotification::Instance->Node().SetActive(false);
        Notification other;
        other.title = "From elsewhere";
        other.fireTime = now + std::chrono::hours(1);
        // The start-up reminder took id 1, so this one gets 2, the number looked for in the log
        // below.
        ASSERT_EQ(engine->Notifications().Send(other, "channel_id"), 2);
        now += std::chrono::hours(2);
        engine.Frames(1);
        // The second notification was delivered all the same; only the logging has stopped.
        ASSERT_EQ(engine->Notifications().Displayed().size(), 2u);
        EXPECT_FALSE(engine.LoggedContaining("Notification received : 2"));
    }
    {
        // The first engine has been destroyed at the end of its block before this one opens the
        // same folder.
        TestEngine engine(TestEngine::Options{.dataFolder = data, .wallClock = [&] { return now; }});
        WriteReminderScene(engine, {"Come back"}, {"Your seat is empty."});
        // Looked at before Start, to show that both deliveries were read back from disk and that
        // Start is what clears them.
        ASSERT_EQ(engine->Notifications().Displayed().size(), 2u);
        ASSERT_TRUE(engine.Start());
        EXPECT_TRUE(engine->Notifications().Displayed().empty());
        // Only the reminder made by this start is pending; the two delivered ones no longer count
        // as scheduled.
        EXPECT_EQ(engine->Notifications().Scheduled().size(), 1u);
    }
    std::filesystem::remove_all(data);
}

struct BadLists {
    std::vector<std::string> titles, texts;
    std::vector<std::string> scheduled;  // titles scheduled, empty for none
};

TEST(PushNotification, UnusableTextListsScheduleNothingOrOnlyPairedTitles) {
    // In the last row only position 0 has both a title and a text. The count starts there, so
    // "One" is scheduled.
    const BadLists cases[] = {
        {{}, {}, {}},
        {{}, {"A text without a title"}, {}},
        {{"Lonely title"}, {}, {}},
        {{"One", "Two", "Three"}, {"First"}, {"One"}},
    };
    for (const auto& c : cases) {
        TestEngine engine;
        WriteReminderScene(engine, c.titles, c.texts);
        ASSERT_TRUE(engine.Start());
        engine.Frames(1);
        std::vector<std::string> titles;
        for (const auto& n : engine->Notifications().Scheduled()) titles.push_back(n.title);
        EXPECT_EQ(titles, c.scheduled) << c.titles.size() << " titles, " << c.texts.size() << " texts";
        // Each row logs exactly one error, even the one that still schedules a reminder.
        EXPECT_EQ(engine.Errors().size(), 1u);
        // The count is written only when something was scheduled, so a start with unusable lists
        // does not move the rotation.
        EXPECT_EQ(engine->Prefs().HasKey("NotificationCount"), !c.scheduled.empty());
    }
}

}  // namespace

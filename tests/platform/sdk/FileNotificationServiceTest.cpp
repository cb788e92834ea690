/*
 * Checks a notification service that keeps its channels, its scheduled and displayed notifications
 * and its next id in a JSON file, while the test holds the clock. Open builds a service on the
 * fixture's file, and destroying it and opening another plays the next run. Send schedules a
 * notification and returns its id; Update moves what is due to the displayed list and calls the
 * received handlers. Handlers belong to one service object, so a new one needs its own. Errors are
 * read back from the log.
 */
#include "platform/sim/FileNotificationService.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <regex>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/base/Log.h"

namespace {

using namespace std::chrono;

class FileNotificationServiceTest : public ::testing::Test {
protected:
    void SetUp() override {
        _folder = std::filesystem::temp_directory_path() /
                  ("recess-notifications-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        std::filesystem::remove_all(_folder);
        // The "state" folder is only named here, so the service has to create it when it first
        // saves.
        _file = _folder / "state" / "notifications.json";
    }
    void TearDown() override { std::filesystem::remove_all(_folder); }

    std::unique_ptr<FileNotificationService> Open() {
        // The clock reads _now at each call, so moving _now also moves time for a service that is
        // already open. The services opened here share _log, and their errors add up within a
        // test.
        return std::make_unique<FileNotificationService>(_file, [this] { return _now; }, _log);
    }

    static NotificationChannel Channel(const std::string& id) { return {id, "Daily reward", "Come back for coins", 4}; }

    Notification Reminder(const std::string& title, system_clock::duration in) const {
        Notification notification;
        notification.title = title;
        notification.text = "Your coins are waiting";
        notification.smallIcon = "icon_small";
        notification.largeIcon = "icon_large";
        // Counted from _now at this moment; moving the clock later does not shift a notification
        // that has been made.
        notification.fireTime = _now + in;
        return notification;
    }

    std::vector<std::string> Errors() const {
        std::vector<std::string> errors;
        for (const auto& entry : _log.Recent()) {
            // Leaves out the other levels, so an information line or a warning does not fail a
            // test that counts errors.
            if (entry.level == LogLevel::Error) errors.push_back(entry.text);
        }
        return errors;
    }

    std::filesystem::path _folder;
    std::filesystem::path _file;
    // A fixed start on a whole second, so the results do not depend on the day or hour of the run.
    system_clock::time_point _now = sys_days{2024y / March / 1} + 9h;
    Log _log;
};

TEST_F(FileNotificationServiceTest, ScheduledNotificationsSurviveIntoTheNextRun) {
    int firstId = 0;
    int secondId = 0;
    {
        auto service = Open();
        service->RegisterChannel(Channel("daily"));
        firstId = service->Send(Reminder("Daily reward", 1h), "daily");
        // 1500 ms ends on half a second, so this fire time comes back equal only if its fraction
        // is stored too.
        secondId = service->Send(Reminder("Half past", 90min + 1500ms), "daily");
        EXPECT_GT(firstId, 0);
        EXPECT_GT(secondId, firstId);
    }

    auto service = Open();
    auto scheduled = service->Scheduled();
    ASSERT_EQ(scheduled.size(), 2u);
    EXPECT_EQ(scheduled[0].id, firstId);
    EXPECT_EQ(scheduled[0].title, "Daily reward");
    EXPECT_EQ(scheduled[0].text, "Your coins are waiting");
    EXPECT_EQ(scheduled[0].smallIcon, "icon_small");
    EXPECT_EQ(scheduled[0].largeIcon, "icon_large");
    EXPECT_EQ(scheduled[0].channelId, "daily");
    EXPECT_EQ(scheduled[0].fireTime, _now + 1h);
    EXPECT_EQ(scheduled[1].id, secondId);
    EXPECT_EQ(scheduled[1].fireTime, _now + 90min + 1500ms);

    // The channel came back too: sending on it works, and ids never repeat an earlier run's.
    int thirdId = service->Send(Reminder("Later", 2h), "daily");
    EXPECT_GT(thirdId, secondId);
    EXPECT_TRUE(Errors().empty());

    std::ifstream stream(_file);
    auto json = nlohmann::json::parse(stream);
    const auto& first = json.at("scheduled").at(0);
    // In the file the fire time counts seconds since the clock's epoch.
    EXPECT_EQ(first.at("fireTime").get<long long>(), duration_cast<seconds>((_now + 1h).time_since_epoch()).count());
    // The local time depends on the time zone of the machine, so only its form is checked.
    EXPECT_TRUE(std::regex_match(first.at("fireTimeLocal").get<std::string>(),
                                 std::regex(R"(\d{4}-\d{2}-\d{2} \d{2}:\d{2}:\d{2})")));
}

TEST_F(FileNotificationServiceTest, DeliversOnlyOnceDueAndOnlyOnce) {
    auto service = Open();
    service->RegisterChannel(Channel("daily"));
    std::vector<std::string> received;
    service->AddReceivedHandler([&](const Notification& n) { received.push_back(n.title); });
    int soonId = service->Send(Reminder("soon", 1min), "daily");
    service->Send(Reminder("later", 1h), "daily");

    service->Update();
    EXPECT_TRUE(received.empty());

    // One second before the fire time, nothing may be delivered yet.
    _now += 1min - 1s;
    service->Update();
    EXPECT_TRUE(received.empty());

    _now += 1s;  // exactly the fire time
    service->Update();
    // The second call at the same time must not deliver "soon" again.
    service->Update();
    EXPECT_EQ(received, std::vector<std::string>{"soon"});
    ASSERT_EQ(service->Displayed().size(), 1u);
    EXPECT_EQ(service->Displayed()[0].id, soonId);
    ASSERT_EQ(service->Scheduled().size(), 1u);
    EXPECT_EQ(service->Scheduled()[0].title, "later");

    // A later run neither redelivers what was shown nor forgets it.
    service.reset();
    auto next = Open();
    std::vector<std::string> receivedNext;
    next->AddReceivedHandler([&](const Notification& n) { receivedNext.push_back(n.title); });
    next->Update();
    EXPECT_TRUE(receivedNext.empty());
    EXPECT_EQ(next->Displayed().size(), 1u);

    // "later" was due one hour after the start, so two more hours put it well in the past; it is
    // delivered late, not dropped.
    _now += 2h;
    next->Update();
    EXPECT_EQ(receivedNext, std::vector<std::string>{"later"});
    EXPECT_TRUE(next->Scheduled().empty());

    next->CancelAllDisplayed();
    EXPECT_TRUE(next->Displayed().empty());
    next.reset();

    // Nothing left in the file carries an id, yet the next one still must not reuse one.
    auto third = Open();
    EXPECT_TRUE(third->Displayed().empty());
    // "later" was sent right after "soon" and is taken to hold soonId + 1, the highest id given so
    // far. Both notifications are gone by now, so the file has to keep the next id apart from
    // them. The channel comes from the file as well, as this service registers none.
    EXPECT_GT(third->Send(Reminder("again", 1h), "daily"), soonId + 1);
}

TEST_F(FileNotificationServiceTest, RemovedHandlersAreNotCalled) {
    auto service = Open();
    service->RegisterChannel(Channel("daily"));
    int first = 0;
    int second = 0;
    int third = 0;
    int firstId = service->AddReceivedHandler([&](const Notification&) { ++first; });
    // Declared before the second handler, which captures it by reference. The handler reads it
    // only when it is called, and by then it holds the third handler's id.
    int thirdId = 0;
    // Removing a handler from inside another one takes effect at once.
    service->AddReceivedHandler([&](const Notification&) {
        ++second;
        service->RemoveReceivedHandler(thirdId);
    });
    thirdId = service->AddReceivedHandler([&](const Notification&) { ++third; });
    service->RemoveReceivedHandler(firstId);

    service->Send(Reminder("a", 1s), "daily");
    _now += 1s;
    service->Update();
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    // Handlers run in the order they were added, so the second one removes the third before its
    // turn in the same delivery.
    EXPECT_EQ(third, 0);
}

TEST_F(FileNotificationServiceTest, UnregisteredChannelIsRefused) {
    auto service = Open();
    service->RegisterChannel(Channel("daily"));
    // The id 0 means refused; ids that are given out start at 1.
    EXPECT_EQ(service->Send(Reminder("lost", 1min), "weekly"), 0);
    EXPECT_TRUE(service->Scheduled().empty());
    auto errors = Errors();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("weekly"), std::string::npos) << errors[0];

    // The refused send used no id and left nothing behind for the next run.
    EXPECT_EQ(service->Send(Reminder("kept", 1min), "daily"), 1);
    // Opened while the first service is still alive, so this finds the notification only if Send
    // saves at once and does not leave it to the destructor.
    EXPECT_EQ(Open()->Scheduled().size(), 1u);
}

TEST_F(FileNotificationServiceTest, CorruptFileLogsOneErrorAndStartsEmpty) {
    // The texts go from no JSON at all, through a wrong top level and wrong field types, to
    // numbers out of range and brackets nested 304 deep. As an example of range, 64-bit
    // nanoseconds end near 9.2e9 seconds, so 21798003600 does not fit. Each text must end in one
    // logged error and an empty service, not in an exception.
    const std::vector<std::string> contents = {
        "",
        "{ not json",
        "[1, 2, 3]",
        R"({"nextId": 4, "channels": 5, "scheduled": [], "displayed": []})",
        R"({"nextId": 4, "channels": [], "scheduled": [{"id": "seven", "fireTime": 0}], "displayed": []})",
        R"({"nextId": 4, "channels": [], "scheduled": [{"id": 3, "fireTime": "soon"}], "displayed": []})",
        // Beyond what the clock holds in nanoseconds, and an id whose successor would overflow.
        R"({"nextId": 4, "channels": [], "scheduled": [{"id": 3, "fireTime": 21798003600}], "displayed": []})",
        R"({"nextId": 4, "channels": [], "scheduled": [{"id": 2147483647, "fireTime": 0}], "displayed": []})",
        R"({"nextId": 4, "channels": [{"id": "daily", "importance": 1e300}], "scheduled": [], "displayed": []})",
        "[[[[" + std::string(300, '[') + "]]]]" + std::string(300, ']'),
    };
    for (const auto& content : contents) {
        SCOPED_TRACE(content);
        std::filesystem::create_directories(_file.parent_path());
        // The stream is a temporary, closed at the end of this statement, so the whole text is on
        // disk before the service reads it.
        std::ofstream(_file, std::ios::trunc) << content;
        // A log for each text, so the count of one error is not mixed with those of earlier texts.
        Log log;
        FileNotificationService service(_file, [this] { return _now; }, log);

        std::vector<std::string> errors;
        for (const auto& entry : log.Recent()) {
            if (entry.level == LogLevel::Error) errors.push_back(entry.text);
        }
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_NE(errors[0].find(_file.string()), std::string::npos) << errors[0];
        EXPECT_TRUE(service.Scheduled().empty());
        EXPECT_TRUE(service.Displayed().empty());

        // Nothing was taken over from the bad file, not even its channels, so the channel is
        // registered before sending.
        service.RegisterChannel(Channel("daily"));
        EXPECT_GT(service.Send(Reminder("fresh", 1min), "daily"), 0);
        // Still one: saving over the bad file works and adds no second error.
        EXPECT_EQ(log.ErrorCount(), 1);
    }
}

TEST_F(FileNotificationServiceTest, UnreadablePathLogsOneError) {
    // The path exists but cannot be read as a file, which must count as an error and not as a
    // first run without a file.
    std::filesystem::create_directories(_file);  // a folder where the file should be
    auto service = Open();
    auto errors = Errors();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find(_file.string()), std::string::npos) << errors[0];
    EXPECT_TRUE(service->Scheduled().empty());
}

}  // namespace

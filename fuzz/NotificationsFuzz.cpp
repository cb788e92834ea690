// The reminder file notifications.json, read at start, then delivered and written back.
#include <chrono>
#include <cstddef>
#include <cstdint>

#include "platform/base/Log.h"
#include "platform/sdk/NotificationService.h"
#include "platform/sim/FileNotificationService.h"
#include "support/FuzzScratch.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::filesystem::path file = FuzzScratch::Write("notifications.json", data, size);
    Log log;
    // A fixed clock makes the outcome depend on the input bytes and not on when the fuzzer runs.
    auto now = [] { return std::chrono::system_clock::time_point(std::chrono::seconds(1798000000)); };
    FileNotificationService service(file, now, log);
    service.Update();
    auto channels = service.Channels();
    // At most three sends per input, however many channels the service reports, which bounds the
    // time spent.
    if (channels.size() > 3) channels.resize(3);
    for (const NotificationChannel& channel : channels) {
        Notification reminder;
        reminder.title = "Fuzz";
        // One hour past the fixed clock, so the reminder lies in the future when it is sent.
        reminder.fireTime = now() + std::chrono::hours(1);
        service.Send(reminder, channel.id);
    }
    service.CancelAllDisplayed();
    return 0;
}

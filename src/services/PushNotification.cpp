/*
 * Picks a title and text, then sends them as a delayed notification. OnCreated builds the receive
 * handler, OnEnabled registers it and schedules the reminder, and OnDisabled takes the handler off
 * again. The position in the lists is kept in the preferences, so it carries over from one run to
 * the next.
 */
#include "services/PushNotification.h"

#include <algorithm>
#include <chrono>

#include "platform/content/FieldCodec.h"
#include "platform/engine/Engine.h"
#include "platform/scene/SceneManager.h"
#include "platform/store/PrefsStore.h"

void PushNotification::OnCreated() {
    GetEngine().Scenes().MakePersistent(&Node());
    Instance.Activate(this);
    // The handler holds a plain this, so it must be removed from the service before the component
    // goes; OnDisabled does that.
    _receivedNotificationHandler = [this](const Notification& notification) { OnNotificationReceived(notification); };
}

void PushNotification::OnEnabled() {
    NotificationService& notifications = GetEngine().Notifications();
    // Registered before the texts are chosen, so deliveries are logged even when no reminder can
    // be scheduled.
    _handlerId = notifications.AddReceivedHandler(_receivedNotificationHandler);
    if (!ChooseTexts()) return;
    notifications.CancelAllDisplayed();
    // The channel has to exist before Send names it.
    notifications.RegisterChannel({ChannelId, "Notifications Channel", "Reminder notifications", 3});
    Notification reminder;
    reminder.title = _oTitleText;
    reminder.text = _oDescriptionText;
    reminder.smallIcon = "icon_0";
    reminder.largeIcon = "icon_1";
    reminder.fireTime = GetEngine().WallClock() + std::chrono::hours(ReminderHours);
    notifications.Send(reminder, ChannelId);
}

// Takes entry `count` and moves on; past the end, the last entry is used once more and the
// counter wraps to 0. Only titles that have a text take part.
bool PushNotification::ChooseTexts() {
    // With 5 titles and 3 texts, usable is 3, so neither list is read past its end.
    const int usable = static_cast<int>(std::min(titleText.size(), descriptionText.size()));
    if (usable == 0 || descriptionText.size() < titleText.size()) {
        Debug::LogError("PushNotification: " + std::to_string(titleText.size()) + " reminder titles but " +
                        std::to_string(descriptionText.size()) + " texts; " +
                        (usable == 0 ? std::string("no reminder scheduled")
                                     : "only the first " + std::to_string(usable) + " titles are used"));
        if (usable == 0) return false;
    }
    PrefsStore& prefs = GetEngine().Prefs();
    int count = prefs.GetInt(CountKey, 0);
    _count = count;
    // With 3 usable entries, counts 0, 1 and 2 take entries 0, 1 and 2 and save 1, 2 and 3; count
    // 3 takes entry 2 again and saves 0. A negative count, or one left from longer lists, also
    // goes to the else branch.
    if (count >= 0 && count < usable) {
        _oTitleText = titleText[count];
        _oDescriptionText = descriptionText[count];
        prefs.SetInt(CountKey, count + 1);
    } else {
        _oTitleText = titleText[usable - 1];
        _oDescriptionText = descriptionText[usable - 1];
        prefs.SetInt(CountKey, 0);
    }
    return true;
}

void PushNotification::OnDisabled() {
    // Zero stands for no registered handler, so a repeated call removes nothing.
    if (_handlerId != 0) GetEngine().Notifications().RemoveReceivedHandler(_handlerId);
    _handlerId = 0;
}

void PushNotification::OnDestroyed() {
    Instance.Release(this);
}

void PushNotification::OnNotificationReceived(const Notification& notification) {
    Debug::Log("PushNotification: Notification received : " + std::to_string(notification.id) + "\n" +
               "\n Notification received: " + "\n .Title: " + notification.title + "\n .Body: " + notification.text +
               "\n .Channel: " + notification.channelId);
}

void PushNotification::Describe(TypeBuilder<PushNotification>& type) {
    type.Field("titleText", &PushNotification::titleText).Field("descriptionText", &PushNotification::descriptionText);
}

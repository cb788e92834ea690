#pragma once
// Schedules one local reminder each time it becomes active (once per application start, as its node
// persists), 20 hours ahead, stepping through the authored titles and texts across starts with the
// saved "NotificationCount". Logs every notification the device delivers while the game runs.
#include <functional>
#include <string>
#include <vector>

#include "platform/engine/InstanceSlot.h"
#include "platform/reflect/Registry.h"
#include "platform/scene/Component.h"
#include "platform/sdk/NotificationService.h"

class PushNotification : public Component {
public:
    static constexpr InstanceSlot<PushNotification, SecondInstance::Ignored> Instance{};

    static constexpr const char* ChannelId = "channel_id";
    static constexpr const char* CountKey = "NotificationCount";
    static constexpr int ReminderHours = 20;

    std::vector<std::string> titleText;
    std::vector<std::string> descriptionText;  // same order as the titles

    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void OnDestroyed() override;

    static void Describe(TypeBuilder<PushNotification>& type);

private:
    bool ChooseTexts();
    void OnNotificationReceived(const Notification& notification);

    int _count = 0;
    std::string _oTitleText;
    std::string _oDescriptionText;
    std::function<void(const Notification&)> _receivedNotificationHandler;
    int _handlerId = 0;
};

/*
 * Declares a notification service that works on in-memory lists of channels, scheduled and
 * displayed notifications, with Load and Save as its private file steps. The time comes from the
 * Clock passed in, so a caller can decide what "now" means.
 */
#pragma once
// Local notifications kept in a readable JSON file, so what was scheduled in one run fires in the next.
#include <chrono>
#include <filesystem>
#include <functional>
#include <utility>
#include <vector>

#include "platform/base/Log.h"
#include "platform/sdk/NotificationService.h"

class FileNotificationService : public NotificationService {
public:
    using Clock = std::function<std::chrono::system_clock::time_point()>;

    FileNotificationService(std::filesystem::path file, Clock now, Log& log);

    int AddReceivedHandler(std::function<void(const Notification&)> handler) override;
    void RemoveReceivedHandler(int id) override;
    void CancelAllDisplayed() override;
    void RegisterChannel(const NotificationChannel& channel) override;
    int Send(Notification notification, const std::string& channelId) override;
    // Returns a copy, so a caller can keep or walk the result while later calls change the list.
    std::vector<Notification> Scheduled() const override { return _scheduled; }
    std::vector<Notification> Displayed() const override { return _displayed; }
    void Update() override;

    std::vector<NotificationChannel> Channels() const { return _channels; }

private:
    void Load();
    void Save();

    std::filesystem::path _file;
    Clock _now;
    // Held by reference: the log must outlive this service.
    Log& _log;
    std::vector<NotificationChannel> _channels;
    std::vector<Notification> _scheduled;
    std::vector<Notification> _displayed;
    // Each handler carries an int id, because std::function objects cannot be compared with one
    // another.
    std::vector<std::pair<int, std::function<void(const Notification&)>>> _handlers;
    int _nextId = 1;
    int _nextHandlerId = 1;
};

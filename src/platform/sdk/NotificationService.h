#pragma once
// Local notifications: channels, scheduling, and delivery to the running game.
#include <chrono>
#include <functional>
#include <string>
#include <vector>

struct NotificationChannel {
    std::string id, name, description;
    int importance = 3;
};

struct Notification {
    int id = 0;
    std::string title, text, smallIcon, largeIcon, channelId;
    std::chrono::system_clock::time_point fireTime;
};

class NotificationService {
public:
    virtual ~NotificationService() = default;

    virtual int AddReceivedHandler(std::function<void(const Notification&)> handler) = 0;
    virtual void RemoveReceivedHandler(int id) = 0;
    virtual void CancelAllDisplayed() = 0;
    virtual void RegisterChannel(const NotificationChannel& channel) = 0;
    // Returns the new notification's id, or 0 when it was not scheduled.
    virtual int Send(Notification notification, const std::string& channelId) = 0;
    virtual std::vector<Notification> Scheduled() const = 0;
    virtual std::vector<Notification> Displayed() const = 0;
    // Once per frame on the main thread: moves due notifications to displayed and calls the handlers.
    virtual void Update() = 0;
};

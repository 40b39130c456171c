// The phone's local notifications: a channel, scheduling one notification at a local date and time, and
// cancelling everything the game scheduled. A desktop offers none: its stand-in is unsupported and does
// nothing. Tests put a recording one in place.
#pragma once

#include "engine/core/DateTime.h"

#include <memory>
#include <string>

namespace Engine::Services
{

struct NotificationChannel
{
    std::string id;
    std::string name;
    std::string description;
    int importance = 3;
};

struct LocalNotification
{
    std::string channelId;
    std::string title;
    std::string text;
    std::string smallIcon;
    // Local time.
    DateTime fireTime;
};

class LocalNotifications
{
  public:
    virtual ~LocalNotifications() = default;

    virtual bool IsSupported() const = 0;
    virtual void RegisterChannel(const NotificationChannel& _channel) = 0;
    virtual void CancelAllNotifications() = 0;
    // The number the platform gave the notification.
    virtual int Schedule(const LocalNotification& _notification) = 0;

    static LocalNotifications& Current();
    // Null puts the device's own back.
    static void SetCurrent(std::unique_ptr<LocalNotifications> _service);
};

} // namespace Engine::Services

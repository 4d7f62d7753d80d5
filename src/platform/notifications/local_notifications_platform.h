#pragma once

#include "runtime/date_time.h"
#include "runtime/ref.h"
#include "runtime/task.h"

#include <optional>
#include <string>
#include <vector>

namespace Tumbletile
{

/// One notification that the device is to show.
struct LocalNotificationData
{
    int id = 0;
    std::string title = {};
    std::string body = {};
    /// A moment of the calendar as a local time, or one a length of time away as an instant in UTC.
    DateTime scheduledTime = {};
    std::string smallIcon = {};
    std::string largeIcon = {};
};

enum class PermissionStatus
{
    NotRequested,
    Allowed,
    Denied,
};
TUMBLETILE_ENUM_NAMES(PermissionStatus, NotRequested, Allowed, Denied);

/// Does the device's work for `LocalNotifications`. It catches nothing: the module guards each call.
class ILocalNotificationsPlatform : public Tracked
{
public:
    virtual PermissionStatus GetPermissionStatus() const = 0;
    virtual void Initialize(bool isHandledManually) = 0;

    /// The one that the game was opened from.
    virtual std::optional<LocalNotificationData> GetLastReceivedNotification() const = 0;

    /// True when allowed. Canceled when the player wants never to be asked.
    virtual Task<bool> RequestNotificationPermissionAsync() = 0;
    virtual void ScheduleNotification(const LocalNotificationData& notificationData) = 0;
    virtual std::vector<LocalNotificationData> GetFutureScheduledNotifications() const = 0;
    virtual void UnscheduleAll() = 0;
    virtual void RemoveDeliveredNotifications() = 0;

    /// A moment at which a game that handles the request itself lets it show.
    virtual void TriggerEvent() = 0;
};

}

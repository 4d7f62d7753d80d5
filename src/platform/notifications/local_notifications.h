#pragma once

#include "app_core/modules/module.h"
#include "runtime/date_time.h"

namespace Tumbletile
{

/// One notification that the device is to show.
struct LocalNotificationData
{
    int id = 0;
    std::string title = {};
    std::string body = {};
    DateTime scheduledTime = {};
    std::string smallIcon = {};
    std::string largeIcon = {};
};

/// Schedules the notifications that call the player back.
class LocalNotifications final : public Module<LocalNotifications>
{
public:
    /// Adds one of the game's own. An empty title stands for the module's.
    void ScheduleNotification(int requestId, std::string text, TimeSpan inTime, std::string smallIcon = {},
                              std::string largeIcon = {}, std::string title = {})
    {
        _customNotifications.push_back({requestId, std::move(title), std::move(text), DateTime::Now() + inTime,
                                        std::move(smallIcon), std::move(largeIcon)});
    }

    void ClearCustomScheduledNotifications() { _customNotifications.clear(); }
    const std::vector<LocalNotificationData>& CustomNotifications() const { return _customNotifications; }

private:
    std::vector<LocalNotificationData> _customNotifications;
};

}

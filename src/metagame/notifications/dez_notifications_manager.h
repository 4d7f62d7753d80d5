#pragma once

#include "engine/scene/component.h"
#include "runtime/time_span.h"

namespace Tumbletile
{

/// Keeps one local notification scheduled for the moment at which all lives will be back.
class DezNotificationsManager : public Component
{
public:
    static constexpr int RefilledLivesNotificationId = 100;
    static constexpr std::string_view RefilledLivesNotificationKey = "local_notification_lives_refilled";

    void OnLivesChanged(int currentAmount);

    /// Follows the lives from the first frame on, when the data hub exists.
    void OnStart() override;

private:
    /// Both wait for the notifications module.
    Task<> ScheduleRefilledLivesNotification(int livesCount, TimeSpan livesTimerTimeRemaining);
    Task<> ClearCustomScheduledNotifications();

    Routine _pending;
};

}

#pragma once

#include "engine/scene/component.h"

namespace Tumbletile
{

/// Keeps one local notification scheduled for the reading of the device's clock at which all lives will be back. It
/// follows the lives, and works the reading out again when the clock leaps and as the game leaves the foreground.
class DezNotificationsManager : public Component
{
public:
    static constexpr int RefilledLivesNotificationId = 100;
    static constexpr std::string_view RefilledLivesNotificationKey = "local_notification_lives_refilled";

    void OnLivesChanged(int currentAmount);

    /// Follows the lives from the first frame on, when the data hub exists.
    void OnStart() override;
    void OnDestroy() override;

private:
    void FollowTheClock();
    /// Waits for the notifications module.
    Task<> ScheduleWhenReady();
    /// Clears the notice, and schedules it again while lives are missing and refilling.
    void Schedule();

    Routine _pending;
};

}

/*
 * Stands in for a device with a plain list: scheduling appends, the query returns the whole list,
 * and unscheduling empties it. Nothing fires or expires, so an entry stays listed after its time
 * has passed.
 */
#pragma once

#include "platform/notifications/local_notifications_platform.h"

namespace Tumbletile
{

/// Allows everything and keeps its schedule in memory, for runs without a device.
class MockLocalNotificationsPlatform final : public ILocalNotificationsPlatform
{
public:
    PermissionStatus GetPermissionStatus() const override { return PermissionStatus::Allowed; }
    void Initialize(bool isHandledManually) override { _isHandledManually = isHandledManually; }
    std::optional<LocalNotificationData> GetLastReceivedNotification() const override { return {}; }
    Task<bool> RequestNotificationPermissionAsync() override { return FromResult(true); }
    // Ids are not compared, so scheduling the same id twice lists it twice.
    void ScheduleNotification(const LocalNotificationData& data) override { _scheduled.push_back(data); }
    std::vector<LocalNotificationData> GetFutureScheduledNotifications() const override { return _scheduled; }
    void UnscheduleAll() override { _scheduled.clear(); }
    void RemoveDeliveredNotifications() override {}
    void TriggerEvent() override {}

private:
    bool _isHandledManually = false;
    std::vector<LocalNotificationData> _scheduled;
};

}

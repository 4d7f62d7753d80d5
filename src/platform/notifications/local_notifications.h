#pragma once

#include "app_core/declination/app_declination.h"
#include "app_core/modules/module_status.h"
#include "foundation/singletons/persistent_singleton_behaviour.h"
#include "platform/notifications/local_notifications_platform.h"
#include "platform/notifications/notifications_record.h"
#include "runtime/event.h"

#include <array>
#include <memory>

namespace Tumbletile
{

/// Schedules the notifications that call the player back: a reminder every other day, and those that the game adds.
/// The whole schedule is replaced when the game loses the focus.
class LocalNotifications final : public PersistentSingletonBehaviour<LocalNotifications>, public virtual IModuleStatus
{
public:
    using Definitions = std::vector<LocalizedNotificationDefinition>;

    /// Raised as the game loses the focus, before the schedule goes to the device, so that the game's own
    /// notifications can be brought up to date first.
    Event<> OnLeavingForeground;

    static constexpr std::size_t MaxNotificationsToSchedule = 64;
    /// The day reminders have the ids below this, and come 1, 3, 5 and so on days after today.
    static constexpr int CustomNotificationStartId = 39;
    static constexpr std::array HoursRange = {13, 19, 20};

    /// `title` is a text or the key of one. Without a `platform` it is Android's.
    void Initialize(bool isHandledManually, std::string title, std::optional<Definitions> notifications,
                    std::unique_ptr<ILocalNotificationsPlatform> platform = {});
    ModuleStatus Status() const override { return _status; }

    /// Adds one of the game's own. An empty title stands for the module's.
    void ScheduleNotification(int requestId, std::string text, TimeSpan inTime, std::string smallIcon = {},
                              std::string largeIcon = {}, std::string title = {});
    void ClearCustomScheduledNotifications() { _customNotifications.clear(); }
    const std::vector<LocalNotificationData>& CustomNotifications() const { return _customNotifications; }

    /// Lets the permission request show, in a game that handles it manually.
    void TriggerEvent();
    bool HasPermission() const;
    bool WasAppOpenedByNotification() const;
    NotificationsRecord& SavedData();

    // For testers
    std::string GetScheduledString() const;
    std::string GetNextNotification() const;
    void ClearData();
    void SendTestNotification(float inSeconds);
    void ClearScheduledNotifications() { UnscheduleAll(); }
    void RemoveDeliveredNotifications();
    /// Schedules the whole set again, even when it was scheduled since the game last had the focus.
    void ScheduleNotifications();
    /// What the device holds, soonest first.
    std::vector<LocalNotificationData> GetScheduledNotifications() const { return FutureNotifications(); }
    /// Null before `Initialize`.
    const ILocalNotificationsPlatform* Platform() const { return _platform.get(); }
    bool IsHandledManually() const { return _isHandledManually; }

    void OnApplicationFocus(bool hasFocus) override;

private:
    Task<> RequestPermission();
    void LocalizeTitle();
    void CheckOpenedByNotification();
    void UnscheduleAll();
    void Schedule();
    void RebuildSchedule();
    std::vector<LocalNotificationData> CollectNotifications();
    std::vector<LocalNotificationData> DayReminders();
    std::vector<LocalNotificationData> FutureNotifications() const;

    /// Runs a call to the platform, if there is one, and reports what it throws as a non-fatal error.
    bool OnPlatform(std::string_view failure, const std::function<void(ILocalNotificationsPlatform&)>& call) const;

    std::optional<NotificationsRecord> _data;
    std::string _title;
    std::string _localizedTitle;
    Definitions _definitions;
    /// In UTC.
    std::optional<int> _preferredHour;
    std::unique_ptr<ILocalNotificationsPlatform> _platform;
    std::vector<LocalNotificationData> _customNotifications;
    std::optional<int> _countedNotificationId;
    bool _notificationsWereScheduled = false;
    bool _isHandledManually = false;
    ModuleStatus _status = ModuleStatus::WaitingInitialization;
};

}

/*
 * Declares the Android side of local notifications: status helpers that need no object, and the
 * platform class that holds the progress of a permission request. The class works in one of two
 * modes, fixed by Initialize, which decide whether the event queue or TriggerEvent drives the
 * request.
 */
#pragma once

#include "platform/notifications/local_notifications_platform.h"

namespace Tumbletile
{

namespace AndroidLocalNotificationUtils
{

/// Left behind by an earlier version.
constexpr std::string_view PermissionStatusPrefsKey = "NotificationPermissionStatus";
// Android's own name for the permission, which must match exactly.
constexpr const char* PermissionPostNotifications = "android.permission.POST_NOTIFICATIONS";

/// Such a device has no permission to ask for.
bool IsBelowAndroid13();
PermissionStatus GetPermissionStatus();

}

/// Notifications on Android. It asks for the permission only after some rounds, and at most once a day.
class AndroidLocalNotificationsPlatform final : public ILocalNotificationsPlatform
{
public:
    // Android ties the player's channel settings to this id, so a new id means a new channel with
    // fresh settings.
    static constexpr const char* ChannelId = "game_channel0";
    static constexpr const char* ChannelDescription = "Game notification";
    // Cache keys of the request progress. Renaming one loses the value saved under it.
    static constexpr std::string_view EndRoundEventsKey = "notifications_endround_events";
    static constexpr std::string_view LastRequestDateTimeKey = "notifications_last_requested";
    static constexpr const char* DefaultIconId = "app_notification_icon_small";
    static constexpr const char* DefaultLargeIconId = "app_notification_icon_large";

    PermissionStatus GetPermissionStatus() const override;
    void Initialize(bool isHandledManually) override;
    std::optional<LocalNotificationData> GetLastReceivedNotification() const override;
    Task<bool> RequestNotificationPermissionAsync() override;
    void ScheduleNotification(const LocalNotificationData& notificationData) override;
    std::vector<LocalNotificationData> GetFutureScheduledNotifications() const override;
    void UnscheduleAll() override;
    void RemoveDeliveredNotifications() override;
    void TriggerEvent() override;

private:
    bool TryShowPermissionRequest();

    bool _isHandledManually = false;
    int _triggerEventsReceived = 0;
    DateTime _lastRequestDateTime;
    int _roundsToWait = 0;
    // Replaced by each new request on Android 13 and later.
    TaskSource<bool> _requestPermissionTcs;
};

}

/*
 * Runs Android's notification permission, channel and scheduling for the game. Initialize either
 * creates the channel at once or restores the saved request progress. A permission request then
 * waits until TryShowPermissionRequest has counted enough rounds and a new day has begun, and
 * CompleteRequest passes the player's answer to the waiting task. Scheduling and listing go
 * straight to the notification centre and its saved intents.
 */
#include "platform/notifications/android_local_notifications_platform.h"

#include "app_core/declination/app_declination_manager.h"
#include "app_core/events/event_manager.h"
#include "engine/storage/prefs.h"
#include "foundation/cache/data_cache.h"
#include "foundation/logging/debug.h"
#include "platform/native/native_android.h"
#include "platform/notifications/zq_local_notifications_helper.h"

#include <algorithm>

namespace Tumbletile
{

using Device::NotificationCenter;

namespace
{

// The API level from which Android asks the player before an app may post notifications.
constexpr int Android13 = 33;

// Send uses the same ChannelId. Android does not show a notification whose channel was not
// registered.
void CreateChannel()
{
    NotificationCenter::Get().RegisterChannel({
        .id = AndroidLocalNotificationsPlatform::ChannelId,
        .name = "Default Channel",
        .description = AndroidLocalNotificationsPlatform::ChannelDescription,
    });
}

// Granted gives true, a plain refusal false, and a refusal for good cancels the task, which its
// awaiter sees as OperationCanceledException.
void CompleteRequest(const TaskSource<bool>& request, Device::PermissionAnswer answer)
{
    const bool isGranted = answer == Device::PermissionAnswer::Granted;
    // Done before the task completes, so that whoever awaits it can schedule right away.
    if (isGranted)
        CreateChannel();
    if (answer == Device::PermissionAnswer::DeniedAndDontAskAgain)
        request.SetCanceled();
    else
        request.SetResult(isGranted);
}

// With "a" and "b" listed, "b" is kept, while "c" or an empty id gives the fallback.
std::string ListedIcon(const std::string& id, const std::vector<NotificationTextures>& icons, const char* fallback)
{
    return !id.empty() && std::ranges::count(icons, id, &NotificationTextures::id) > 0 ? id : fallback;
}

}

bool AndroidLocalNotificationUtils::IsBelowAndroid13()
{
    return NativeAndroid::GetDeviceOsVersion() < Android13;
}

PermissionStatus AndroidLocalNotificationUtils::GetPermissionStatus()
{
    using enum PermissionStatus;
    // Here the switch in the system's settings decides, and the result cannot be NotRequested.
    if (IsBelowAndroid13())
        return ZqLocalNotificationsHelper::AreNotificationsEnabled() ? Allowed : Denied;
    if (NotificationCenter::Get().HasPermission(PermissionPostNotifications))
        return Allowed;
    // Android asks for no rationale before the first request nor after a refusal for good, so both
    // read as NotRequested.
    return ZqLocalNotificationsHelper::ShouldShowRequestPermissionRationale() ? Denied : NotRequested;
}

PermissionStatus AndroidLocalNotificationsPlatform::GetPermissionStatus() const
{
    return AndroidLocalNotificationUtils::GetPermissionStatus();
}

void AndroidLocalNotificationsPlatform::Initialize(bool isHandledManually)
{
    _isHandledManually = isHandledManually;
    Prefs::DeleteKey(AndroidLocalNotificationUtils::PermissionStatusPrefsKey);
    // No request is needed in these cases, so the channel is made now and the request fields keep
    // their defaults.
    if (AndroidLocalNotificationUtils::IsBelowAndroid13() || GetPermissionStatus() == PermissionStatus::Allowed)
        return CreateChannel();

    _roundsToWait = AppDeclinationManager::Current()->roundsPlayedBeforePermissionRequest;
    // The count and the date come from the cache, so that a restart neither loses rounds nor
    // allows a second request on the same day.
    _triggerEventsReceived = DataCache::GetInt(EndRoundEventsKey);
    _lastRequestDateTime = DateTime(DataCache::GetLong(LastRequestDateTimeKey), DateTimeKind::Local);
}

std::optional<LocalNotificationData> AndroidLocalNotificationsPlatform::GetLastReceivedNotification() const
{
    const auto intent = NotificationCenter::Get().GetLastIntent();
    if (!intent)
        return std::nullopt;
    // The empty braces stand for the scheduled time, which is not filled in here.
    return LocalNotificationData{intent->id, intent->title, intent->body, {}, intent->smallIcon, intent->largeIcon};
}

// Below Android 13 the task is complete at once. Otherwise it stays open until the player answers
// the dialog, which may be many rounds later.
Task<bool> AndroidLocalNotificationsPlatform::RequestNotificationPermissionAsync()
{
    if (AndroidLocalNotificationUtils::IsBelowAndroid13())
        return FromResult(GetPermissionStatus() == PermissionStatus::Allowed);

    _requestPermissionTcs = TaskSource<bool>();
    // In manual mode nothing is queued, and the dialog waits for calls of TriggerEvent.
    if (!_isHandledManually)
    {
        EventManager::Instance().EnqueueDistraction(
            {this, &AndroidLocalNotificationsPlatform::TryShowPermissionRequest, "TryShowPermissionRequest"}, 0);
    }
    return _requestPermissionTcs.GetTask();
}

// Returns true if the system's dialog was requested. With three rounds to wait and a count of 0,
// the first two calls save 1 and 2 and return false, and the third goes on to the date check.
bool AndroidLocalNotificationsPlatform::TryShowPermissionRequest()
{
    if (++_triggerEventsReceived < _roundsToWait)
    {
        DataCache::SaveInt(EndRoundEventsKey, _triggerEventsReceived);
        return false;
    }
    // Compares calendar days, not 24 hours: after a request at 23:50 the next is possible from
    // midnight.
    if (DateTime::Today() <= _lastRequestDateTime.Date())
        return false;

    if (!_isHandledManually)
        EventManager::Instance().DequeueDistraction(
            {this, &AndroidLocalNotificationsPlatform::TryShowPermissionRequest});
    // The callback holds its own copy of the task source, so the answer reaches the task of this
    // request even if the member is replaced meanwhile.
    NotificationCenter::Get().RequestPermission(AndroidLocalNotificationUtils::PermissionPostNotifications,
                                                std::bind_front(CompleteRequest, _requestPermissionTcs));
    // Stored when the dialog is requested, without waiting for the answer, so an unanswered dialog
    // uses up the day as well.
    _lastRequestDateTime = DateTime::Now();
    DataCache::SaveLong(LastRequestDateTimeKey, _lastRequestDateTime.Ticks());
    return true;
}

void AndroidLocalNotificationsPlatform::TriggerEvent()
{
    // In manual mode each call counts as one round.
    if (_isHandledManually)
        TryShowPermissionRequest();
    else
        Debug::LogError("Notifications popup set to be handled automatically, but event triggered manually.");
}

void AndroidLocalNotificationsPlatform::ScheduleNotification(const LocalNotificationData& data)
{
    const auto config = AppDeclinationManager::Android();
    const Device::NotificationIntent notification = {
        .title = data.title,
        .body = data.body,
        .smallIcon = ListedIcon(data.smallIcon, config->notificationsIcons, DefaultIconId),
        .largeIcon = ListedIcon(data.largeIcon, config->largeNotificationsIcons, DefaultLargeIconId),
        .fireTime = data.scheduledTime.ToUnixMilliseconds(),
    };
    NotificationCenter::Get().Send(notification, ChannelId);
}

std::vector<LocalNotificationData> AndroidLocalNotificationsPlatform::GetFutureScheduledNotifications() const
{
    std::vector<LocalNotificationData> future;
    for (const auto& intent : ZqLocalNotificationsHelper::GetSavedNotificationIntents())
    {
        const DateTime time = DateTime::FromUnixMilliseconds(intent.fireTime);
        // Saved intents may have fired already, so those not later than now are left out.
        if (time > DateTime::UtcNow())
            future.push_back({intent.id, intent.title, intent.body, time.ToLocalTime()});
    }
    // Soonest first, which LocalNotifications::GetNextNotification relies on when it takes the
    // front entry.
    std::ranges::stable_sort(future, {}, &LocalNotificationData::scheduledTime);
    return future;
}

void AndroidLocalNotificationsPlatform::UnscheduleAll()
{
    // Concerns pending notifications; those already on display are left to
    // RemoveDeliveredNotifications.
    NotificationCenter::Get().CancelAllScheduled();
}

void AndroidLocalNotificationsPlatform::RemoveDeliveredNotifications()
{
    NotificationCenter::Get().CancelAllDisplayed();
}

}

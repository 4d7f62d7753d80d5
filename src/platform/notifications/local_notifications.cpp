/*
 * Plans which notifications the device will show and hands them to the platform. Initialize must
 * come first: it sets the platform, starts the permission request and makes the module ready. When
 * the app loses focus, Schedule merges the queued custom notifications with generated day
 * reminders, sorts and caps them, and replaces what the device had pending. A saved record keeps
 * the message position, the hours of use and the count of openings, and most platform calls go
 * through OnPlatform, which logs exceptions.
 */
#include "platform/notifications/local_notifications.h"

#include "analytics/api/application_events.h"
#include "app_core/backend/firebase_crashlytics.h"
#include "foundation/cache/data_cache.h"
#include "foundation/logging/debug.h"
#include "platform/localization/localization_controller.h"
#include "platform/notifications/android_local_notifications_platform.h"
#include "runtime/random.h"

#include <algorithm>

namespace Tumbletile
{

namespace
{

void LogForCrashReports(std::string line)
{
    FirebaseCrashlytics::Instance().LogAsync(std::move(line));
}

// Uses today's offset from UTC: two hours ahead, 18 becomes 20 and 23 becomes 1.
int LocalHourOf(int utcHour)
{
    return DateTime::UtcNow().Date().AddHours(utcHour).ToLocalTime().Hour();
}

}

void LocalNotifications::Initialize(bool isHandledManually, std::string title, std::optional<Definitions> notifications,
                                    std::unique_ptr<ILocalNotificationsPlatform> platform)
{
    if (title.empty())
        throw ArgumentException("Title can't be null or empty!");
    _status = ModuleStatus::Initializing;
    if (!notifications)
        throw ArgumentException("Notifications definitions can't be null");

    _title = std::move(title);
    _definitions = std::move(*notifications);
    // A repeated Initialize starts with no custom notifications.
    _customNotifications.clear();
    _platform = platform ? std::move(platform) : std::make_unique<AndroidLocalNotificationsPlatform>();
    _isHandledManually = isHandledManually;
    OnPlatform("Notifications platform failed to initialize",
               [&](auto& device) { device.Initialize(isHandledManually); });

    // Not awaited, so the module becomes ready while the player's answer may still be open.
    StartRoutine(RequestPermission());
    RemoveDeliveredNotifications();
    CheckOpenedByNotification();
    LocalizeTitle();
    // Keeps the title in step with later localization updates.
    LocalizationController::OnLocalizationUpdateEvent().Add(this, &LocalNotifications::LocalizeTitle);
    _status = ModuleStatus::Ready;
    LogForCrashReports("Ln init");
}

// Queues the notification without sending it; the next Schedule does that. Ids below
// CustomNotificationStartId belong to the day reminders, so requestId should not be lower. An
// empty title takes the localized one of this moment, which a later change of language does not
// alter.
void LocalNotifications::ScheduleNotification(int requestId, std::string text, TimeSpan inTime, std::string smallIcon,
                                              std::string largeIcon, std::string title)
{
    // An instant, so that the notice comes after that much time whatever the zone or summer time does meanwhile.
    _customNotifications.push_back({requestId, title.empty() ? _localizedTitle : std::move(title), std::move(text),
                                    DateTime::UtcNow() + inTime, std::move(smallIcon), std::move(largeIcon)});
    // Makes the next Schedule rebuild, even if one has run already.
    _notificationsWereScheduled = false;
}

void LocalNotifications::TriggerEvent()
{
    if (_platform)
        _platform->TriggerEvent();
}

// Also false when there is no platform or the platform throws.
bool LocalNotifications::HasPermission() const
{
    bool isAllowed = false;
    OnPlatform("Couldn't get the notification permission status",
               [&](auto& device) { isAllowed = device.GetPermissionStatus() == PermissionStatus::Allowed; });
    return isAllowed;
}

bool LocalNotifications::WasAppOpenedByNotification() const
{
    return _platform && _platform->GetLastReceivedNotification();
}

NotificationsRecord& LocalNotifications::SavedData()
{
    // Loaded on first use and then kept in memory, so changes last beyond the run only after Save.
    if (!_data)
        _data = NotificationsRecord::Load();
    return *_data;
}

std::string LocalNotifications::GetScheduledString() const
{
    std::string listing;
    int position = 0;
    for (const LocalNotificationData& notification : FutureNotifications())
    {
        listing += notification.body + "\n";
        listing += Format("Date: {0}\n", notification.scheduledTime.ToLocalTime().ToString());
        listing += Format("Position: {0}\n", ++position);
        listing += Format("Id: {0}\n\n", notification.id);
    }
    return listing;
}

std::string LocalNotifications::GetNextNotification() const
{
    const auto future = FutureNotifications();
    // The platform lists the soonest first, so the front is the next one due.
    return future.empty()
               ? ""
               : Format("{0}\n{1}", future.front().scheduledTime.ToLocalTime().ToString(), future.front().body);
}

void LocalNotifications::ClearData()
{
    DataCache::RemoveData(NotificationsRecord::DataSaveId);
    // A fresh record in memory replaces the loaded one, whose old values a later Save would
    // otherwise write back.
    _data.emplace();
    UnscheduleAll();
}

// Goes straight to the platform, past the cap and the saved record. The next rebuild cancels it if
// it is still pending.
void LocalNotifications::SendTestNotification(float inSeconds)
{
    OnPlatform("Couldn't send a test notification", [&](auto& device) {
        device.ScheduleNotification(
            {0, _localizedTitle, "Test notification", DateTime::UtcNow().AddSeconds(inSeconds)});
    });
}

void LocalNotifications::OnApplicationFocus(bool hasFocus)
{
    // Gaining focus does nothing; the work is done on leaving, and not before Initialize has
    // finished.
    if (hasFocus || _status != ModuleStatus::Ready)
        return;
    // Comes before Schedule, so that notifications added by listeners are part of this plan.
    OnLeavingForeground.Invoke();
    CheckOpenedByNotification();
    Schedule();
}

Task<> LocalNotifications::RequestPermission()
{
    try
    {
        Debug::Log("Request notification permission");
        // A known answer, yes or no, ends the routine without a dialog or an analytics event.
        if (_platform->GetPermissionStatus() != PermissionStatus::NotRequested)
            co_return;

        // May stay suspended for many rounds. A cancelled request lands in the first handler and
        // sends neither analytics event.
        const bool isGiven = co_await _platform->RequestNotificationPermissionAsync();
        Debug::Log(Format("Requested notification permission finished, given: {0}", isGiven));
        if (isGiven)
            Analytics::NotificationPermissionAllowed();
        else
            Analytics::NotificationPermissionDenied();
    }
    catch (const OperationCanceledException&)
    {
        // The player gave no answer worth reporting.
    }
    catch (const std::exception& error)
    {
        Debug::LogHandledException(HandledException(error, "Notification permission request failed"));
    }
}

void LocalNotifications::LocalizeTitle()
{
    // The original _title is kept as the key, so it can be looked up again after a change of
    // language.
    _localizedTitle = LocalizationController::Get(_title, _title);
}

void LocalNotifications::CheckOpenedByNotification()
{
    // The device goes on naming the same notification for the whole launch.
    const auto opener = _platform->GetLastReceivedNotification();
    // Runs at start and on each loss of focus, so the id keeps one opening from being counted
    // twice.
    if (!opener || opener->id == _countedNotificationId)
        return;
    _countedNotificationId = opener->id;

    RemoveDeliveredNotifications();
    const int count = ++SavedData().countOfOpenAppByNotification;
    LogForCrashReports(Format("App has been opened by notification. Total count is {0}", count));
    SavedData().Save();
    Analytics::AppOpenedByNotification(count);
}

void LocalNotifications::RemoveDeliveredNotifications()
{
    OnPlatform("Couldn't remove delivered notifications", &ILocalNotificationsPlatform::RemoveDeliveredNotifications);
}

void LocalNotifications::UnscheduleAll()
{
    OnPlatform("Couldn't clear scheduled notifications", &ILocalNotificationsPlatform::UnscheduleAll);
}

void LocalNotifications::ScheduleNotifications()
{
    // Forces a rebuild that Schedule would skip when a plan is already in place.
    _notificationsWereScheduled = false;
    Schedule();
}

void LocalNotifications::Schedule()
{
    if (!HasPermission() || _notificationsWereScheduled)
        return;
    // The hour goes in as UTC and the answer is treated as UTC too; DayReminders converts it to
    // local time.
    _preferredHour = SavedData().CountHour(DateTime::UtcNow().Hour());
    // Must come before the rebuild, since DayReminders starts from the record's target message.
    SavedData().UpdateTargetMessage();
    RebuildSchedule();
    // Set even if the platform refused some, so there is no new attempt until a new notification
    // or ScheduleNotifications clears it.
    _notificationsWereScheduled = true;
}

void LocalNotifications::RebuildSchedule()
{
    NotificationsRecord& data = SavedData();
    // Cancels the old plan first, so that a rebuild does not leave duplicates pending.
    UnscheduleAll();
    data.scheduledNotifications.clear();

    const std::vector<LocalNotificationData> all = CollectNotifications();
    int scheduled = 0;
    for (const LocalNotificationData& notification : all)
    {
        // The record lists day reminders, told by their low ids; custom notifications stay out of
        // it.
        if (notification.id < CustomNotificationStartId)
            data.scheduledNotifications.push_back({notification.id, notification.scheduledTime.ToLocalBinary()});
        // Written before the call, so the count covers earlier successes: if the third of ten
        // fails, it says 2 out of 10.
        const auto failure =
            Format("Failed to schedule, {0} out of {1} notifications were scheduled", scheduled, all.size());
        // The first failure ends the loop, and the later notifications are not tried.
        if (!OnPlatform(failure, [&](auto& device) { device.ScheduleNotification(notification); }))
            break;
        ++scheduled;
    }
    LogForCrashReports(Format("Scheduled notifications: {0}", scheduled));
    data.Save();
}

std::vector<LocalNotificationData> LocalNotifications::CollectNotifications()
{
    std::vector<LocalNotificationData> all = _customNotifications;
    std::ranges::move(DayReminders(), std::back_inserter(all));
    // By instant, since the day reminders are local times and the custom notifications UTC ones.
    std::ranges::stable_sort(all, {}, [](const LocalNotificationData& notification) {
        return notification.scheduledTime.ToUniversalTime();
    });
    if (all.size() > MaxNotificationsToSchedule)
    {
        Debug::LogWarning(Format("Max notification count was exceeded, amount of notifications: {0}", all.size()));
        // The list is sorted by now, so the cut drops those furthest in the future.
        all.resize(MaxNotificationsToSchedule);
    }
    return all;
}

std::vector<LocalNotificationData> LocalNotifications::DayReminders()
{
    std::vector<LocalNotificationData> reminders;
    if (_definitions.empty())
        return reminders;

    // The loop advances before it reads, so -1 starts at the first message; lower values are
    // raised to -1.
    int message = std::max(SavedData().targetMessageId, -1);
    for (int slot = 0; slot < CustomNotificationStartId; ++slot)
    {
        // Goes round the definitions. With three of them and a target of 1, the slots take 2, 0,
        // 1, 2 and so on. A target past the end also restarts at 0.
        message = message < std::ssize(_definitions) - 1 ? message + 1 : 0;
        const LocalizedNotificationDefinition& definition = _definitions.at(message);
        // Without a preferred hour each slot draws its own. An hour of 0 counts as set, since the
        // optional is tested and not its value.
        const int hour = _preferredHour ? LocalHourOf(*_preferredHour) : Random::Pick(HoursRange);
        reminders.push_back({
            .id = slot,
            .title = _localizedTitle,
            .body = LocalizationController::Get(definition.message.localizationId),
            .scheduledTime = DateTime::Today() + TimeSpan(2 * slot + 1, hour, Random::Range(0, 60), 0),
            .smallIcon = definition.iconId,
            .largeIcon = definition.largeIconId,
        });
    }
    return reminders;
}

std::vector<LocalNotificationData> LocalNotifications::FutureNotifications() const
{
    // Stays empty if there is no platform or the call throws.
    std::vector<LocalNotificationData> future;
    OnPlatform("Couldn't get scheduled notifications",
               [&](auto& device) { future = device.GetFutureScheduledNotifications(); });
    return future;
}

// Returns true if the call ran to its end, and false without a platform or after an exception,
// which is logged with the failure text. Callers that ignore the result therefore go on with their
// defaults, as HasPermission does with false.
bool LocalNotifications::OnPlatform(std::string_view failure,
                                    const std::function<void(ILocalNotificationsPlatform&)>& call) const
{
    if (!_platform)
        return false;
    try
    {
        call(*_platform);
        return true;
    }
    catch (const std::exception& error)
    {
        Debug::LogHandledException(HandledException(error, failure));
        return false;
    }
}

}

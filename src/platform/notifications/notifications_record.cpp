/*
 * Loads, converts and updates the record that the notifications module keeps. A record under the
 * old key takes precedence: it is read in full or, failing that, without its schedule, and then
 * moved to the new key. `CountHour` and `UpdateTargetMessage` change the record in memory only, so
 * the caller has to call `Save` for their results to last.
 */
#include "platform/notifications/notifications_record.h"

#include "app_core/backend/firebase_crashlytics.h"
#include "foundation/cache/damaged_record.h"
#include "foundation/cache/data_cache.h"
#include "runtime/date_time.h"
#include "runtime/json_converters.h"

#include <algorithm>

namespace Tumbletile
{

namespace
{

constexpr int UsesBeforeHabit = 5;

struct NotificationRef
{
    int messageId = 0;
    DateTime time;

    void Fields(JsonFields& field)
    {
        field("messageId", messageId);
        field("time", time);
    }
};

/// The fields of the previous version's record that are still of use.
struct OldData
{
    NotificationsRecord kept;
    std::vector<NotificationRef> scheduledNotifications;

    void Fields(JsonFields& field)
    {
        field("AppOpenedHourCounter", kept.appOpenedHourCounter);
        field("scheduledNotifications", scheduledNotifications);
        field("targetMessageId", kept.targetMessageId);
        field("countOfOpenAppByNotification", kept.countOfOpenAppByNotification);
    }
};

/// The same record when its schedule cannot be read.
struct PartialData
{
    NotificationsRecord kept;

    void Fields(JsonFields& field)
    {
        field("AppOpenedHourCounter", kept.appOpenedHourCounter);
        field("TargetMessageId", kept.targetMessageId);
        field("CountOfOpenAppByNotification", kept.countOfOpenAppByNotification);
    }
};

// Nothing stored gives a default `Form`; only a failed read gives an empty optional, which is how
// `ConvertOldData` knows to try the smaller form.
template <class Form>
std::optional<Form> TryReadOld(const char* failure)
{
    try
    {
        return DataCache::LoadData<Form>(NotificationsRecord::OldDataSaveId).value_or(Form());
    }
    catch (const Exception&)
    {
        FirebaseCrashlytics::Instance().LogAsync(failure);
        return std::nullopt;
    }
}

NotificationsRecord ConvertOldData()
{
    auto old = TryReadOld<OldData>("LN data fixed when deserializing");
    if (!old)
        return TryReadOld<PartialData>("LN data fixed when fix after deserializing").value_or(PartialData()).kept;

    for (const auto& [messageId, time] : old->scheduledNotifications)
    {
        // A UTC time is shifted to the local clock, so 10:00 becomes 12:00 two hours ahead of UTC;
        // any other kind keeps its reading and is only marked local.
        const DateTime local =
            time.Kind() == DateTimeKind::Utc ? time.ToLocalTime() : time.WithKind(DateTimeKind::Local);
        old->kept.scheduledNotifications.push_back({messageId, local.ToBinary()});
    }
    return old->kept;
}

}

void NotificationsRecord::HourCount::Fields(JsonFields& field)
{
    field("Key", hour);
    field("Value", count);
}

void NotificationsRecord::Notification::Fields(JsonFields& field)
{
    field("MessageId", messageId);
    field("FireTime", fireTime);
}

void NotificationsRecord::Fields(JsonFields& field)
{
    field("AppOpenedHourCounter", appOpenedHourCounter);
    field("ScheduledNotifications", scheduledNotifications);
    field("TargetMessageId", targetMessageId);
    field("CountOfOpenAppByNotification", countOfOpenAppByNotification);
}

NotificationsRecord NotificationsRecord::Load()
{
    if (!DataCache::HasData(OldDataSaveId))
    {
        return LoadUnlessDamaged<NotificationsRecord>(DataSaveId).value_or(NotificationsRecord());
    }

    const NotificationsRecord converted = ConvertOldData();
    // Saving comes before removing, so if it throws, the old record is still there to convert at
    // the next load.
    converted.Save();
    DataCache::RemoveData(OldDataSaveId);
    return converted;
}

void NotificationsRecord::Save() const
{
    DataCache::SaveData(DataSaveId, *this);
}

std::optional<int> NotificationsRecord::CountHour(int utcHour)
{
    const auto entry = std::ranges::find(appOpenedHourCounter, utcHour, &HourCount::hour);
    if (entry == appOpenedHourCounter.end())
        appOpenedHourCounter.push_back({utcHour, 1});
    else
        ++entry->count;

    // The step above leaves at least one entry, which `max` requires. With a limit of 5, five uses
    // of hour 18 give nothing and the sixth gives 18; on a tie the hour listed first wins.
    const HourCount most = std::ranges::max(appOpenedHourCounter, {}, &HourCount::count);
    return most.count > UsesBeforeHabit ? std::optional(most.hour) : std::nullopt;
}

void NotificationsRecord::UpdateTargetMessage()
{
    // Relies on the order of time, as the first entry not yet due ends the search. With entries at
    // 9:00, 11:00 and 13:00, a call at noon picks the second; with none due the earlier target
    // stays.
    for (const Notification& notification : scheduledNotifications)
    {
        if (DateTime::InstantFromBinary(notification.fireTime) >= DateTime::UtcNow())
            break;
        targetMessageId = notification.messageId;
    }
}

}

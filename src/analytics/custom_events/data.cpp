/*
 * Loads, repairs, stores and clears the rule engine's record, and answers questions about its
 * counters and names. LoadData tries the full record first; if that throws, FixData reads only the
 * part without dates, and if that fails too, a new record is used. Saving writes a version number
 * beside the record, and clearing removes both.
 */
#include "analytics/custom_events/data.h"

#include "device/backend/crash_reporter.h"
#include "engine/storage/prefs.h"
#include "foundation/cache/data_cache.h"
#include "foundation/logging/debug.h"
#include "metagame/clock/app_time.h"

namespace Tumbletile::CustomEvents
{
namespace
{

/// Keeps the counters and names, and starts both dates anew.
Data FixData()
{
    Data data;
    try
    {
        // Only the base part is assigned, so the dates keep the values the constructor gave them
        // and the days since installation start again from zero. A missing value throws here and
        // ends in the handler below.
        static_cast<PartialData&>(data) = DataCache::LoadData<PartialData>(Data::DataId).value();
    }
    catch (const std::exception& error)
    {
        Debug::LogHandledException(
            HandledException(error, "The custom events' record is beyond repair, and starts anew"));
    }
    return data;
}

/// Stores a date with all seven fraction digits.
struct RoundTripDate
{
    static Json Write(const DateTime& date) { return date.ToString("O"); }
    static DateTime Read(const Json& json) { return FromJson<DateTime>(json); }
};

}

void PartialData::Fields(JsonFields& field)
{
    field("WaitingToBeSentEvents", waitingToBeSentEvents);
    field("TriggeredConditions", triggeredConditions);
    field("Events", events);
}

Data::Data()
{
    // The first day is counted here because the daily stamp starts at the installation date, so a
    // session on that same day adds no other.
    events[CustomEventTrigger::DailySession] = 1;
}

void Data::Fields(JsonFields& field)
{
    // The dates sit beside the base fields in one flat object, which is why PartialData can read
    // the same record when a date is damaged.
    PartialData::Fields(field);
    field("InstalationDate", instalationDate, RoundTripDate{});
    field("DailySessionTimeStamp", dailySessionTimeStamp, RoundTripDate{});
}

std::int64_t Data::Count(CustomEventTrigger trigger) const
{
    // A trigger that was never counted has no entry and reads as 0.
    const auto* count = events.Find(trigger);
    return count ? *count : 0;
}

int Data::DaysSinceInstallation() const
{
    // On the device's instant, so that a clock set back does not make the days negative, which would hold back every
    // interstitial that needs none of them.
    return (AppTime::Get()->CurrentDeviceInstant() - instalationDate).Days();
}

bool Data::WasSent(const std::string& name) const
{
    return std::ranges::count(triggeredConditions, name) > 0;
}

bool Data::IsWaiting(const std::string& name) const
{
    return std::ranges::count(waitingToBeSentEvents, name) > 0;
}

bool HasCustomEventsData()
{
    return Prefs::HasKey(Data::DataId);
}

std::optional<int> GetStoredVersion()
{
    // No value means that no version was ever stored, which a plain 0 could not tell apart from a
    // stored 0.
    return Prefs::HasKey(Data::VersionPrefs) ? std::optional(Prefs::GetInt(Data::VersionPrefs)) : std::nullopt;
}

Data LoadData()
{
    try
    {
        // An absent record is no error and gives a new one; only a record that throws while
        // loading goes to the repair.
        return DataCache::LoadData<Data>(Data::DataId).value_or(Data());
    }
    catch (const std::exception&)
    {
        Device::CrashReporter::Get().Log("CEL data fixed when deserializing");
        return FixData();
    }
}

void SaveData(const Data& data)
{
    Prefs::SetInt(Data::VersionPrefs, Data::CurrentVersion);
    DataCache::SaveData(Data::DataId, data);
}

void ClearData()
{
    Prefs::DeleteKey(Data::VersionPrefs);
    DataCache::RemoveData(Data::DataId);
}

}

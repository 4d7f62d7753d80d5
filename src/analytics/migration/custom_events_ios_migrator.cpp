/*
 * Carries the earlier iOS app's sent names, counters and dates from its preferences into the
 * custom events record. Initialize creates the one instance, and Migrate then takes the three
 * groups in turn, saves the record and leaves a mark in DataCache. That mark, not the absence of
 * the old keys, is what stops a later run, since the keys may be kept.
 */
#include "analytics/migration/custom_events_ios_migrator.h"

#include "analytics/custom_events/data.h"
#include "foundation/cache/data_cache.h"
#include "foundation/logging/debug.h"
#include "foundation/utilities/console_log_formatting.h"
#include "runtime/rounding.h"

namespace Tumbletile
{
namespace
{

using iOSNativeMigration::MemoryPrefsSystem;

/// A counter of the earlier app. The engine's counter grows by (value + offset) * factor.
struct Counter
{
    // Only `key` is looked up in the preferences; this name is for the state text, and the label
    // is for the log.
    const char* constant;
    const char* key;
    const char* label;
    CustomEventTrigger trigger;
    int offset = 0;
    int factor = 1;
};

// Entries that leave out offset and factor add their value unchanged. Five days played add (5 - 1)
// * 1 = 4, and ten minutes add (10 + 0) * 60 = 600 seconds.
constexpr Counter NativeCounters[] = {
    {"NUM_OPENS_KEY", "ZQApStNOK", "StartSession", CustomEventTrigger::StartSession},
    {"NUM_DAYS_PLAYED_KEY", "ZQApStNdpK", "DailySession", CustomEventTrigger::DailySession, -1},
    {"MINUTES_PLAYED_KEY", "ZQApStmpk", "Minutes", CustomEventTrigger::SecondsPlayed, 0, 60},
    {"NUM_GAMES_STARTED_KEY", "ZQApStNGSK", "StartGame", CustomEventTrigger::StartGame},
    {"NUM_GAMES_ENDED_KEY", "ZQApStNGFK", "EndGame", CustomEventTrigger::EndGame},
};
constexpr const char* INSTALATION_DATE_KEY = "ZQApStIDk";
constexpr const char* LAST_DAY_OPENED_KEY = "ZQApStLDOk";
constexpr const char* DISPATCHED_CUSTOM_EVENTS = MemoryPrefsSystem::CustomEventsKey;

std::unique_ptr<CustomEventsIosMigrator>& Slot()
{
    // A local static is built at the first call, so code that runs during static initialization
    // can use it too. It owns the instance.
    static std::unique_ptr<CustomEventsIosMigrator> instance;
    return instance;
}

DateTime ParseFromYyyyMmDd(const std::string& text)
{
    // Year, month and day without separators: 20200131 is 31 January 2020.
    return DateTime::ParseExact(text, "yyyyMMdd");
}

DateTime ParseFrom1970(double seconds)
{
    // The fraction of a second is dropped.
    return DateTime::FromUnixSeconds(TruncateToInt(seconds));
}

std::string Yellow(const std::string& text)
{
    return ConsoleLogFormatting::Color(text, "yellow");
}

}

CustomEventsIosMigrator::CustomEventsIosMigrator(ICustomEventLibIosMig& customEvents, Preferences preferences)
    : _customEvents(customEvents), _preferences(preferences ? preferences : std::make_shared<MemoryPrefsSystem>())
{
}

void CustomEventsIosMigrator::Initialize(ICustomEventLibIosMig& customEvents, Preferences preferences)
{
    // The first call wins; the arguments of later ones are ignored.
    if (Slot())
        return;
    Slot().reset(new CustomEventsIosMigrator(customEvents, std::move(preferences)));
    Debug::LogFormat("Migration Native iOS Events - Initialized: Has Migrated: {0}", Slot()->HasMigrated());
}

CustomEventsIosMigrator* CustomEventsIosMigrator::Instance()
{
    // Null until Initialize has run.
    return Slot().get();
}

bool CustomEventsIosMigrator::HasData() const
{
    const auto exists = [this](const char* key) { return _preferences->HasKey(key); };
    // A single key of any group is enough.
    return std::ranges::any_of(NativeCounters, exists, &Counter::key) || exists(INSTALATION_DATE_KEY) ||
           exists(LAST_DAY_OPENED_KEY) || exists(DISPATCHED_CUSTOM_EVENTS);
}

bool CustomEventsIosMigrator::HasMigrated() const
{
    return DataCache::HasData(PrefsKey);
}

void CustomEventsIosMigrator::Migrate(bool deleteKey, bool force)
{
    // `force` passes over both tests. A forced second run adds the counters again if their keys
    // were kept, while names already sent are not repeated and the dates are simply set again.
    if (!force && (!HasData() || HasMigrated()))
        return;
    MigrateDispatchedNames();
    MigrateCounters(deleteKey);
    MigrateDates(deleteKey);
    // Names and dates are changed directly in the record, so this one call after all three steps
    // saves them. The mark follows it, so an exception before this point leaves the migration
    // unmarked.
    _customEvents.Save();
    DataCache::SaveInt(PrefsKey, 1);
}

void CustomEventsIosMigrator::ClearMigrationKey()
{
    // Removes the mark alone. What was migrated stays in the record, and Migrate can run again
    // without `force` if old data is left.
    DataCache::RemoveData(PrefsKey);
}

std::string CustomEventsIosMigrator::GetStateString() const
{
    std::string text = Format("Has Data: {0}\nHas Migrated: {1}\n\nint\n", HasData(), HasMigrated());
    for (const auto& counter : NativeCounters)
    {
        // Building the report only reads, so it can be asked for before or after a migration. It
        // shows the old value, without offset or factor.
        const auto value = _preferences->GetPreferenceInt(counter.key);
        text += Format("{0}-> HasData {1}, Value: {2}\n", counter.constant, value.has_value(),
                       value ? Yellow(ToText(value)) : "null");
    }

    constexpr std::string_view dateLine = "{0} -> HasData {1}, Value: {2}\n";
    text += "\ndouble\n";
    if (const auto seconds = _preferences->GetPreferenceDouble(INSTALATION_DATE_KEY))
        text += Format(dateLine, "INSTALATION_DATE_KEY", true, Yellow(ParseFrom1970(*seconds).ToString()));
    text += "\nstring\n";
    // Empty text is left out, as it holds no day to parse.
    if (const auto day = _preferences->GetPreferenceString(LAST_DAY_OPENED_KEY); day && !day->empty())
        text += Format(dateLine, "LAST_DAY_OPENED_KEY", true, Yellow(ParseFromYyyyMmDd(*day).ToString()));

    const auto names = _preferences->GetDispatchedCustomEvents();
    return text + "\nOld System Triggered Events:\n" + (names ? Join("\n", *names) : "No events dispatched") + "\n";
}

void CustomEventsIosMigrator::MigrateDispatchedNames()
{
    Debug::Log("Try Migrate Custom Events ");
    const auto names = _preferences->GetDispatchedCustomEvents();
    if (!names || names->empty())
        return;
    // A reference, so the names go straight into the library's own record.
    auto& data = _customEvents.GetData();
    for (const auto& name : *names)
    {
        Debug::Log(name);
        // Keeps a name that the engine has already sent from being listed twice.
        if (!data.WasSent(name))
            data.triggeredConditions.push_back(name);
    }
    Debug::Log("Custom Events has been migrated successfully");
}

void CustomEventsIosMigrator::MigrateCounters(bool deleteKey)
{
    Debug::Log("Try Migrate Int Keys");
    for (const auto& counter : NativeCounters)
    {
        const auto value = _preferences->GetPreferenceInt(counter.key);
        // A missing counter is skipped before the offset applies, so an absent day count adds
        // nothing instead of -1.
        if (!value)
            continue;
        Debug::LogFormat("Migrated int key: {0} with value: {1}", counter.key, *value);
        Debug::LogFormat("{0} Incremented with {1}", counter.label, *value + counter.offset);
        // The offset is added before the factor is applied, which matters for an entry that has
        // both.
        _customEvents.IncreaseEvent(counter.trigger, (*value + counter.offset) * counter.factor, false);
        FinishKey(counter.key, deleteKey);
    }
}

void CustomEventsIosMigrator::MigrateDates(bool deleteKey)
{
    Debug::Log("Try Migrate Installation Data");
    if (const auto seconds = _preferences->GetPreferenceDouble(INSTALATION_DATE_KEY))
    {
        Debug::LogFormat("Migrated double key: {0} with value: {1}", INSTALATION_DATE_KEY, *seconds);
        // Replaces the date in the record, where the counters are added to.
        _customEvents.GetData().instalationDate = ParseFrom1970(*seconds);
        FinishKey(INSTALATION_DATE_KEY, deleteKey);
    }

    Debug::Log("Try Migrate LastDay");
    if (const auto day = _preferences->GetPreferenceString(LAST_DAY_OPENED_KEY))
    {
        Debug::LogFormat("Migrated string key: {0} with value: {1}", LAST_DAY_OPENED_KEY, *day);
        // Empty text leaves the record's time stamp as it was, but the key still counts as
        // finished and can be erased.
        if (!day->empty())
            _customEvents.GetData().dailySessionTimeStamp = ParseFromYyyyMmDd(*day);
        FinishKey(LAST_DAY_OPENED_KEY, deleteKey);
    }
}

void CustomEventsIosMigrator::FinishKey(const std::string& key, bool deleteKey)
{
    // Called for counters and dates only. The key of the dispatched names does not pass through
    // here, so it stays even when `deleteKey` is set.
    if (deleteKey)
    {
        _preferences->RemoveKey(key);
        Debug::Log(key + " has been erased successfully");
    }
    Debug::Log(key + " has been migrated successfully");
}

}

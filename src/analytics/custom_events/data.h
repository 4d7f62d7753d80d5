#pragma once

#include "analytics/custom_events/custom_event_lib_interfaces.h"
#include "runtime/date_time.h"
#include "runtime/ordered_map.h"

namespace Tumbletile
{
class JsonFields;
}

namespace Tumbletile::CustomEvents
{

using Counters = OrderedMap<CustomEventTrigger, std::int64_t>;

/// The stored record without its dates, which is what can be saved of a damaged one.
struct PartialData
{
    std::vector<std::string> waitingToBeSentEvents;

    /// A name in this list is never sent again.
    std::vector<std::string> triggeredConditions;
    Counters events;

    void Fields(JsonFields& field);
};

/// The rule engine's stored record. A new one has counted its first day.
struct Data : PartialData
{
    static constexpr int CurrentVersion = 1;
    static constexpr const char* VersionPrefs = "custom_event_lib_version";
    static constexpr const char* DataId = "custom_event_lib_data";

    Data();

    DateTime instalationDate = DateTime::UtcNow();

    /// The launch that was last counted as a new day.
    DateTime dailySessionTimeStamp = instalationDate;

    void Fields(JsonFields& field);
    std::int64_t Count(CustomEventTrigger trigger) const;
    std::int64_t MinutesPlayed() const { return Count(CustomEventTrigger::SecondsPlayed) / 60; }
    int DaysSinceInstallation() const;
    bool WasSent(const std::string& name) const;
    bool IsWaiting(const std::string& name) const;
};

bool HasCustomEventsData();
std::optional<int> GetStoredVersion();

/// A damaged record is repaired, or else reported and replaced by a new one.
Data LoadData();
void SaveData(const Data& data);
void ClearData();

}

#pragma once

#include "engine/storage/prefs.h"
#include "foundation/cache/damaged_record.h"
#include "runtime/date_time.h"
#include "runtime/format.h"
#include "runtime/json_record.h"

#include <algorithm>
#include <optional>
#include <string_view>
#include <vector>

namespace Tumbletile
{

/// Holds the fields of a record that has been read to their ranges, for the record's `HoldToRange(RangeCheck&)`.
class RangeCheck
{
public:
    /// 1970-01-01, to which a device's clock falls back when it has lost the time.
    static constexpr std::int64_t EarliestClockReading = 621'355'968'000'000'000;

    /// Brings the value into [low, high], and notes the field when it lay outside. Says whether it did.
    template <class T>
    bool operator()(std::string_view name, T& value, T low, T high)
    {
        if (value >= low && value <= high)
            return false;
        _outside += Format("{0}{1} {2}", _outside.empty() ? "" : ", ", name, value);
        value = value < low ? low : high;
        return true;
    }

    /// Puts `instead` in place of a value outside [low, high], and notes the field. For a count that pays at the top of
    /// its range, where the nearest value would pay what was not won.
    template <class T>
    void operator()(std::string_view name, T& value, T low, T high, T instead)
    {
        const T held = value;
        (*this)(name, value, low, high);
        if (value != held)
            value = instead;
    }

    /// The latest date that a record can hold: the last moment that the game's clock keeps (`AppTime::LastInstant`),
    /// and the longest window that the game sets ahead of it, two weeks, with room to spare. A window's end worked out
    /// on a clock held at its last moment is sound; a date months past it is not.
    static DateTime LatestDate();

    /// Holds a stored date, in ticks: one that no clock could have written, before the earliest reading of a device's
    /// clock or past `LatestDate()`, is noted and becomes `sound`. 0 stands for no date, unless the date is `required`.
    /// Says whether it was one.
    bool Date(std::string_view name, std::int64_t& ticks, std::int64_t sound, bool required = false);

    /// Holds a stored list to the number of entries that the game writes: entries past `count` are dropped, and missing
    /// ones are made by `make(index)`. Notes the field when its length differed. Says whether it did.
    template <class T, class Make>
    bool Entries(std::string_view name, std::vector<T>& list, std::size_t count, Make make)
    {
        if (list.size() == count)
            return false;
        _outside += Format("{0}{1} of {2} entries", _outside.empty() ? "" : ", ", name, list.size());
        if (list.size() > count)
            list.resize(count);
        while (list.size() < count)
            list.push_back(make(list.size()));
        return true;
    }

    /// Holds a stored list to one entry for each key, as the game writes it: an entry whose `key(entry)` an earlier
    /// entry has is dropped, and noted. Says whether one was.
    template <class T, class Key>
    bool Distinct(std::string_view name, std::vector<T>& list, Key key)
    {
        bool repeated = false;
        for (auto entry = list.begin(); entry != list.end();)
        {
            if (std::find_if(list.begin(), entry, [&](const T& earlier) { return key(earlier) == key(*entry); }) ==
                entry)
            {
                ++entry;
                continue;
            }
            _outside += Format("{0}{1} {2} repeated", _outside.empty() ? "" : ", ", name, key(*entry));
            entry = list.erase(entry);
            repeated = true;
        }
        return repeated;
    }

    /// The fields that lay outside their ranges, with the values they had; empty when all were inside.
    const std::string& Outside() const { return _outside; }

private:
    std::string _outside;
};

/// Reports a record that held values outside their ranges, when `check` found any.
void ReportOutOfRange(std::string_view key, const RangeCheck& check);

/// The record under a preference key. A value that cannot be read is reported, and counts as absent. A record with
/// `HoldToRange` has its values held to their ranges, and one with `HoldDates` its dates; then `holdToSettings` holds
/// those whose ranges come from the settings, and the record is reported once when one lay outside.
template <class Record, class HoldToSettings = void (*)(Record&, RangeCheck&)>
std::optional<Record> LoadStored(std::string_view key, HoldToSettings holdToSettings = [](Record&, RangeCheck&) {})
{
    if (!Prefs::HasKey(key))
        return std::nullopt;
    auto record = OrEmptyIfDamaged(key, [&] { return FromJsonText<std::optional<Record>>(Prefs::GetString(key)); });
    if (!record)
        return record;
    RangeCheck check;
    if constexpr (requires(Record& held) { held.HoldToRange(check); })
        record->HoldToRange(check);
    if constexpr (requires(Record& held) { held.HoldDates(check); })
        record->HoldDates(check);
    holdToSettings(*record, check);
    ReportOutOfRange(key, check);
    return record;
}

/// Writes a record under a preference key, and flushes the store.
template <class Record>
void SaveStored(std::string_view key, const Record& record)
{
    Prefs::SetString(key, ToJsonText(record));
    Prefs::Save();
}

/// A field of a stored record that holds a date as ticks. A number that is no date makes the record unreadable.
void TicksField(JsonFields& field, std::string_view name, std::int64_t& ticks);
void TicksField(JsonFields& field, std::string_view name, DateTime& date);

/// The same for a date that older saves lack: it is left out while it is empty.
void TicksField(JsonFields& field, std::string_view name, std::optional<DateTime>& date);

}

#pragma once

#include "engine/storage/prefs.h"
#include "foundation/cache/damaged_record.h"
#include "runtime/date_time.h"
#include "runtime/json_record.h"

#include <optional>
#include <string_view>

namespace Tumbletile
{

/// The record under a preference key. A value that cannot be read is reported, and counts as absent.
template <class Record>
std::optional<Record> LoadStored(std::string_view key)
{
    if (!Prefs::HasKey(key))
        return std::nullopt;
    return OrEmptyIfDamaged(key, [&] { return FromJsonText<std::optional<Record>>(Prefs::GetString(key)); });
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

}

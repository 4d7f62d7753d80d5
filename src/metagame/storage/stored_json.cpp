/*
 * Guards the dates in stored records at two levels. TicksField refuses a number that cannot be a
 * date at all by throwing, while RangeCheck::Date replaces an implausible one and lets the record
 * live on. What was replaced gathers in one text, which ReportOutOfRange sends off as a single
 * report.
 */
#include "metagame/storage/stored_json.h"

#include "foundation/logging/handled_exception.h"
#include "metagame/clock/app_time.h"

namespace Tumbletile
{

DateTime RangeCheck::LatestDate()
{
    return AppTime::LastInstant() + TimeSpan::FromDays(60);
}

bool RangeCheck::Date(std::string_view name, std::int64_t& ticks, std::int64_t sound, bool required)
{
    // Both limits are themselves allowed. A 0 passes only for a date that is not required;
    // otherwise it falls below the earliest reading and is replaced.
    if ((ticks == 0 && !required) || (ticks >= EarliestClockReading && ticks <= LatestDate().Ticks()))
        return false;
    // Noted before it is replaced, so that the report shows the value that was found.
    _outside += Format("{0}{1} {2}", _outside.empty() ? "" : ", ", name, ticks);
    ticks = sound;
    return true;
}

void ReportOutOfRange(std::string_view key, const RangeCheck& check)
{
    // The exception is made but not thrown, so the caller goes on with the corrected record.
    if (!check.Outside().empty())
        ReportDamagedRecord(key,
                            std::make_exception_ptr(ArgumentOutOfRangeException("Out of range: " + check.Outside())));
}

void TicksField(JsonFields& field, std::string_view name, std::int64_t& ticks)
{
    field(name, ticks);
    // Checked on reading only, and before the overload below makes a DateTime from the number.
    if (field.IsReading() && (ticks < 0 || ticks > DateTime::MaxTicks))
        throw JsonException("is not a date", std::string(name));
}

void TicksField(JsonFields& field, std::string_view name, DateTime& date)
{
    std::int64_t ticks = date.Ticks();
    TicksField(field, name, ticks);
    if (field.IsReading())
        date = DateTime(ticks);
}

void TicksField(JsonFields& field, std::string_view name, std::optional<DateTime>& date)
{
    std::optional<std::int64_t> ticks;
    if (date)
        ticks = date->Ticks();
    field.OmitEmpty(name, ticks);
    // A record without the field leaves `date` as it was, which is not an error.
    if (!field.IsReading() || !ticks)
        return;
    if (*ticks < 0 || *ticks > DateTime::MaxTicks)
        throw JsonException("is not a date", std::string(name));
    date = DateTime(*ticks);
}

}

/*
 * Converts between local readings and UTC instants, and measures the time left against the game
 * clock's current instant. Both kinds of end are compared as instants, so the zone's rules enter
 * only where a local reading is converted.
 */
#include "metagame/clock/stored_end.h"

#include "metagame/clock/app_time.h"

namespace Tumbletile
{

TimeSpan StoredEnd::RealTimeUntil(DateTime reading)
{
    // Only the ticks of the reading count, and they are taken as local. If clocks go forward an
    // hour during the night, noon seen from midnight is 11 hours away, not 12.
    return DateTime(InstantOf(reading.Ticks())) - AppTime::Get()->CurrentInstant();
}

bool StoredEnd::HasPassed(DateTime reading)
{
    return RealTimeUntil(reading) <= TimeSpan();
}

std::int64_t StoredEnd::InstantAfter(TimeSpan length)
{
    return AddSaturated(AppTime::Get()->CurrentInstant(), length).Ticks();
}

std::int64_t StoredEnd::InstantOf(std::int64_t localTicks)
{
    return DateTime(localTicks, DateTimeKind::Local).ToUniversalTime().Ticks();
}

std::int64_t StoredEnd::LocalOf(std::int64_t instant)
{
    return DateTime(instant, DateTimeKind::Utc).ToLocalTime().Ticks();
}

TimeSpan StoredEnd::Left(std::int64_t local, std::int64_t instant)
{
    if (instant != 0)
        return DateTime(instant) - AppTime::Get()->CurrentInstant();
    return RealTimeUntil(DateTime(local));
}

}

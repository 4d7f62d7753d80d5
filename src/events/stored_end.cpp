/*
 * Turns lengths and local calendar times into ticks of the game's instant, and measures what is
 * left of a countdown.
 */
#include "events/stored_end.h"

#include "metagame/clock/app_time.h"

namespace Tumbletile
{

std::int64_t StoredEnd::InstantAfter(TimeSpan length)
{
    return (AppTime::Get()->CurrentInstant() + length).Ticks();
}

std::int64_t StoredEnd::InstantOf(std::int64_t localTicks)
{
    return DateTime(localTicks, DateTimeKind::Local).ToUniversalTime().Ticks();
}

// An end that has passed is not clamped to zero here.
TimeSpan StoredEnd::Left(std::int64_t local, std::int64_t instant)
{
    const AppTime& clock = *AppTime::Get();
    if (instant != 0)
        return DateTime(instant) - clock.CurrentInstant();
    return DateTime(local) - clock.CurrentDateTime();
}

}

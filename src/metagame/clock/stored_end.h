#pragma once

#include "runtime/date_time.h"
#include "runtime/time_span.h"

#include <cstdint>

namespace Tumbletile
{

/// The ends that events, challenges and sales store, and the countdowns to them. An end is worked out once, when its
/// window is set, and stored as it was worked out; a countdown is the real time until it, never a difference of two
/// readings of the local clock. An end that counts a length (half an hour, a day, an hour) is kept as an instant of
/// the game's clock, so that no change of zone or summer time lengthens or shortens it; an end that falls at a time of
/// the local calendar (a midnight, the end of a week) is kept in local ticks, and comes at that time of the zone the
/// device is in. Records stored before the instants were kept have only the local end.
namespace StoredEnd
{

/// The real time from the game clock's moment until the local clock reads `reading`, by the rules of the device's
/// zone: a change to or from summer time on the way neither lengthens nor shortens it. What every countdown to a
/// reading of the local clock shows.
TimeSpan RealTimeUntil(DateTime reading);

/// Whether the end at which the local clock reads `reading` has passed: the real time until it is not positive. What
/// every check of an end asks, so that an event closes as its countdown runs out, also in the repeated hour of autumn
/// and after a flight west, while the calendar holds still.
bool HasPassed(DateTime reading);

/// The instant that lies `length` after the game's now.
std::int64_t InstantAfter(TimeSpan length);

/// The instant at which the local calendar reads `localTicks`, by the rules of the device's zone.
std::int64_t InstantOf(std::int64_t localTicks);

/// The reading of the local clock at `instant`, for the local field kept beside an instant.
std::int64_t LocalOf(std::int64_t instant);

/// The real time left until the end: until `instant` where one is stored (not 0), or else until the local clock
/// reads `local`.
TimeSpan Left(std::int64_t local, std::int64_t instant);

}

}

#pragma once

#include "runtime/time_span.h"

#include <cstdint>

namespace Tumbletile
{

/// The ends that the events store for their countdowns, in ticks. An end that counts a length (half an hour, a day, an
/// hour) is kept as an instant of the game's clock, so that no change of zone or summer time lengthens or shortens
/// it; an end that falls at a time of the local calendar (a midnight, the end of a week) is kept in local ticks, and
/// comes at that time of the zone the device is in. Records stored before the instants were kept have only the local
/// end, which counts as it did.
namespace StoredEnd
{

/// The instant that lies `length` after the game's now.
std::int64_t InstantAfter(TimeSpan length);

/// The instant at which the local calendar reads `localTicks`, by the rules of the device's zone.
std::int64_t InstantOf(std::int64_t localTicks);

/// The time left until the end: until `instant` on the game's instant where one is stored (not 0), or else until
/// `local` on the local clock.
TimeSpan Left(std::int64_t local, std::int64_t instant);

}

}

#pragma once

#include "runtime/date_time.h"

#include <string>
#include <string_view>

namespace Tumbletile
{

/// The source of the time of day and the time zone: the system's, until a virtual clock takes its place.
/// Any thread may read it.
namespace Clock
{

DateTime UtcNow();

/// The time since the first reading, which never runs backwards and ignores changes of the calendar.
TimeSpan Uptime();

/// From now on the time is `now` and stands still between calls of Advance and Skip. Unless its kind is UTC, `now`
/// is a local time.
void UseVirtual(DateTime now);

/// Lets virtual time pass. Does nothing to the system's clock.
void Advance(TimeSpan elapsed);

/// Moves the calendar, in either direction, but not the uptime.
void Skip(TimeSpan distance);

/// Replaces the system's time zone by one such as "UTC", "Europe/Madrid" or "GMT+05:30". Throws ArgumentException.
void SetTimeZone(std::string_view id);

/// How far local time is ahead of UTC at that moment. Unless its kind is UTC, `time` is a local time.
TimeSpan UtcOffset(DateTime time);

}

}

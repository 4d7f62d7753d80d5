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

/// The time since the machine started, which never runs backwards, ignores changes of the calendar and, unlike the
/// uptime, goes on while the machine sleeps. It means something beside the same `BootId()` alone, in this process or
/// in a later one.
TimeSpan SinceBoot();

/// Names this start of the machine: another after each restart. Empty where the system does not tell.
std::string BootId();

/// From now on the time is `now` and stands still between calls of Advance, Pass and Skip. Unless its kind is UTC,
/// `now` is a local time.
void UseVirtual(DateTime now);

/// From now on the machine is a virtual one, started as `bootId` that long ago; its time since then moves with the
/// virtual time.
void UseVirtualBoot(std::string_view bootId, TimeSpan sinceBoot);

/// Lets virtual time pass. Does nothing to the system's clock.
void Advance(TimeSpan elapsed);

/// Lets virtual time pass with no uptime, as while the program is stopped or the machine sleeps: the calendar and the
/// time since the machine started move on.
void Pass(TimeSpan elapsed);

/// Moves the calendar, in either direction, but not the uptime, nor the time since the machine started: the clock
/// is set.
void Skip(TimeSpan distance);

/// Replaces the system's time zone by one such as "UTC", "Europe/Madrid" or "GMT+05:30". Throws ArgumentException.
void SetTimeZone(std::string_view id);

/// How far local time is ahead of UTC at that moment. Unless its kind is UTC, `time` is a local time.
TimeSpan UtcOffset(DateTime time);

}

}

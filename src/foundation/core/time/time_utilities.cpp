/*
 * Converts between dates and Unix seconds, reads the uptime, and runs the restartable countdown.
 */
#include "foundation/core/time/time_utilities.h"

#include "engine/scene/waits.h"
#include "runtime/clock.h"
#include "runtime/log.h"

namespace Tumbletile::Tarvella::Core
{

double UnixTimeHelper::Now()
{
    return ToUnixTimestamp(DateTime::UtcNow());
}

double UnixTimeHelper::ToUnixTimestamp(DateTime dateTime)
{
    if (dateTime.Kind() == DateTimeKind::Unspecified)
        Log::Warning("Possible wrong conversion to Unix Timestamp due to unknown DateTimeKind: Unspecified");
    // Midnight UTC on 2 January 1970 gives 86400; earlier dates than the epoch give negative
    // numbers.
    return (dateTime.ToUniversalTime() - DateTime::UnixEpoch()).TotalSeconds();
}

DateTime UnixTimeHelper::ToDateTime(double unixTimestamp, DateTimeKind kind)
{
    if (!IsDefined(kind))
        Log::Warning("Possible wrong conversion from Unix Timestamp due to unknown DateTimeKind: " + EnumName(kind));
    const DateTime utc = DateTime::UnixEpoch().AddSeconds(unixTimestamp);
    // Any kind but Local, even an undefined one, yields the UTC date.
    return kind == DateTimeKind::Local ? utc.ToLocalTime() : utc;
}

std::int64_t SystemTime::UptimeSinceBoot()
{
    return Clock::SinceBoot().Ticks() / TimeSpan::TicksPerMillisecond;
}

void TimeOut::StartTimeOut()
{
    // Ends a countdown still under way, so that a restart does not leave two running.
    StopTimeOut();
    _routine = _component->StartRoutine(CountDown());
}

Task<> TimeOut::CountDown()
{
    if (_timeoutSeconds > 0)
        co_await Delay(_timeoutSeconds);
    // Read after the delay, so a listener set during the countdown is the one called.
    if (_listener)
        _listener(_id);
}

}

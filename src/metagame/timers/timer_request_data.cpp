#include "metagame/timers/timer_request_data.h"

#include "metagame/clock/app_time.h"
#include "metagame/storage/stored_json.h"

#include <algorithm>
#include <limits>

namespace Tumbletile
{

namespace
{

DateTime FromLocal(std::int64_t ticks)
{
    return DateTime(ticks, DateTimeKind::Local).ToUniversalTime();
}

}

DateTime TimerRequestData::RequestedInstant() const
{
    return requestedInstant ? requestedInstant->WithKind(DateTimeKind::Utc) : FromLocal(requestedDate);
}

void TimerRequestData::StartAt(DateTime instant)
{
    requestedInstant = instant.WithKind(DateTimeKind::Utc);
    requestedDate = requestedInstant->ToLocalTime().Ticks();
}

void TimerRequestData::ChangeDuration(TimeSpan duration, const AppTime& appTime)
{
    StartAt(appTime.CurrentDeviceInstant());
    requestedDuration = duration.Ticks();
}

int TimerRequestData::TimesPassed(DateTime now) const
{
    if (requestedDuration <= 0)
        return 1;
    // Half the range, so that a listener can add the count to its own without overflowing.
    constexpr std::int64_t Limit = std::numeric_limits<int>::max() / 2;
    return static_cast<int>(std::clamp((now - RequestedInstant()).Ticks() / requestedDuration, -Limit, Limit));
}

TimeSpan TimerRequestData::TimeToPeriodEnd(DateTime now) const
{
    if (requestedDuration <= 0)
        return {};
    return RequestedDuration() - TimeSpan((now - RequestedInstant()).Ticks() % requestedDuration);
}

void TimerRequestData::Fields(JsonFields& field)
{
    field.Required("requestedDuration", requestedDuration);
    // Read as it stands: a damaged start is mended from the moment beside it (`HoldDates`).
    field("requestedDate", requestedDate);
    field.Required("updateInterval", updateInterval);
    field.Required("elapseOffline", elapseOffline);
    field.Required("continueOnLoad", continueOnLoad);
    field("restartOnLoad", restartOnLoad);
    TicksField(field, "requestedInstant", requestedInstant);
    // Taken in the zone of the launch that reads it, as the start of a request of older saves always was.
    if (field.IsReading() && !requestedInstant && requestedDate >= 0 && requestedDate <= DateTime::MaxTicks)
        requestedInstant = FromLocal(requestedDate);
}

void TimerRequestData::HoldToRange(RangeCheck& check)
{
    // Empty rather than held to the nearest end, so that the timer ends at once and pays no time that no play granted.
    check("requestedDuration", requestedDuration, -LongestPeriod.Ticks(), LongestPeriod.Ticks(), std::int64_t{0});
}

void TimerRequestData::HoldDates(RangeCheck& check)
{
    // The start is stored twice, as a moment and as its local reading: a damaged one is mended from the other, and
    // only where both are lost does the period start now, as one whose start lies ahead of the clock does.
    std::int64_t instant = requestedInstant ? requestedInstant->Ticks() : 0;
    const bool instantLost = check.Date("requestedInstant", instant, 0);
    const bool dateLost = check.Date("requestedDate", requestedDate, 0);
    if (!instantLost && !dateLost)
        return;
    if (!instantLost && requestedInstant)
        StartAt(*requestedInstant);
    else if (!dateLost && requestedDate != 0)
        StartAt(FromLocal(requestedDate));
    else
        StartAt(AppTime::Get()->CurrentDeviceInstant());
}

}

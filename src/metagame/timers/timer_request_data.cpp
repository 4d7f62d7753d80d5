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

void TimerRequestData::HoldToRange(RangeCheck& range)
{
    const std::int64_t longest = AppTime::LastInstant().Ticks() - RangeCheck::EarliestClockReading;
    range("requestedDuration", requestedDuration, -DateTime::MaxTicks, longest, std::int64_t{0});
}

void TimerRequestData::Fields(JsonFields& field)
{
    field.Required("requestedDuration", requestedDuration);
    TicksField(field, "requestedDate", requestedDate);
    field.Required("updateInterval", updateInterval);
    field.Required("elapseOffline", elapseOffline);
    field.Required("continueOnLoad", continueOnLoad);
    field("restartOnLoad", restartOnLoad);
    TicksField(field, "requestedInstant", requestedInstant);
    if (field.IsReading() && (requestedDuration > DateTime::MaxTicks || requestedDuration < -DateTime::MaxTicks))
        throw JsonException("is longer than the calendar", "requestedDuration");
    // Taken in the zone of the launch that reads it, as the start of a request of older saves always was.
    if (field.IsReading() && !requestedInstant)
        requestedInstant = FromLocal(requestedDate);
}

}

#include "metagame/timers/timer_request_data.h"

#include "metagame/clock/app_time.h"
#include "metagame/storage/stored_json.h"

#include <algorithm>
#include <limits>

namespace Tumbletile
{

void TimerRequestData::ChangeDuration(TimeSpan duration, const AppTime& appTime)
{
    requestedDate = appTime.CurrentDeviceTime().Ticks();
    requestedDuration = duration.Ticks();
}

int TimerRequestData::TimesPassed(DateTime now) const
{
    if (requestedDuration <= 0)
        return 1;
    // Half the range, so that a listener can add the count to its own without overflowing.
    constexpr std::int64_t Limit = std::numeric_limits<int>::max() / 2;
    return static_cast<int>(std::clamp((now.Ticks() - requestedDate) / requestedDuration, -Limit, Limit));
}

TimeSpan TimerRequestData::TimeToPeriodEnd(DateTime now) const
{
    if (requestedDuration <= 0)
        return {};
    return RequestedDuration() - TimeSpan((now.Ticks() - requestedDate) % requestedDuration);
}

void TimerRequestData::Fields(JsonFields& field)
{
    field.Required("requestedDuration", requestedDuration);
    TicksField(field, "requestedDate", requestedDate);
    field.Required("updateInterval", updateInterval);
    field.Required("elapseOffline", elapseOffline);
    field.Required("continueOnLoad", continueOnLoad);
    field("restartOnLoad", restartOnLoad);
    if (field.IsReading() && (requestedDuration > DateTime::MaxTicks || requestedDuration < -DateTime::MaxTicks))
        throw JsonException("is longer than the calendar", "requestedDuration");
}

}

#pragma once

#include "runtime/date_time.h"

namespace Tumbletile
{

class AppTime;
class JsonFields;

/// What a persisted timer was asked to count down, as it is stored.
struct TimerRequestData
{
    /// The period and its start, in ticks.
    std::int64_t requestedDuration = 0;
    std::int64_t requestedDate = 0;

    /// Real seconds between updates; 0 for none.
    int updateInterval = 0;
    bool elapseOffline = false;
    bool continueOnLoad = false;
    bool restartOnLoad = false;

    TimeSpan RequestedDuration() const { return TimeSpan(requestedDuration); }
    DateTime RequestedDate() const { return DateTime(requestedDate); }

    /// Begins a new period now.
    void ChangeDuration(TimeSpan duration, const AppTime& appTime);

    /// The whole periods between the start and `now`. An empty period has passed once.
    int TimesPassed(DateTime now) const;

    /// What is left at `now` of the period that is then in progress.
    TimeSpan TimeToPeriodEnd(DateTime now) const;

    void Fields(JsonFields& field);
};

}

#pragma once

#include "runtime/date_time.h"

#include <optional>

namespace Tumbletile
{

class AppTime;
class JsonFields;
class RangeCheck;

/// What a persisted timer was asked to count down, as it is stored.
struct TimerRequestData
{
    /// Far longer than any timer of the game runs: lives refill in minutes, and unlimited goods come at most twelve
    /// hours at a time, which a year of them would take more than seven hundred purchases to stack. A stored period
    /// beyond it, either way, was granted by no play: it is damaged and becomes empty, so that the timer ends at once.
    static constexpr TimeSpan LongestPeriod = TimeSpan(365 * TimeSpan::TicksPerDay);

    /// The period and its start, in ticks; the start as the device's local time.
    std::int64_t requestedDuration = 0;
    std::int64_t requestedDate = 0;

    /// Real seconds between updates; 0 for none.
    int updateInterval = 0;
    bool elapseOffline = false;
    bool continueOnLoad = false;
    bool restartOnLoad = false;

    /// The start as a moment in UTC, which the timer counts from, so that no change of zone or summer time moves it.
    /// A request stored without it starts at `requestedDate` in the zone it is read in.
    std::optional<DateTime> requestedInstant;

    TimeSpan RequestedDuration() const { return TimeSpan(requestedDuration); }
    DateTime RequestedDate() const { return DateTime(requestedDate); }
    DateTime RequestedInstant() const;

    /// Moves the start to that moment.
    void StartAt(DateTime instant);

    /// Begins a new period now.
    void ChangeDuration(TimeSpan duration, const AppTime& appTime);

    /// The whole periods between the start and the moment `now`. An empty period has passed once.
    int TimesPassed(DateTime now) const;

    /// What is left at the moment `now` of the period that is then in progress.
    TimeSpan TimeToPeriodEnd(DateTime now) const;

    void Fields(JsonFields& field);
    void HoldToRange(RangeCheck& check);
    void HoldDates(RangeCheck& check);
};

}

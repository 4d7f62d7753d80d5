#pragma once

#include "runtime/date_time.h"

#include <optional>

namespace Tumbletile
{

class JsonFields;
class RangeCheck;

/// Limits the videos that are paid in coins to so many within a period, which begins with the first of them.
struct CoinVideoAllowance
{
    static constexpr int AmountPerPeriod = 10;
    static constexpr int PeriodDurationInMinutes = 120;

    /// The game clock's calendar at the period's start, as the record has always kept it; the least date while no
    /// period has begun.
    DateTime periodStart = {};
    int watchedVideos = 0;
    /// The game's instant at the period's start, which the period counts on, so that no change of zone or summer time
    /// lengthens or shortens it. A record stored without it starts at its local time in the zone that reads it.
    std::optional<DateTime> periodStartInstant;

    /// Begins a period at the game's `calendar` reading and `instant`, with no video paid yet.
    static CoinVideoAllowance StartingAt(DateTime calendar, DateTime instant);

    /// At the game's instant `now`. A start later than it, which the game's time that never goes back cannot have
    /// written, is no period.
    bool IsWithinPeriod(DateTime now) const;
    bool IsExhausted(DateTime now) const { return IsWithinPeriod(now) && watchedVideos >= AmountPerPeriod; }

    void Fields(JsonFields& field);
    /// No more videos are paid in a period than it allows.
    void HoldToRange(RangeCheck& range);
    /// A period that starts later than the game's instant `now` is dropped, with its count.
    void HoldToNow(RangeCheck& range, DateTime now);
};

}

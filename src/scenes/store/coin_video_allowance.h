#pragma once

#include "runtime/date_time.h"

namespace Tumbletile
{

class JsonFields;

/// Limits the videos that are paid in coins to so many within a period, which begins with the first of them.
struct CoinVideoAllowance
{
    static constexpr int AmountPerPeriod = 10;
    static constexpr int PeriodDurationInMinutes = 120;

    /// The least date while no period has begun.
    DateTime periodStart = {};
    int watchedVideos = 0;

    bool IsWithinPeriod(DateTime now) const;
    bool IsExhausted(DateTime now) const { return IsWithinPeriod(now) && watchedVideos >= AmountPerPeriod; }

    void Fields(JsonFields& field);
};

}

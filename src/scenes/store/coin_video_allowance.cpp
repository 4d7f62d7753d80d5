/*
 * Counts the coin videos of a period and tells whether an instant still falls within it. The
 * instant decides on the period, while the calendar date is kept for the record and for records
 * that lack the instant.
 */
#include "scenes/store/coin_video_allowance.h"

#include "metagame/storage/stored_json.h"
#include "runtime/json_converters.h"
#include "runtime/json_record.h"

namespace Tumbletile
{

CoinVideoAllowance CoinVideoAllowance::StartingAt(DateTime calendar, DateTime instant)
{
    return {.periodStart = calendar, .watchedVideos = 0, .periodStartInstant = instant};
}

// The end is exclusive: at 119 minutes the period still runs, and at exactly 120 it is over.
bool CoinVideoAllowance::IsWithinPeriod(DateTime now) const
{
    return periodStartInstant && *periodStartInstant <= now &&
           (now - *periodStartInstant).TotalMinutes() < PeriodDurationInMinutes;
}

void CoinVideoAllowance::HoldToRange(RangeCheck& range)
{
    range("NumberOfRewardedForNeedMoreCoinsShown", watchedVideos, 0, AmountPerPeriod);
}

void CoinVideoAllowance::HoldToNow(RangeCheck& range, DateTime now)
{
    if (!periodStartInstant)
        return;
    // The check works on a copy. If it reports a start out of range, the corrected value is not
    // used and the whole allowance starts afresh.
    std::int64_t start = periodStartInstant->Ticks();
    if (range("LastDateRewardedWasSeen", start, std::int64_t{0}, now.Ticks()))
        *this = CoinVideoAllowance();
}

void CoinVideoAllowance::Fields(JsonFields& field)
{
    field("LastDateRewardedWasSeen", periodStart);
    field("NumberOfRewardedForNeedMoreCoinsShown", watchedVideos);
    field.OmitEmpty("LastDateRewardedWasSeenUtc", periodStartInstant);
    // A start of 14:00 read in a zone two hours ahead of UTC becomes 12:00. The default date means
    // that no period has begun, so it is not converted.
    if (field.IsReading() && !periodStartInstant && periodStart != DateTime())
        periodStartInstant = periodStart.WithKind(DateTimeKind::Local).ToUniversalTime();
}

}

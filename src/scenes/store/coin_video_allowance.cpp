#include "scenes/store/coin_video_allowance.h"

#include "runtime/json_converters.h"
#include "runtime/json_record.h"

namespace Tumbletile
{

CoinVideoAllowance CoinVideoAllowance::StartingAt(DateTime calendar, DateTime instant)
{
    return {.periodStart = calendar, .watchedVideos = 0, .periodStartInstant = instant};
}

bool CoinVideoAllowance::IsWithinPeriod(DateTime now) const
{
    return periodStartInstant && (now - *periodStartInstant).TotalMinutes() < PeriodDurationInMinutes;
}

void CoinVideoAllowance::Fields(JsonFields& field)
{
    field("LastDateRewardedWasSeen", periodStart);
    field("NumberOfRewardedForNeedMoreCoinsShown", watchedVideos);
    field.OmitEmpty("LastDateRewardedWasSeenUtc", periodStartInstant);
    if (field.IsReading() && !periodStartInstant && periodStart != DateTime())
        periodStartInstant = periodStart.WithKind(DateTimeKind::Local).ToUniversalTime();
}

}

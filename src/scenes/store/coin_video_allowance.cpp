#include "scenes/store/coin_video_allowance.h"

#include "runtime/json_converters.h"
#include "runtime/json_record.h"

namespace Tumbletile
{

bool CoinVideoAllowance::IsWithinPeriod(DateTime now) const
{
    return periodStart != DateTime() && (now - periodStart).TotalMinutes() < PeriodDurationInMinutes;
}

void CoinVideoAllowance::Fields(JsonFields& field)
{
    field("LastDateRewardedWasSeen", periodStart);
    field("NumberOfRewardedForNeedMoreCoinsShown", watchedVideos);
}

}

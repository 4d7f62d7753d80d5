/*
 * Binds the ad settings to their JSON names, the revive settings as an extension of the plain
 * rewarded video's.
 */
#include "metagame/config/ad_configs.h"

#include "runtime/json_record.h"

namespace Tumbletile
{

void AdsStartingLevelConfigs::Fields(JsonFields& field)
{
    field("InterstitialStartingLevel", interstitialStartingLevel);
    field("BannerStartingLevel", bannerStartingLevel);
    field("MediumRectStartingLevel", mediumRectStartingLevel);
}

void RewardedVideoConfig::Fields(JsonFields& field)
{
    field("Enabled", enabled);
    field("StartingLevel", startingLevel);
}

void ReviveRewardedVideoConfig::Fields(JsonFields& field)
{
    // Shares the reader, so the inherited members lie in the same JSON object as these two.
    RewardedVideoConfig::Fields(field);
    field("AmountPerPeriod", amountPerPeriod);
    field("PeriodDurationInMinutes", periodDurationInMinutes);
}

}

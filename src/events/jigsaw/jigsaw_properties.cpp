/*
 * Looks up what a jigsaw tier pays and which chest it shows, and names the event's JSON settings.
 */
#include "events/jigsaw/jigsaw_properties.h"

#include "runtime/exception.h"
#include "runtime/json_record.h"

namespace Tumbletile
{

const RewardList& JigsawProperties::GetRewardsBaseOnTierIndex(int tier) const
{
    // Tier 1 is entry 0. Tier 0 wraps to a huge index, which at() rejects.
    return jisgawRewards.at(static_cast<std::size_t>(tier - 1)).rewards;
}

AnimationOrigin JigsawProperties::GetChestViewBasedOnTierIndex(int tier)
{
    // The tournament chests count the other way: tier 1 takes T3.
    switch (tier)
    {
    case 1:
        return AnimationOrigin::TOURNAMENT_T3;
    case 2:
        return AnimationOrigin::TOURNAMENT_T2;
    case 3:
        return AnimationOrigin::TOURNAMENT_T1;
    default:
        throw Exception("NO CHEST FOUND");
    }
}

void JigsawProperties::Fields(JsonFields& field)
{
    BaseChallengeProperties::Fields(field);
    field.Required("DynamicLevelActivation", dynamicLevelActivation);
    field.Required("jisgawRewards", jisgawRewards);
}

}

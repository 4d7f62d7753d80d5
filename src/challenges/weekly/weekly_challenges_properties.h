#pragma once

#include "challenges/core/amount_probability.h"
#include "challenges/core/date_challenge_properties.h"
#include "challenges/weekly/weekly_challenge_reward.h"
#include "engine/assets/asset_link.h"

namespace Tumbletile
{

class WeeklyChallengeContent;

/// The weekly challenge's settings.
class WeeklyChallengesProperties : public DateChallengeProperties
{
public:
    using Theme = AssetLink<WeeklyChallengeContent>;

    /// The tokens in a level.
    AmountProbability tokenAmountProbabilities;
    /// One for each week of the year.
    std::vector<Theme> weeklyChallengesThemes;
    std::vector<WeeklyChallengeReward> rewardsIndexedByTier;

    /// Weeks count from 1 and tiers from 0. Outside its list, each gives the first.
    const Theme& GetCurrentWeeklyChallenge(int weekIndex) const;
    const WeeklyChallengeReward& GetTierReward(int tier) const;

    const WeeklyChallengeReward& GetLastTierReward() const { return GetTierReward(GetLastRewardTierNumber()); }
    int GetLastRewardTierNumber() const { return static_cast<int>(rewardsIndexedByTier.size()) - 1; }

    /// A debugging aid. Unlike the challenge's own, these weeks begin on Friday.
    static void LogCurrentWeekNumber();

    void Fields(JsonFields& field);
};

}

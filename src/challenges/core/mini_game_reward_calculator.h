#pragma once

#include "metagame/rewards/base_reward.h"

namespace Tumbletile
{

/// The prizes of a leaderboard, by place.
struct TournamentRewards
{
    RewardList tournamentRewardInfoFirstPlace;
    RewardList tournamentRewardInfoSecondPlace;
    RewardList tournamentRewardInfoThirdPlace;
    RewardList tournamentRewardInfoTopTen;
    RewardList tournamentRewardInfoParticipation;

    void Fields(JsonFields& field);
};

/// The rows of a prize's tooltip.
struct TooltipDescriptions
{
    bool HasCoins = false;
    std::string CoinsAmount;
    bool HasPowerUp1 = false;
    std::string PowerUp1Amount;
    bool HasUnlimitedLives = false;
    std::string UnlimitedLivesAmount;
    bool HasPowerUp3 = false;
    std::string PowerUp3Amount;
    bool HasPowerUp2 = false;
    std::string PowerUp2Amount;
    bool HasFreeze = false;
    std::string Freeze2Amount;
    bool HasBooster1 = false;
    std::string Booster1Amount;
    bool HasExtraTime = false;
    std::string ExtraTimeAmount;
};

namespace MiniGameRewardCalculator
{

/// The first place is rank 0.
const RewardList& CalculateTournamentReward(int rank, const TournamentRewards& tournamentConfigs);

/// Reads each reward's first content. Throws `ArgumentOutOfRangeException` for goods that have no row.
TooltipDescriptions CalculateDescription(const RewardList& info);

}

}

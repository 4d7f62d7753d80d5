/*
 * Picks the prize list for a tournament rank, and turns a prize list into the flags and texts of a
 * tooltip. The table `TooltipRows` links an item to its two tooltip fields, so the loop needs no
 * branch per item.
 */
#include "challenges/core/mini_game_reward_calculator.h"

#include "metagame/goods/constants_dez.h"
#include "runtime/exception.h"
#include "runtime/format.h"
#include "runtime/json_record.h"

#include <algorithm>

namespace Tumbletile
{

namespace
{

using namespace ConstantsDEZ;
using Tooltip = TooltipDescriptions;

struct TooltipRow
{
    std::string_view itemKey;
    bool Tooltip::* flag;
    std::string Tooltip::* amount;
};

// An item handed to CalculateDescription needs a row here, or that method throws. Key and fields
// need not share a name: `BOOSTER2_KEY` fills `ExtraTimeAmount`.
constexpr TooltipRow TooltipRows[] = {
    {COINS_KEY, &Tooltip::HasCoins, &Tooltip::CoinsAmount},
    {POWERUP1_KEY, &Tooltip::HasPowerUp1, &Tooltip::PowerUp1Amount},
    {LIVES_KEY, &Tooltip::HasUnlimitedLives, &Tooltip::UnlimitedLivesAmount},
    {POWERUP3_KEY, &Tooltip::HasPowerUp3, &Tooltip::PowerUp3Amount},
    {POWERUP2_KEY, &Tooltip::HasPowerUp2, &Tooltip::PowerUp2Amount},
    {FREEZE_KEY, &Tooltip::HasFreeze, &Tooltip::Freeze2Amount},
    {BOOSTER1_KEY, &Tooltip::HasBooster1, &Tooltip::Booster1Amount},
    {BOOSTER2_KEY, &Tooltip::HasExtraTime, &Tooltip::ExtraTimeAmount},
};

}

void TournamentRewards::Fields(JsonFields& field)
{
    field("tournamentRewardInfoFirstPlace", tournamentRewardInfoFirstPlace);
    field("tournamentRewardInfoSecondPlace", tournamentRewardInfoSecondPlace);
    field("tournamentRewardInfoThirdPlace", tournamentRewardInfoThirdPlace);
    field("tournamentRewardInfoTopTen", tournamentRewardInfoTopTen);
    field("tournamentRewardInfoParticipation", tournamentRewardInfoParticipation);
}

// The result refers into `tournamentConfigs` and must not outlive it, so do not keep it after
// passing a temporary.
const RewardList& MiniGameRewardCalculator::CalculateTournamentReward(int rank,
                                                                      const TournamentRewards& tournamentConfigs)
{
    // Ranks count from zero: 0 is the first place, 3 to 9 get the top-ten prize, and 10, the
    // eleventh place, gets the one for participation.
    switch (rank)
    {
    case 0:
        return tournamentConfigs.tournamentRewardInfoFirstPlace;
    case 1:
        return tournamentConfigs.tournamentRewardInfoSecondPlace;
    case 2:
        return tournamentConfigs.tournamentRewardInfoThirdPlace;
    default:
        return rank < 10 ? tournamentConfigs.tournamentRewardInfoTopTen
                         : tournamentConfigs.tournamentRewardInfoParticipation;
    }
}

TooltipDescriptions MiniGameRewardCalculator::CalculateDescription(const RewardList& info)
{
    TooltipDescriptions tooltip;
    for (const BaseReward& reward : info)
    {
        // Only the first entry of a reward is read. If two rewards name the same item, the later
        // amount replaces the earlier.
        const auto& [id, amount] = reward.First();
        const auto row = std::ranges::find(TooltipRows, id.itemId, &TooltipRow::itemKey);
        if (row == std::end(TooltipRows))
            throw ArgumentOutOfRangeException("A prize's tooltip has no row for " + id.itemId);
        // `->` binds tighter than `.*`, so this sets the tooltip member that the row points to.
        tooltip.*row->flag = true;
        tooltip.*row->amount = ToText(amount);
    }
    return tooltip;
}

}

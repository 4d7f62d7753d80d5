/*
 * Turns a chest's three weighted lists into rewards, grants them and plays the opening. DrawChest
 * makes one draw per list and drops what gives nothing; ShowVisualReward takes the finished list.
 */
#include "events/gem_challenge/gem_challenge_reward_manager.h"

#include "events/gem_challenge/gem_challenge_properties.h"
#include "metagame/goods/constants_dez.h"
#include "metagame/hub/data_manager.h"
#include "metagame/view/duri_radi_durozav_view.h"
#include "runtime/random.h"
#include "scenes/rewards/reward_animation_properties.h"

namespace Tumbletile::GemChallengeRewardManager
{

std::optional<ChestReward> GetRewardFromList(const std::vector<ChestReward>& rewards)
{
    int total = 0;
    for (const ChestReward& reward : rewards)
        total += reward.weight;
    if (total <= 0)
        return std::nullopt;

    // With weights 2, 0 and 3 the total is 5: a draw of 0 or 1 takes the first reward, 2 to 4 the
    // third. A weight of 0 is never taken, as it doesn't raise the sum.
    const int drawn = Random::Range(0, total);
    int sum = 0;
    for (const ChestReward& reward : rewards)
    {
        sum += reward.weight;
        if (sum > drawn)
            return reward;
    }
    return std::nullopt;
}

void RemoveNoneRewardsFromChest(RewardList& rewards)
{
    std::erase_if(rewards, [](const BaseReward& reward) {
        // The emptiness test has to come first, since First needs an entry to read.
        return !reward.rewardContents.empty() && reward.First().itemIdToReward.itemId == ConstantsDEZ::NONE_ID;
    });
}

RewardList DrawChest(const GemChest& chest)
{
    RewardList rewards;
    for (const auto* list : {&chest.coins, &chest.powerUps, &chest.boosters})
    {
        if (const auto reward = GetRewardFromList(*list); reward && !reward->rewardContents.empty())
            rewards.push_back(*reward);
    }
    RemoveNoneRewardsFromChest(rewards);
    return rewards;
}

Task<> ShowVisualReward(AnimationOrigin origin, RewardList rewards)
{
    // Granted before the wait, so the inventory doesn't depend on the animation reaching its end.
    DataManager::Get()->UpdateUserInventoryFromRewards(rewards, false);
    co_await DuriRadiDurozavView::Get()->ShowChestAnimation(origin, rewards, true, {});
}

}

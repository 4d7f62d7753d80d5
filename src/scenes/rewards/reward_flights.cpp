/*
 * Plays a list of rewards as two flights, one after the other: first the coins as a single sum,
 * then the boosters and power-ups grouped by item. `Register` has to come before `Fly`, because it
 * stores the destination that the icons travel to and hands both controllers the animations of
 * this screen. The coin flight is tied to the screen by `origin` alone, so both calls must use the
 * same one.
 */
#include "scenes/rewards/reward_flights.h"

#include "level_hud/flights/coins_animation_controller.h"
#include "level_hud/flights/rewards_animation_controller.h"
#include "metagame/goods/inventory_manager.h"
#include "metagame/hub/data_manager.h"

namespace Tumbletile
{
namespace
{

using namespace ConstantsDEZ;

std::vector<InventoryItemId> BoostersAndPowerUpsItemIds()
{
    // Each booster is listed twice, since its id with the flag set differs from the plain one. An
    // item that is left out here gets no flight.
    return {{POWERUP1_KEY}, {POWERUP2_KEY},       {POWERUP3_KEY}, {FREEZE_KEY},
            {BOOSTER1_KEY}, {BOOSTER1_KEY, true}, {BOOSTER2_KEY}, {BOOSTER2_KEY, true}};
}

}

void RewardFlights::Register(Ref<SceneObject> playButtonParticles)
{
    destination = std::move(playButtonParticles);
    RewardsAnimationController::Instance()->AddAnimationTarget(destination, rewardsTargetAnimation);
    CoinsAnimationController::Instance()->AddAnimationOrigin(origin, coinsTargetAnimation);
}

Task<> RewardFlights::Fly(RewardList rewards) const
{
    // A sum of zero skips the coin flight, and the items start at once.
    if (const int coins =
            InventoryManager::GetTotalAmountOfItemsInABaseRewardsList(InventoryItemId{COINS_KEY}, rewards))
    {
        const auto updateCounter = [] { DataManager::Get()->InvokeItemChangedEvent(COINS_KEY); };
        co_await CoinsAnimationController::Instance()->AnimateCoinsEarned(origin, rewardsEarnedSpawn->Position(), coins,
                                                                          updateCounter, {}, false);
    }
    const RewardList items = InventoryManager::GroupItemsInABaseRewardsList(BoostersAndPowerUpsItemIds(), rewards);
    const bool isReversed = origin == RewardsScreenOrigin::Results;
    if (!items.empty())
        co_await RewardsAnimationController::Instance()->TravelRewardsToDestination(destination, items, isReversed,
                                                                                    isReversed);
}

}

/*
 * Reads the chest openings from JSON and looks them up by origin.
 */
#include "scenes/rewards/reward_animation_properties.h"

#include "runtime/json_record.h"

#include <algorithm>

namespace Tumbletile
{

void RewardAnimationProperties::Fields(JsonFields& field)
{
    // The origin and the four clip names are required. The three durations are not, and the struct
    // starts them at 0.5, 0.45 and 0.1 seconds.
    field.Required("animationOrigin", animationOrigin);
    field.Required("appearAnimationName", appearAnimationName);
    field.Required("idleAnimationName", idleAnimationName);
    field.Required("openAnimationName", openAnimationName);
    field.Required("idleOpenedAnimationName", idleOpenedAnimationName);
    field("appearAnimationDuration", appearAnimationDuration);
    field("openAnimationBeforeOpenDuration", openAnimationBeforeOpenDuration);
    field("openAnimationAfterOpenDuration", openAnimationAfterOpenDuration);
}

// Searches from the front. The pointer refers to an element of the vector, so it is valid only
// while that vector is unchanged.
const RewardAnimationProperties* AllChestsRewardAnimationProperties::Find(AnimationOrigin origin) const
{
    const auto found =
        std::ranges::find(rewardAnimationProperties, origin, &RewardAnimationProperties::animationOrigin);
    return found == rewardAnimationProperties.end() ? nullptr : &*found;
}

void AllChestsRewardAnimationProperties::Fields(JsonFields& field)
{
    field.Required("rewardAnimationProperties", rewardAnimationProperties);
}

}

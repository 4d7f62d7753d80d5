/*
 * Reads how a kind of reward is shown, and derives its view from the first id.
 */
#include "metagame/rewards/reward_asset_reference.h"

#include "challenges/weekly/weekly_challenge_week_loader.h"
#include "engine/render/sprite_json.h"
#include "metagame/rewards/reward_view_template.h"
#include "runtime/json_record.h"

namespace Tumbletile
{

void RewardAssetReference::Fields(JsonFields& field)
{
    field.Required("RewardIds", rewardIds);
    field("icon", icon);
    // Writing ends here, since the template has no key of its own.
    if (!field.IsReading())
        return;
    if (rewardIds.empty())
        throw JsonException("a reward needs an id", "RewardIds");
    // The first id decides for the whole entry, even when later ids differ.
    rewardViewTemplate = rewardIds.front().isUnlimited ? BuildUnlimitedRewardView : BuildRewardView;
}

Sprite DoubleWeeklyTokenRewardAssetReference::Icon() const
{
    const auto loader = WeeklyChallengeWeekLoader::Instance();
    return loader ? loader->CollectableSprite() : icon;
}

}

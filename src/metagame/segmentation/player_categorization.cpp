/*
 * Joins what is known of the player to the configured engagement categories, and answers from that
 * which challenges come first. Until OnProfileDataLoaded has run, the answers rest on the
 * defaults: no purchase and no days away. Level time takes another path, through two multipliers
 * that do not depend on the category.
 */
#include "metagame/segmentation/player_categorization.h"

#include "engine/assets/json_asset.h"
#include "engine/math/scalar.h"
#include "metagame/config/value_assets.h"
#include "metagame/level/a_gameplay_manager.h"
#include "metagame/segmentation/player_profile_data.h"
#include "runtime/log.h"

namespace Tumbletile
{

Ref<PlayerCategorization> PlayerCategorization::Default()
{
    // Callers share one object, and with it the player's facts that were copied into it.
    if (const auto loaded = Assets::Find<PlayerCategorization>())
        return loaded;
    const auto categorization = std::make_shared<PlayerCategorization>();
    Assets::LoadInto("config/engagement_categories.json", categorization->engagementCategorization);
    return Assets::Add("PlayerCategorization", categorization);
}

// These are copies, so a later change to the profile does not show here; a purchase is passed on
// separately, through OnPurchaseProductIAP.
void PlayerCategorization::OnProfileDataLoaded(const PlayerProfileData& profile)
{
    engagementCategorization.PurchasedAtLeastOneIAP = profile.purchasedAtLeastOneIAP;
    engagementCategorization.LastActiveDate = profile.lastActiveDate;
    engagementCategorization.NotActiveDays = profile.notActiveDays;
}

int PlayerCategorization::GetChallengePriority(ChallengeCategory category) const
{
    // Throws when no category fits the player, whatever kind is asked about.
    return engagementCategorization.GetCurrentPlayerCategory().GetChallengePriority(category);
}

int PlayerCategorization::CalculateLevelTime(int normalTimeAvailable) const
{
    // Goes through the current gameplay manager, so one must exist when this is called.
    const float skillMultiplier = AGameplayManager::Get()->GetLevelMultiplierBasedOnSkill();
    const float timeMultiplier = ValueAssets::TimeMultiplier().floatValue;
    Log(Format("CalculateLevelTime: normalTimeAvailable: {0}, ", normalTimeAvailable) +
        Format("skillCategorization: {0}, ", skillMultiplier) +
        Format("acquisitionChannelCategorization: {0}", timeMultiplier));
    // Rounded down once, after both factors: 5 with 1.5 and 1.5 gives 11.25 and so 11, where
    // rounding after the first factor as well would give 10.
    return Math::FloorToInt(static_cast<float>(normalTimeAvailable) * skillMultiplier * timeMultiplier);
}

std::string PlayerCategorization::DebugGetEngagementCategorizationName() const
{
    return engagementCategorization.GetCurrentPlayerCategory().engagementName;
}

void PlayerCategorization::Log(std::string_view message)
{
    Tumbletile::Log::Info(Format("[PlayerCategorization]: {0}", message));
}

}

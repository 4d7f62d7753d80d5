/*
 * Copies remote values into one of the game's skill groups. The group's name is the only link
 * between the two sides, so it must be spelled the same in both.
 */
#include "tile_match/gameplay/skill/skill_categories_updater.h"

#include "foundation/logging/debug.h"
#include "tile_match/gameplay/skill/skill_categorization.h"

namespace Tumbletile
{

void PwxSkillCategoryRemoteConfig::Fields(JsonFields& field)
{
    field("group", group);
    field("nonTargetItemsMultiplier", nonTargetItemsMultiplier);
    field("durationThresholdInSeconds", durationThresholdInSeconds);
}

void SkillCategoriesUpdater::UpdateSkillCategory(SkillCategory& category) const
{
    const auto remote = std::ranges::find(groups, category.group, &PwxSkillCategoryRemoteConfig::group);
    if (remote == groups.end())
    {
        Debug::LogError("Couldn't find a SkillCategory from Remote Config for existing SkillCategory: " +
                        category.group);
        return;
    }
    category.nonTargetItemsMultiplier = remote->nonTargetItemsMultiplier;
    // The multiplier above is taken over whatever it is, but a threshold of 0 means no change: 300
    // stays 300. A remote -1 does pass, and turns the group into the catch-all.
    if (remote->durationThresholdInSeconds != 0)
        category.durationThreshold = remote->durationThresholdInSeconds;
}

}

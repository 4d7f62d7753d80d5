/*
 * Adds up the player's times over a band of levels and derives the skill group from the sum. The
 * group isn't stored but looked up on every call, so changed thresholds or a new total take effect
 * at once. Until a total has been calculated, a fixed group stands in.
 */
#include "tile_match/gameplay/skill/skill_categorization.h"

#include "metagame/progression/level_data_for_skill.h"

namespace Tumbletile
{

void SkillCategory::Fields(JsonFields& field)
{
    field.Required("Group", group);
    field.Required("DurationThreshold", durationThreshold);
    field.Required("NonTargetItemsMultiplier", nonTargetItemsMultiplier);
}

void SkillCategorization::CalculateSkill(const std::vector<LevelDataForSkill>& levelDataForSkillCategorization)
{
    float total = 0;
    for (const auto& [levelNumber, completionTime] : levelDataForSkillCategorization)
    {
        if (levelNumber >= durationTrackingMinimumLevel && levelNumber <= durationTrackingMaximumLevel)
            total += completionTime;
    }
    // With no level inside the band the total is 0, which still counts as calculated.
    OnCalculateCompletionTime(total);
}

void SkillCategorization::OnCalculateCompletionTime(float completionTime)
{
    totalCompletionTime = completionTime;
    calculated = true;
}

const SkillCategory& SkillCategorization::GetCurrentPlayerCategory() const
{
    // `Fields` refuses a configuration without this group; if it were absent, `at` would throw.
    if (!calculated)
        return groups.at(std::ranges::find(groups, GroupOfUnknownSkill, &SkillCategory::group) - groups.begin());

    // Takes the first group that fits, so the order matters. With thresholds 100, 200 and -1, a
    // total of 100 gives the first group and 150 the second; 250 fits none, as -1 is below it, and
    // goes to the catch-all.
    auto category = std::ranges::find_if(groups, [this](const SkillCategory& candidate) {
        return static_cast<float>(candidate.durationThreshold) >= totalCompletionTime;
    });
    if (category == groups.end())
        category = std::ranges::find(groups, SkillCategory::CatchAll, &SkillCategory::durationThreshold);
    // Remote thresholds may have replaced the catch-all.
    return category != groups.end() ? *category : groups.at(groups.size() - 1);
}

void SkillCategorization::Fields(JsonFields& field)
{
    field.Required("DurationTrackingMinimumLevel", durationTrackingMinimumLevel);
    field.Required("DurationTrackingMaximumLevel", durationTrackingMaximumLevel);
    field.Required("Groups", groups);
    if (field.IsReading() && std::ranges::count(groups, GroupOfUnknownSkill, &SkillCategory::group) == 0)
        throw JsonException(Format("new players need a group \"{0}\"", GroupOfUnknownSkill), "Groups");
}

}

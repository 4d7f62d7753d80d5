#pragma once

#include "tile_match/level_data/singleton_data_asset.h"

namespace Tumbletile
{

struct LevelDataForSkill;

/// A group of players who are about equally quick.
struct SkillCategory
{
    static constexpr int CatchAll = -1;

    std::string group;
    /// The longest total time, in seconds, that belongs to this group.
    int durationThreshold = CatchAll;
    float nonTargetItemsMultiplier = 1;

    void Fields(JsonFields& field);
};

/// Sorts the player into a skill group by the time that a band of early levels took.
class SkillCategorization : public DataAssets::SingletonDataAsset<SkillCategorization>
{
public:
    static constexpr std::string_view File = "config/tile_match/skill_categorization.json";
    static constexpr std::string_view GroupOfUnknownSkill = "3";

    float totalCompletionTime = 0;
    /// Level numbers, both included.
    int durationTrackingMinimumLevel = 0;
    int durationTrackingMaximumLevel = 0;
    bool calculated = false;
    /// The quickest first.
    std::vector<SkillCategory> groups;

    void CalculateSkill(const std::vector<LevelDataForSkill>& levelDataForSkillCategorization);
    void OnCalculateCompletionTime(float completionTime);
    void DebugOverrideTotalCompletionTime(float completionTime) { totalCompletionTime = completionTime; }

    const SkillCategory& GetCurrentPlayerCategory() const;
    std::string GetPlayerSkill() const { return GetCurrentPlayerCategory().group; }
    std::string DebugGetPlayerSkillCategorizationName() const { return GetPlayerSkill(); }
    float GetNonTargetItemMultiplier() const { return GetCurrentPlayerCategory().nonTargetItemsMultiplier; }

    void Fields(JsonFields& field);
};

}

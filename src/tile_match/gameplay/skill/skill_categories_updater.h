#pragma once

#include <string>
#include <vector>

namespace Tumbletile
{

class JsonFields;
struct SkillCategory;

/// One skill group as the remote configuration describes it.
struct PwxSkillCategoryRemoteConfig
{
    std::string group = {};
    float nonTargetItemsMultiplier = 0;
    /// 0 keeps the group's threshold.
    int durationThresholdInSeconds = 0;

    void Fields(JsonFields& field);
};

/// Brings the game's skill groups into line with the remote ones.
struct SkillCategoriesUpdater
{
    std::vector<PwxSkillCategoryRemoteConfig> groups = {};

    /// A group without a remote entry is logged, and stays as it is.
    void UpdateSkillCategory(SkillCategory& category) const;
};

}

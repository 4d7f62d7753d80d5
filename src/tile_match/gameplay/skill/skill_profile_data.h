#pragma once

#include <string_view>

namespace Tumbletile
{

class JsonFields;

/// The player's skill as it is stored. The data manager owns it.
struct SkillProfileData
{
    static constexpr std::string_view SkillProfileDataCacheKey = "skill-profile-data";

    float totalCompletionTime = -1;
    bool skillCalculated = false;

    void Save() const;
    void Load();
    /// Also saves.
    void OnSkillCalculated(float completionTime);

    void Fields(JsonFields& field);
};

}

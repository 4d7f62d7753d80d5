/*
 * Keeps the player's skill result in storage under one key. Loading replaces the whole object, or
 * leaves it unchanged if nothing is stored; a new result sets both fields and is saved at once.
 */
#include "tile_match/gameplay/skill/skill_profile_data.h"

#include "metagame/storage/stored_json.h"

namespace Tumbletile
{

void SkillProfileData::Save() const
{
    SaveStored(SkillProfileDataCacheKey, *this);
}

void SkillProfileData::Load()
{
    if (const auto stored = LoadStored<SkillProfileData>(SkillProfileDataCacheKey))
        *this = *stored;
}

void SkillProfileData::OnSkillCalculated(float completionTime)
{
    totalCompletionTime = completionTime;
    skillCalculated = true;
    Save();
}

void SkillProfileData::Fields(JsonFields& field)
{
    field("totalCompletionTime", totalCompletionTime);
    field("skillCalculated", skillCalculated);
}

}

/*
 * Maps one level's sample to its two JSON fields.
 */
#include "metagame/progression/level_data_for_skill.h"

#include "runtime/json_record.h"

namespace Tumbletile
{

void LevelDataForSkill::Fields(JsonFields& field)
{
    field("GlobalLevelIndex", globalLevelIndex);
    field("CompletionTime", completionTime);
}

}

#pragma once

#include "metagame/progression/data_persistable.h"
#include "metagame/progression/level_data_for_skill.h"
#include "runtime/task.h"

#include <vector>

namespace Tumbletile
{

class LevelRuntimeData;

/// Gathers the times of the early levels until the puzzle has rated the player's skill. The data hub owns it.
class SkillTracker final : public IDataPersistable
{
public:
    static constexpr const char* LevelDataForSkillKey = "level-data-for-skill";

    /// Tells analytics the rating, once the puzzle is there to be asked.
    static Task<> SetSkillCategorizationUserPropertyAsync();

    /// After a win.
    void UpdateSkillCategorization(const LevelRuntimeData& level);

    void Save() override;
    void Load() override;

private:
    void AddLevelToLevelData(const LevelRuntimeData& level);

    std::vector<LevelDataForSkill> _levelDataForSkillCategorization;
};

}

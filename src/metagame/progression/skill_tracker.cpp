/*
 * Collects the completion times of won levels in a tracking range and hands them to the gameplay
 * manager, which works out the skill. Once it has one, later wins are ignored. Adding a sample
 * changes only memory; Save writes the list out.
 */
#include "metagame/progression/skill_tracker.h"

#include "analytics/api/dez_analytics_controller.h"
#include "analytics/api/gameplay_events.h"
#include "engine/scene/waits.h"
#include "metagame/level/a_gameplay_manager.h"
#include "metagame/level/level_runtime_data.h"
#include "metagame/storage/stored_json.h"

namespace Tumbletile
{

Task<> SkillTracker::SetSkillCategorizationUserPropertyAsync()
{
    co_await WaitUntil([] { return static_cast<bool>(AGameplayManager::Get()); });
    const auto game = AGameplayManager::Get();
    // Until a skill has been calculated, "-1" is reported in its place.
    const std::string skill = game->SkillCalculated() ? game->GetPlayerSkill() : "-1";
    DEZAnalyticsController::SendEvent([skill] { Analytics::SetSkillCategorizationUserProperty(skill); });
}

void SkillTracker::UpdateSkillCategorization(const LevelRuntimeData& level)
{
    const auto game = AGameplayManager::Get();
    if (game->SkillCalculated())
        return;

    // With a range of 5 to 10, level 4 is ignored, 5 to 9 are gathered, and 10 or later is
    // gathered and triggers the calculation, its own time included.
    if (level.globalLevelIndex >= game->GetMaximumTrackingLevelForSkillCategorization())
    {
        AddLevelToLevelData(level);
        game->CalculateSkill(_levelDataForSkillCategorization);
        SetSkillCategorizationUserPropertyAsync().Forget();
    }
    else if (level.globalLevelIndex >= game->GetMinimumTrackingLevelForSkillCategorization())
        AddLevelToLevelData(level);
}

void SkillTracker::AddLevelToLevelData(const LevelRuntimeData& level)
{
    _levelDataForSkillCategorization.push_back({level.globalLevelIndex, level.CompletionTime()});
}

void SkillTracker::Save()
{
    SaveStored(LevelDataForSkillKey, _levelDataForSkillCategorization);
}

void SkillTracker::Load()
{
    using Levels = std::vector<LevelDataForSkill>;
    // With nothing loaded, the list in memory is emptied.
    _levelDataForSkillCategorization = LoadStored<Levels>(LevelDataForSkillKey).value_or(Levels());
}

}

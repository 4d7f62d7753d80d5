/*
 * Turns the win event into wisdom points, taking the score from the gameplay manager and the times
 * from the level.
 */
#include "metagame/wisdom/wisdom_controller.h"

#include "metagame/events/duri_radi_durozav_events_manager.h"
#include "metagame/level/a_gameplay_manager.h"
#include "metagame/level/level_runtime_data.h"

namespace Tumbletile
{

void WisdomController::Initialize()
{
    DuriRadiDurozavEventsManager::Get()->OnLevelWonRuntimeDataEvent.Add(
        this, [this](const std::shared_ptr<LevelRuntimeData>& level) { CalculateWisdom(*level); });
}

void WisdomController::CalculateWisdom(const LevelRuntimeData& level)
{
    // A score of 400 gives 50 points when under half the adjusted time was used, otherwise 40.
    const int points = AGameplayManager::Get()->GetWisdomPoints();
    _wisdomData.CalculateWisdom(points, static_cast<float>(level.adjustedLevelTime), level.CompletionTime());
}

}

#include "events/car_race/car_race_data_manager.h"

#include "events/car_race/car_race_properties.h"
#include "foundation/singletons/singleton_behaviour_with_get.h"
#include "metagame/config/game_configuration.h"
#include "metagame/storage/stored_json.h"

#include <algorithm>

namespace Tumbletile
{

void TimelineStep::Fields(JsonFields& field)
{
    field("isLoss", isLoss);
    field("timeStamp", timeStamp);
    field("skip", skip);
}

void CarBot::Fields(JsonFields& field)
{
    field("Timeline", Timeline);
    field("botName", botName);
    field("score", score);
    field("isPlayer", isPlayer);
    field("maxScore", maxScore);
    field("position", position);
    field("rank", rank);
    field("currentStep", currentStep);
    field("difficulty", difficulty);
}

void CarRaceData::Fields(JsonFields& field)
{
    field("EventEndTime", eventEndTime);
    field("FirstTimeShowing", firstTimeShowing);
    field("ShouldShowExpired", isExpired);
    field("ForceOpenCarRace", forceOpenCarRace);
    field("EventStartDate", eventStartDate);
    field("CurrentLevel", currentLevel);
    field("CurrentScore", currentScore);
    field("RaceLost", raceLost);
    field("WaitingStart", waitingStart);
    field("MoveCarsForEnd", moveCarsForEnd);
    field("IsCompleted", isCompleted);
    field("FirstTimeOfTheWeek", firstTimeOfTheWeek);
    field("TournamentBots", carBots);
    field("PendingLevel", pendingLevel);
    field("LastTimeBotsWereUpdatedTicks", lastTimeBotsWereUpdatedTicks);
    field("CachedDateSettings", cachedDateSettings);
    field("Attempt", attempt);
    field("BotsOnInstant", botsOnInstant);
}

void CarRaceData::HoldDates(RangeCheck& range)
{
    ChallengeData::HoldDates(range);
    if (cachedDateSettings.NoteOutsideWeek(range, "CachedDateSettings"))
        cachedDateSettings = {.activationDay = DayOfWeek::Sunday};
}

Ref<CarRaceDataManager> CarRaceDataManager::Get()
{
    return FindOnce<CarRaceDataManager>();
}

void CarRaceDataManager::HoldToSettings(CarRaceData& record, RangeCheck& range)
{
    const auto properties = GameConfiguration::Get().carRaceProperties.As<CarRaceProperties>();
    if (!properties || properties->carRaceSettings.empty())
        return;
    // A tier past the last of the settings holds to the last, which keeps what the player reached; below the first, the
    // first, as it is read. The streak belongs to that tier.
    const int tiers = static_cast<int>(properties->carRaceSettings.size());
    if (record.currentLevel > tiers)
        range("CurrentLevel", record.currentLevel, 1, tiers);
    const int tier = std::clamp(record.currentLevel, 1, tiers);
    range("CurrentScore", record.currentScore, 0, properties->GetTier(tier).requiredWins, 0);
}

int CarRaceDataManager::GetCurrentLevel()
{
    if (_record.currentLevel < 1)
        SetCurrentLevel(1);
    return _record.currentLevel;
}

}

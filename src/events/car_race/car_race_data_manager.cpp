#include "events/car_race/car_race_data_manager.h"

#include "events/car_race/car_race_bot_controller.h"
#include "events/car_race/car_race_properties.h"
#include "foundation/singletons/singleton_behaviour_with_get.h"
#include "metagame/config/game_configuration.h"
#include "metagame/storage/stored_json.h"
#include "runtime/format.h"

#include <algorithm>
#include <limits>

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

namespace
{

/// The wins in a row that a rival's timeline ends with, which are the wins of the tier that it was drawn for; 0 for a
/// timeline that ends in a loss or has no steps past its start.
int WinsDrawn(const CarBot& rival)
{
    int wins = 0;
    for (std::size_t step = rival.Timeline.size(); step > 1 && !rival.Timeline[step - 1].isLoss; --step)
        ++wins;
    return wins;
}

/// A rival's finish is the wins that its timeline was drawn with: a smaller one would end the race at once, a larger
/// one never. A step whose time no clock could have written never comes, so that the rival stands where its other
/// steps leave it and ends no race that it did not win. Its lane and place keep to the race's five.
void HoldRival(CarBot& rival, int lane, int requiredWins, RangeCheck& range)
{
    const std::string name = Format("TournamentBots.{0}.", lane - 1);
    const int drawn = WinsDrawn(rival);
    const int finish = drawn > 0 ? drawn : requiredWins;
    range(name + "maxScore", rival.maxScore, finish, finish);
    range(name + "position", rival.position, 1, CarRaceBotController::NUM_BOTS, lane);
    range(name + "rank", rival.rank, 0, CarRaceBotController::NUM_BOTS + 1, 0);
    for (TimelineStep& step : rival.Timeline)
        range.Date(name + "Timeline.timeStamp", step.timeStamp, DateTime::MaxTicks);
}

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
    const int requiredWins = properties->GetTier(tier).requiredWins;
    range("CurrentScore", record.currentScore, 0, requiredWins, 0);
    for (std::size_t rival = 0; rival < record.carBots.size(); ++rival)
        HoldRival(record.carBots[rival], static_cast<int>(rival) + 1, requiredWins, range);
    range("Attempt", record.attempt, 0, std::numeric_limits<int>::max());
}

int CarRaceDataManager::GetCurrentLevel()
{
    if (_record.currentLevel < 1)
        SetCurrentLevel(1);
    return _record.currentLevel;
}

}
